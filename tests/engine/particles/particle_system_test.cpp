/*
 * Runs particle systems made from scene text for a known time, then checks how many particles
 * live, where they are and whether the system still plays. Emitting, playing and being active are
 * separate states, and the tests change one to see what becomes of the others.
 */
#include "engine/particles/particle_system.h"

#include "tests/support/scene_test.h"

namespace engine {
namespace {

using Particles = tests::SceneTest;

TEST_F(Particles, EmissionIsSeparateFromPlayingAndSurvivesDeactivation) {
  const auto tap = Make("ParticleSystem: {rate: 10, lifetime: 5}")->GetComponent<ParticleSystem>();
  Advance(1);
  EXPECT_EQ(tap->ParticleCount(), 10);

  tap->emission = false;
  tap->Owner().SetActive(false);
  tap->Owner().SetActive(true);
  Advance(1);
  EXPECT_TRUE(tap->IsPlaying());
  // With a lifetime of 5 the first ten would still be alive after 2 seconds, so it is the
  // deactivation that removed them.
  EXPECT_EQ(tap->ParticleCount(), 0);
}

TEST_F(Particles, ABurstFliesFromWhereItWasMadeAndDies) {
  const auto puff = Make(
      "{rotation: 90, scale: 4, ParticleSystem: {loop: false, burst: 3, direction: 0, speed: 2, start_size: "
      "0}}");
  const auto system = puff->GetComponent<ParticleSystem>();
  Step();
  puff->SetPosition({5, 0, 0});
  Advance(0.5f);
  EXPECT_EQ(system->ParticleCount(), 3);
  // The particles rise 2 * 0.5 = 1 to (0, 1), whatever the scale of 4. The bounds also take in the
  // object itself, now at (5, 0).
  EXPECT_THAT(system->WorldBounds()->Min(), tests::IsNear(Vec2(0, 0)));
  EXPECT_THAT(system->WorldBounds()->Max(), tests::IsNear(Vec2(5, 1)));
  Advance(0.6f);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, StoppingReachesChildrenAndMayLeaveWhatIsInTheAir) {
  const auto root = Make("{ParticleSystem: , children: {Child: {ParticleSystem: {rate: 50}}}}");
  const auto child = root->Find("Child")->GetComponent<ParticleSystem>();
  Step(5);
  root->GetComponent<ParticleSystem>()->Stop();
  Step(5);
  // Five steps made five particles; had the stop not reached the child, there would be ten by now.
  EXPECT_EQ(child->ParticleCount(), 5);
  child->Stop(ParticleSystem::Children::Leave, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
