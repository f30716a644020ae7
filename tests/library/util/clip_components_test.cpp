/*
 * Poses and moves objects through small components on top of a ClipPlayer, and checks both the
 * position and whether the player is switched off once nothing moves. The constructor registers
 * the clips and the pose templates that the list animation finds by folder name. The last test
 * needs no clip and samples two random motions directly.
 */
#include "engine/data/resources.h"
#include "engine/math/random.h"
#include "library/util/animation/opti_list_animation.h"
#include "library/util/animation/opti_two_state_animation.h"
#include "library/util/animation/random_motion.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

class ClipComponents : public tests::SceneTest {
 protected:
  ClipComponents() {
    // The slide runs at 5 units a second, so x = 5 × time within its two seconds.
    Resources::AddDocument("animation/slide", "tracks: {.: {move: {0: [0, 0], 2: [10, 0], linear: true}}}");
    for (const auto& [name, x] : {std::pair{"left", -4}, {"right", 4}}) {
      Resources::AddDocument(fmt::format("animation/{}", name),
                             fmt::format("tracks: {{.: {{move: [{}, 0]}}}}", x));
      AddTemplate(fmt::format("Animations/poses/{}", name),
                  fmt::format("OptiListAnimationBrefab: {{Clip: {}}}", name));
    }
  }
  float X() const { return thing->Position().x; }
  bool IsIdle() const { return !thing->GetComponent<ClipPlayer>()->IsEnabled(); }

  Handle<SceneObject> thing;
};

TEST_F(ClipComponents, AMomentIsPosedAndThenCostsNothing) {
  thing = Make("{ClipPlayer: {clip: slide}, OptiMomentFactorAnimation: {m_Animation: ., m_F: 0.5}}");
  Step(5);
  EXPECT_NEAR(X(), 5, 0.01);
  thing->GetComponent<OptiMomentFactorAnimation>()->SetF(1);
  Step();
  // The end is shown as 9.99, just short of the clip's last key at 10.
  EXPECT_NEAR(X(), 9.99, 0.001);
  EXPECT_TRUE(IsIdle());
}

TEST_F(ClipComponents, TwoStatesRunBothWaysWithTheirEvents) {
  thing = Make("{ClipPlayer: {clip: slide}, OptiTwoStateAnimation: {m_Animation: .}}");
  const auto lid = thing->GetComponent<OptiTwoStateAnimation>();
  Step();
  std::string told;
  int reports = 0;
  lid->SetAnimationEndMethod([&](bool at_end) { told += at_end ? "open " : "shut "; });
  lid->SetAnimationProcessMethod([&](float) { ++reports; });
  lid->AddEvent(std::make_shared<OTADelegateTimeEvent>([&] { told += "half "; }, true, 0.5f));
  lid->Play(true, false);
  Advance(1.5f);
  // Playing towards the state already being approached must not restart the clip: 1.5 seconds give
  // 7.5, and the end comes after 0.5 more.
  lid->Play(true, false);
  EXPECT_NEAR(X(), 7.5, 0.2);
  Advance(0.6f);
  EXPECT_NEAR(reports, 200, 2);
  EXPECT_TRUE(IsIdle());

  // At four times the speed the way back takes 2 / 4 = 0.5 seconds. The event at the middle is not
  // told a second time.
  lid->SetSpeed(4);
  lid->Play(false, false);
  Advance(0.6f);
  EXPECT_EQ(told, "half open shut ");
  EXPECT_EQ(X(), 0);

  thing->SetActive(false);
  // Played while inactive, the lid shows the end state once it is active again instead of running
  // there.
  lid->Play(true, false);
  thing->SetActive(true);
  Step();
  EXPECT_NEAR(X(), 9.99, 0.001);
  EXPECT_TRUE(IsIdle());
}

TEST_F(ClipComponents, AListFadesFromThePoseLastShown) {
  thing = Make(
      "{ClipPlayer: {}, OptiListAnimation: {m_Animation: ., m_FolderName: poses, m_InitialAnimation: left}}");
  const auto list = thing->GetComponent<OptiListAnimation>();
  // An unknown name leaves the initial pose and starts nothing.
  list->Play("unknown");
  EXPECT_EQ(X(), -4);
  EXPECT_TRUE(IsIdle());
  list->Play("right");
  Advance(0.2f);
  // Halfway between the poses at -4 and 4.
  EXPECT_NEAR(X(), 0, 0.5);
  Advance(0.3f);
  EXPECT_EQ(X(), 4);
  EXPECT_TRUE(IsIdle());

  thing->SetActive(false);
  list->Play("left");
  thing->SetActive(true);
  EXPECT_EQ(X(), -4);
}

TEST_F(ClipComponents, ARandomStartSetsSpeedAndPhase) {
  // Ranges with equal ends remove the chance: it starts halfway at 5 and moves 0.2 × 2 × 5 = 2
  // further.
  thing = Make(R"({ClipPlayer: {clip: slide}, RandomAnimationTimeAndSpeed:
      {m_Animation: ., m_AnimationName: slide, m_RandomSpeed: [2, 2], m_RandomOffset: [0.5, 0.5]}})");
  Advance(0.2f);
  EXPECT_NEAR(X(), 7, 0.01);
}

TEST_F(ClipComponents, RandomMotionsNeverJump) {
  Random::Seed(3);
  RandomHermite wander(0.5f, 1);
  RandomSinus wave(2, 4, 0.5f);
  // Extreme starting bounds let the first sample replace both.
  Vec2 least(kMaxFloat), greatest(-kMaxFloat), last(wander.GetPosition(), wave.GetPosition());
  for (int i = 0; i < 3000; ++i) {
    wander.AddTime(0.01f);
    wave.AddTime(0.01f);
    const Vec2 now(wander.GetPosition(), wave.GetPosition());
    // std::exchange returns the previous sample while storing the new one, so neighbouring samples
    // are compared.
    ASSERT_THAT(now, tests::IsNear(std::exchange(last, now), 0.05f));
    least = glm::min(least, now);
    greatest = glm::max(greatest, now);
  }
  EXPECT_THAT(least, tests::IsNear(Vec2(0, 2), 0.2f));
  EXPECT_THAT(greatest, tests::IsNear(Vec2(1, 4), 0.2f));
}

}  // namespace
}  // namespace library
