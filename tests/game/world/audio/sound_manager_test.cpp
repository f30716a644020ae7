/*
 * Plays sounds by type and by clip through the one SoundManager instance and checks what is heard,
 * when, and how loud. SoundLog collects the names of the clips played, and Take hands them over,
 * so that a later Take sees just the newer ones. The last test needs no manager call: its source
 * has an AudioController that sets the volume by distance.
 */
#include "game/world/audio/sound_manager.h"

#include "tests/support/scene_test.h"
#include "tests/support/sound_log.h"

namespace game {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public tests::SceneTest {
 protected:
  void SetUp() override { Make("template: sound/world_sounds"); }

  template <class Type>
  void PlayEvery() {
    // Null is played along with the other types and must add nothing to the log.
    for (const Enumerator& type : Enumerators<Type>())
      SoundManager::Instance()->PlayOneShot(Type(type.value));
  }

  tests::SoundLog sounds;
};

TEST_F(SoundManagerTest, EveryTypeButNullHasAClipOfItsOwn) {
  PlayEvery<PickSoundType>();
  PlayEvery<DropSoundType>();
  PlayEvery<CustomSoundType>();
  const auto played = sounds.Take();
  // One clip for each type but Null, 88 in all; the set below is smaller as soon as two types
  // share a clip.
  EXPECT_EQ(played.size(), 31 + 20 + 37);
  EXPECT_EQ(std::set(played.begin(), played.end()).size(), played.size());
}

TEST_F(SoundManagerTest, DelayedSoundsKeepTheirOwnTimes) {
  SoundManager::Instance()->PlayOneShot(CustomSoundType::Bubbles, 0.5f);
  SoundManager::Instance()->PlayOneShot(PickSoundType::Wood, 0);
  // A value that no type has plays nothing and leaves the other sounds alone.
  SoundManager::Instance()->PlayOneShot(DropSoundType(99), 0);
  Advance(0.48f);
  EXPECT_THAT(sounds.Take(), ElementsAre("effects/pick/wood"));
  // This frame completes the half second that the bubbles wait for.
  Step();
  EXPECT_THAT(sounds.Take(), ElementsAre("effects/custom/bubbles"));
}

TEST_F(SoundManagerTest, AShotLastsAsLongAsItsClipUnlessItLoops) {
  const auto manager = SoundManager::Instance();
  const auto once = manager->CreateAudioShot(AudioClip::Load("kit/machines/hum"));
  const auto looping = manager->CreateAudioShot(AudioClip::Load("kit/machines/hum"), 0.45f, true);
  EXPECT_FALSE(manager->CreateAudioShot(CustomSoundType::Null));
  // The hum lasts two seconds, so its shot is there at 1.98 and gone at 2.02.
  Advance(1.98f);
  EXPECT_TRUE(once);
  Advance(0.04f);
  EXPECT_FALSE(once);
  EXPECT_TRUE(looping->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_EQ(looping->GetComponent<AudioSource>()->Volume(), 0.45f);
}

TEST_F(SoundManagerTest, APlayingSoundFadesWithItsDistanceFromTheCamera) {
  Make("{tag: MainCamera, position: [0, 0, -30], Camera: {}}");
  const auto source =
      Make("{AudioSource: {clip: kit/machines/hum, volume: 0.1}, AudioController: {m_MaxVolume: 0.8}}")
          ->GetComponent<AudioSource>();
  Step();
  // The controller leaves the volume alone until the source plays.
  EXPECT_EQ(source->Volume(), 0.1f);
  source->Play();
  for (const auto& [distance, volume] : {std::pair(4.f, 0.8f), {10, 0.4f}, {15, 0}, {40, 0}}) {
    // The direction has length 1, so the distance is exact. The camera's 30 units in z do not
    // count, or even the nearest sound would be silent.
    source->SetPosition(distance * Vec3(0.6f, -0.8f, 0));
    Step();
    EXPECT_NEAR(source->Volume(), volume, 1e-5f);
  }
}

}  // namespace
}  // namespace game
