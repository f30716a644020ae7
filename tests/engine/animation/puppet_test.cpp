/*
 * Checks the bookkeeping between clips and the objects they move. The index that finds a clip by
 * its address is tried alone and then through a ClipPlayer that gains clips while playing. Further
 * tests make sure that a clone knows the rest of its original, and that a clip no longer depends
 * on its file once read.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

struct Gauge : Component {
  DECLARE_TYPE(Gauge, Component);
  float level = 1;
};

DEFINE_TYPE(Gauge) {
  FIELD(level);
}

class Puppets : public tests::SceneTest {
 protected:
  void Build(std::string_view clip) {
    Resources::AddDocument("animation/test", clip);
    root = Make("{ClipPlayer: {clip: test}, Gauge: , children: {Arm: {position: [10, 0]}}}");
    player = root->GetComponent<ClipPlayer>();
  }
  float ArmX() const { return root->Find("Arm")->LocalPosition().x; }

  Handle<SceneObject> root;
  Handle<ClipPlayer> player;
};

TEST(ClipIndices, FindWhatWasAddedAsTheyGrowAndNothingElse) {
  // Sized once, so the addresses used as keys stay put.
  std::vector<AnimationClip> clips(100);
  ClipIndex index;
  EXPECT_EQ(index.Find(&clips[0]), ClipIndex::kNone);
  for (uint32_t added = 0; added < 90; ++added) {
    index.Add(&clips[added], added * 7);
    for (uint32_t i = 0; i < clips.size(); ++i) {
      // After each addition the whole range is looked up again, so an entry lost while growing
      // shows at once. Clips not yet added must give kNone.
      ASSERT_EQ(index.Find(&clips[i]), i <= added ? i * 7 : ClipIndex::kNone) << i << " after " << added;
    }
  }
  EXPECT_EQ(index.Find(nullptr), ClipIndex::kNone);
}

TEST_F(Puppets, AClipFoundInAnEarlierFrameIsFoundAgainAfterOthersAreBound) {
  Build("tracks: {Arm: {move.x: 1}}");
  std::vector<std::pair<ClipPtr, float>> clips;
  for (int i = 0; i < 6; ++i) {
    const Node document = ParseYaml(fmt::format("{{tracks: {{Arm: {{move.x: {}}}}}}}", i), "test");
    // The number travels with its clip, since the sorting below changes their order.
    clips.emplace_back(AnimationClip::Read(document, fmt::format("clip{}", i)), i);
  }
  // Each clip bound here lies below the others in memory, and makes the table that finds them grow.
  std::ranges::sort(clips, std::ranges::greater{}, [](const auto& clip) { return clip.first.get(); });
  for (size_t added = 0; added < clips.size(); ++added) {
    player->AddClip(clips[added].first, clips[added].first->name);
    // Replays the earlier clips too, each in a frame of its own, after every new one.
    for (size_t shown = 0; shown <= added; ++shown) {
      player->Play(clips[shown].first->name);
      Step();
      EXPECT_EQ(ArmX(), 10 + clips[shown].second) << clips[shown].first->name << " after " << added;
    }
  }
}

TEST_F(Puppets, AClonePosedByAnAnimatorReturnsToItsOriginalsRest) {
  Resources::AddDocument("animation/test", R"(
    parameters: {Go: true}
    fade: 0
    states:
      Still:
      Going: {when: Go, tracks: {Arm: {position.x: 4, move.y: 1}, .: {Gauge.level: 0.5}}}
  )");
  const auto original = Make("{Animator: {graph: test}, Gauge: , children: {Arm: {position: [10, 0]}}}");
  Step();
  // The original now stands at (4, 1, 0) with its level at 0.5. A clone that took these values for
  // its rest would fail to return below.
  const auto clone = Instantiate(*original);
  for (const auto& figure : {original, clone}) {
    const auto arm = figure->Find("Arm");
    Step();
    // x is set outright, while y moves 1 from a rest of 0.
    EXPECT_EQ(arm->LocalPosition(), Vec3(4, 1, 0));
    figure->GetComponent<Animator>()->SetBool("Go", false);
    Step();
    EXPECT_EQ(arm->LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(figure->GetComponent<Gauge>()->level, 1);
  }
}

/// Only the clip is read from then on.
TEST_F(Puppets, AClipsFileIsLetGoOnceTheClipIsRead) {
  const TemporaryFolder content;
  Resources::Mount(content.Path());
  Files::Write(content.Path() / "animation/wave.yaml", "tracks: {Arm: {move.x: 2}}");
  root = Make("{ClipPlayer: {clip: wave}, children: {Arm: {position: [10, 0]}}}");
  Files::Write(content.Path() / "animation/wave.yaml", "tracks: {Arm: {move.x: 5}}");

  // Reading 5 here shows that the old document was not kept, as the file has changed since the
  // clip was read.
  EXPECT_EQ(Resources::Document("animation/wave").At("tracks").At("Arm").At("move.x").Scalar(), "5");
  root->GetComponent<ClipPlayer>()->Play();
  Step();
  // 10 + 2: the clip still has the value it was read with.
  EXPECT_EQ(ArmX(), 12);
}

}  // namespace
}  // namespace engine
