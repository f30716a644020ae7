/*
 * Checks the general helpers: random draws, searches in the scene tree, poses, particles,
 * animation, remapping and text encodings. Each test builds the little it needs and calls the
 * helpers directly. Tests of chance seed the generator first, so their draws repeat from run to
 * run.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/calendar.h"
#include "library/util/extensions/scene_exts.h"
#include "library/util/extensions/string_exts.h"
#include "library/util/extensions/value_exts.h"
#include "library/util/general/extensions.h"
#include "library/util/general/misc.h"
#include "library/util/general/physics_center_rect.h"
#include "library/util/general/transform_wrapper.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using tests::IsNear;
using General = tests::SceneTest;

TEST_F(General, RandomValuesKeepToTheirRangesAndFollowTheSeed) {
  Misc::RandomSeed("teddy");
  const std::string text = Misc::RandomString(500);
  // The alphabet has no 0.
  EXPECT_THAT(text, testing::MatchesRegex("[a-z1-9]{500}"));
  Misc::RandomSeed("teddy");
  EXPECT_EQ(Misc::RandomString(500), text);

  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) {
    drawn.insert(Misc::Random(3, 5));
    EXPECT_NEAR(glm::length(Misc::RandomNormal3(false)), 1, 1e-5);
    EXPECT_LE(glm::length(Misc::RandomNormal2(true)), 1);
  }
  // Both ends of Random(3, 5) can be drawn.
  EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

TEST_F(General, WeightedPicksFollowTheWeights) {
  Misc::RandomSeed(1);
  const std::vector weights{1, 0, 3};
  int picks[4] = {};
  // The picked value is itself the index into picks, hence four counters for the values 0 to 3.
  for (int i = 0; i < 2000; ++i) ++picks[Extensions::RandomWeighted(weights, [](int w) { return float(w); })];
  EXPECT_EQ(picks[0], 0);
  // The value 3 holds 3 of the 4 parts of weight, so 2000 draws give about 1500. The standard
  // deviation is about 19, so 80 leaves room for roughly four of them.
  EXPECT_NEAR(picks[3], 1500, 80);
  // When the weights are all zero the first item is taken.
  EXPECT_EQ(Extensions::RandomWeighted(weights, [](int) { return 0.f; }), 1);
  EXPECT_THROW(Extensions::RandomItem(std::vector<int>()), std::out_of_range);
  EXPECT_FALSE(Extensions::RandomItemSafe(std::vector<int>()));
  // A negative start counts as 0 and one past the end gives an empty list.
  EXPECT_THAT(Misc::Splice(weights, -1), ElementsAre(1, 0, 3));
  EXPECT_THAT(Misc::Splice(weights, 2), ElementsAre(3));
  EXPECT_THAT(Misc::Splice(weights, 9), ElementsAre());
}

TEST_F(General, SearchesGoBreadthFirstOrDepthFirst) {
  const auto root =
      Make("{name: R, children: {A: {active: false, children: {X: {}}}, B: {children: {X: {}}}, X: {}}}");
  // Breadth first, the X right below the root is met before the deeper ones under A and B.
  EXPECT_EQ(Misc::GetPath(*Misc::FindDeepChild(*root, "X")), "R/X");
  // Depth first, A's branch is searched to its end first. With false the inactive A is passed over
  // together with its children, so B's X is found.
  EXPECT_EQ(Misc::GetPath(*Misc::FindByName(root, "X", true)), "R/A/X");
  EXPECT_EQ(Misc::GetPath(*Misc::FindByName(root, "X", false)), "R/B/X");
  EXPECT_EQ(Misc::FindDeepChild(*root, "R"), root);
  const Handle<SceneObject> hidden = root->Child(0);
  // The starting object obeys the same flag: an inactive start finds nothing, not even itself.
  EXPECT_FALSE(Misc::FindByName(hidden, "A", false));
  EXPECT_EQ(Misc::FindByName(hidden, "A", true), hidden);
  root->SetName("");
  // An empty name matches nothing, although the root now has that very name.
  EXPECT_FALSE(Misc::FindByName(root, "", true));
}

TEST_F(General, PosesAreKeptAndRestored) {
  const auto parent = Make("{scale: [2, 4, 0], rotation: 90}"), thing = Make("{position: [1, 2], scale: 3}");
  Misc::TransformCopy copy;
  copy.TakeCopy(*thing);
  TransformExts::SetParentAdvanced(*thing, parent, true, false, true);
  EXPECT_THAT(thing->Position(), IsNear(Vec3(1, 2, 0)));
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(3)));
  Misc::TransformIdentity(*thing);
  Misc::SetGlobalScale(*thing, Vec3(1));
  // The local scale is the wanted scale divided by the parent's: 1 / 2 and 1 / 4. The parent's z
  // scale is 0, where dividing would give infinity, so that axis gets 1.
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(0.5f, 0.25f, 1)));
  copy.GiveCopy(*thing);
  // The copy was taken before there was a parent and is given back as local values, under the new
  // parent.
  EXPECT_EQ(thing->LocalPosition(), Vec3(1, 2, 0));

  const TransformWrapper wrapper = thing;
  EXPECT_NE(wrapper, TransformWrapper(parent));
  DestroyImmediate(thing);
  // A wrapper whose object is destroyed equals an empty one and hashes to 0, so its equality
  // depends on the object being alive.
  EXPECT_EQ(wrapper, TransformWrapper());
  EXPECT_EQ(HashOf(wrapper), 0);
}

TEST_F(General, EmissionReachesDirectChildrenOnly) {
  const auto root = Make(
      "{ParticleSystem: {}, children: {Plain: {}, A: {ParticleSystem: {}, children: {B: {ParticleSystem: "
      "{}}}}}}");
  const auto systems = root->GetComponentsInChildren<ParticleSystem>();
  Misc::EnableEmission(*systems[0], false);
  // The systems come in the order root, A, B. B is a grandchild and keeps emitting; Plain has no
  // system and is passed over.
  EXPECT_THAT((std::array{systems[0]->emission, systems[1]->emission, systems[2]->emission}),
              ElementsAre(false, false, true));
}

TEST_F(General, AStoppedAnimatorHoldsItsFirstPose) {
  Resources::AddDocument("animation/slide", "states: {Go: {tracks: {.: {move: {0: [0, 0], 1: [5, 0]}}}}}");
  const auto thing = Make("Animator: {graph: slide}");
  Advance(0.5f);
  AnimatorExtensions::StopAnimator(*thing->GetComponent<Animator>(), 0);
  Advance(0.5f);
  // Half a second of playing had moved the object along its track; stopping puts it back at x = 0
  // and keeps it there.
  EXPECT_EQ(thing->Position().x, 0);
  AnimatorExtensions::StartAnimator(*thing->GetComponent<Animator>());
  Advance(0.5f);
  EXPECT_GT(thing->Position().x, 1);
}

TEST_F(General, CenterRectFollowsTheCameraWithinItsBounds) {
  const auto camera = Make("{position: [5, 7, -10], Camera: {}}");
  const auto thing =
      Make("{position: [0, 0, 3], PhysicsCenterRect: {m_X: true, m_Y: true, m_MinMax: [-2, 2]}}");
  thing->GetComponent<PhysicsCenterRect>()->SetMainCamera(camera->GetComponent<Camera>());
  Step();
  // The camera's x of 5 is held to the upper bound 2. Its y of 7 passes unchanged, so m_MinMax
  // bounds x alone, and z stays the object's own 3.
  EXPECT_THAT(thing->Position(), IsNear(Vec3(2, 7, 3)));
}

TEST_F(General, TheDateIsOneNumber) {
  using namespace std::chrono;
  Calendar::Replace([] { return sys_days(2026y / 12 / 31) + 11h; });
  // Year * 10000 + month * 100 + day.
  EXPECT_EQ(Misc::GetTimeInt(), 20261231);
}

TEST_F(General, RemappingHasARuleForAnEmptyRange) {
  using enum FloatExts::RemapEmptyRangeBehaviour;
  // 20 lies at twice the source range, so the result is 100 + 2 * 100 = 300; the clamped form
  // stops at 200.
  EXPECT_EQ(FloatExts::Remap(20, 0, 10, 100, 200, TakeStart), 300);
  EXPECT_EQ(FloatExts::RemapClamped(20, 0, 10, 100, 200, TakeStart), 200);
  // With an empty source range the value 9 plays no part: the rule alone picks an end or throws.
  EXPECT_EQ(FloatExts::Remap(9, 3, 3, 100, 200, TakeStart), 100);
  EXPECT_EQ(FloatExts::Remap(9, 3, 3, 100, 200, TakeEnd), 200);
  EXPECT_THROW(FloatExts::Remap(9, 3, 3, 100, 200, ThrowException), std::invalid_argument);
  // The point is projected onto the segment: 1 * 4 / 16 = 0.25. Its distance of 9 to the side does
  // not count.
  EXPECT_EQ(VectorExts::InverseLerp({1, 9, 0}, {}, {4, 0, 0}), 0.25f);
  EXPECT_EQ(VectorExts::InverseLerp({1, 9, 0}, Vec3(2), Vec3(2)), 0);
}

TEST_F(General, TextsAreCutByCharacters) {
  // The é takes two bytes in UTF-8, so a cut after two bytes would split it.
  EXPECT_EQ(Extensions::Truncate("héllo", 2), "hé");
  EXPECT_EQ(Extensions::Truncate("héllo", 5), "héllo");
  EXPECT_THROW(Extensions::Truncate("a", -1), std::out_of_range);
  // The number is how many characters to keep at the end, not how many to remove.
  EXPECT_EQ(StringExts::TrimStringFromStart("größer", 3), "ßer");
  EXPECT_EQ(StringExts::TrimStringFromStart("ab", 3), "ab");
}

TEST_F(General, Base64GoesBothWaysAndRefusesTheRest) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF\xFE\xFD", "Zm9v//79"}}) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  // Line breaks inside the text are skipped.
  EXPECT_EQ(Base64::Decode("Zm9v\r\nZg=="), "foof");
  // In turn: padding left out, a lone character with too few bits for a byte, data after padding,
  // and a character of the URL alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-"})
    EXPECT_THROW(Base64::Decode(text), std::invalid_argument);
  // The bytes are read as little-endian UTF-16. The length must be given because the text contains
  // zero bytes. A surrogate pair becomes one character, and the unpaired half at the end becomes
  // U+FFFD.
  EXPECT_EQ(StringExts::ConvertFromURL(Base64::Encode({"a\0\xE9\0\x3D\xD8\x00\xDE\x3D\xD8", 10})),
            "aé😀\uFFFD");
}

}  // namespace
}  // namespace library
