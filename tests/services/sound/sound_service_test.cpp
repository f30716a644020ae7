/*
 * Plays sounds through the service manager on a button and checks which clips start, how loud they
 * are and when they end. Each sound lives as a child object of its destination, so the tests read
 * volume and lifetime from the button's children, while SoundLog notes the clips as they start.
 * Fades take 0.3 s, and the waits are chosen to fall inside or just past them. The last test moves
 * the interval movers directly, without a scene.
 */
#include "engine/data/yaml.h"
#include "services/sound/audio_player.h"
#include "tests/support/scene_test.h"
#include "tests/support/sound_log.h"

namespace services {
namespace {

using std::make_shared;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundServiceTest : public tests::SceneTest {
 protected:
  ServiceAudioElementPtr Play(std::string name, const Audio_Parameters& parameters = {}) {
    return manager->CreateAudioElement(name, button, parameters);
  }
  // Reads the button's first child, so a sound must be playing there.
  float Volume() const { return button->Child(0).GetComponent<AudioSource>()->Volume(); }
  static AudioPlayer Cue(std::string_view yaml) { return ParseYaml(yaml, "cue").As<AudioPlayer>(); }

  // Hum is listed twice on purpose: the later entry wins. The last entry names another sound in
  // place of a clip.
  Handle<ServiceSoundManager> manager = Make(R"(
    template: services/SoundManager
    ServiceSoundManager:
      m_NullSounds:
        - {m_SoundEnum: Hum, m_AudioClip: kit/machines/fan}
        - {m_SoundEnum: Hum, m_AudioClip: kit/machines/hum}
        - {m_SoundEnum: services.NullSounds_Null, m_FileName: KidLockDenied}
  )")
                                            ->GetComponent<ServiceSoundManager>();
  Handle<SceneObject> button = SceneObject::Create("Button");
  tests::SoundLog sounds;
};

TEST_F(SoundServiceTest, FindsSoundsByEntryOrTemplateAndCleansUpAfterThem) {
  const auto click = Play("ButtonClick");
  EXPECT_EQ(button->Child(0).Name(), "Audio_ButtonClick");
  Play("KidLockAccept");
  Play("Hum");
  AudioPlayer(NullSounds::Null).Play(button);
  // An unknown name gives an element that is already finished, not null, and logs no error.
  const auto unknown = Play("Unknown");
  Step();
  EXPECT_THAT(sounds.Take(), ElementsAre("interface/buttons/click", "interface/gate/accept",
                                         "kit/machines/hum", "interface/gate/denied"));
  EXPECT_TRUE(unknown->IsFinished());
  EXPECT_FALSE(click->IsFinished());
  Advance(2.1f);
  EXPECT_TRUE(click->IsFinished());
  EXPECT_EQ(button->ChildCount(), 0);
}

TEST_F(SoundServiceTest, ALoopFadesInPausesResumesAndFadesOutForGood) {
  // The null parameter in the list is tolerated.
  const auto hum = Play("Hum", {make_shared<Audio_Loop>(), nullptr});
  Advance(0.12f);
  // 0.12 of 0.3 s gives 0.4.
  EXPECT_NEAR(Volume(), 0.4f, 0.01f);
  hum->Pause(true);
  Advance(5);
  EXPECT_EQ(Volume(), 0);
  hum->Pause(false);
  Advance(0.32f);
  EXPECT_EQ(Volume(), 1);

  hum->Stop();
  // Resuming does not call off a stop, so the fade still ends between 0.28 and 0.32 s. Parameters
  // set after that are dropped.
  hum->Pause(false);
  Advance(0.28f);
  EXPECT_FALSE(hum->IsFinished());
  Advance(0.04f);
  EXPECT_TRUE(hum->IsFinished());
  hum->SetParameter(make_shared<Audio_Pitch>(2));
  EXPECT_THAT(hum->GetParameters<Audio_Parameter>(), IsEmpty());
}

TEST_F(SoundServiceTest, ADelayIsWaitedOutUnlessStoppedOrPrecached) {
  const Audio_Parameters late{make_shared<Audio_Delay>(1)};
  Play("Hum", late);
  const auto stopped = Play("KidLockAccept", late);
  // Stopped while still waiting, the sound finishes at once and its clip never starts.
  stopped->Stop();
  EXPECT_TRUE(stopped->IsFinished());
  // Asking for the controller starts this clip now, in spite of its delay.
  EXPECT_GT(Play("ButtonClick", late)->PrecacheController()->GetLength(), 0);
  Advance(0.98f);
  EXPECT_THAT(sounds.Take(), ElementsAre("interface/buttons/click"));
  Advance(0.08f);
  EXPECT_THAT(sounds.Take(), ElementsAre("kit/machines/hum"));
}

TEST_F(SoundServiceTest, LevelsAreClampedMultiplyAndFadeInTheirOwnTime) {
  using enum AudioVolumeType;
  const auto hum =
      Play("Hum", {make_shared<Audio_Volume>(0.5f, Clip), make_shared<Audio_Volume>(1.5f, Master),
                   make_shared<Audio_DistanceMethod>([](Vec3, float reach) { return reach / 24; })});
  Step();
  // Clip 0.5, master clamped from 1.5 to 1, and distance 12 / 24 multiply to 0.25.
  EXPECT_FLOAT_EQ(Volume(), 0.25f);
  hum->SetParameter(make_shared<Audio_Gui>());
  // A distance fade time of 0 lets the distance factor jump to 1, leaving 0.5 after one frame.
  hum->SetParameter(make_shared<Audio_VolumeTime>(0, Distance));
  Step();
  EXPECT_FLOAT_EQ(Volume(), 0.5f);
  hum->SetParameter(make_shared<Audio_Volume>(-1, Master));
  Advance(0.12f);
  // The master is clamped to 0 and has faded to 0.6 after 0.12 s, and 0.6 * 0.5 = 0.3.
  EXPECT_NEAR(Volume(), 0.3f, 0.01f);
  EXPECT_EQ(hum->GetParameters<Audio_Volume>().back()->GetParameterType(), "services.Audio_VolumeMaster");
}

TEST_F(SoundServiceTest, ASoundEndsWithItsDestination) {
  const auto hum = Play("Hum");
  DestroyImmediate(button);
  EXPECT_TRUE(hum->IsFinished());
  hum->Stop();
}

TEST_F(SoundServiceTest, ASequentialCueTakesTurnsAndCutsWhatWasPlaying) {
  EXPECT_EQ(AudioPlayer().Play(button), nullptr);
  AudioPlayer cue = Cue(R"({m_Audios: [{m_SoundEnum: Hum}, {m_SoundEnum: ButtonClick}], m_Order: Sequential,
                            m_Loop: true, m_CutPrevAudio: true, m_Volume: {m_MinVolume: 0.4, m_MaxVolume: 0.6}})");
  // The cue cuts this loop in the frame that created it, so its clip is missing from the log
  // below.
  Play("KidLockAccept", {make_shared<Audio_Loop>()});
  for (int index : {0, 1, 0}) {
    cue.Play(button);
    // Longer than a fade, so the sound that was cut is gone and the new one has reached its random
    // level of 0.4 to 0.6.
    Advance(0.4f);
    EXPECT_EQ(cue.GetIndex(), index);
    ASSERT_EQ(button->ChildCount(), 1);
    EXPECT_NEAR(Volume(), 0.5f, 0.1001f);
  }
  EXPECT_THAT(sounds.Take(), ElementsAre("kit/machines/hum", "interface/buttons/click", "kit/machines/hum"));
}

TEST(IntervalMoverTest, NoFadeTimeJumpsAndOnlyTheServicesMoverCreeps) {
  IntervalMover plain(100, 1000, false);
  AudioIntervalMover creeping(100, 1000, true);
  for (IntervalMover* mover : {&plain, static_cast<IntervalMover*>(&creeping)}) {
    mover->SetInitial(2);
    mover->Set(-1);
    mover->Move(0.02f);
  }
  // The step is tiny against a fade time of 1000, so the plain mover still reads 200 while the
  // creeping one has moved.
  EXPECT_EQ(plain.GetInt(), 200);
  EXPECT_EQ(creeping.GetInt(), 99);
  plain.SetTime(0);
  // With no fade time even a step of 0 reaches the target, where -1 ends up as 0. Move returns
  // false once there is nothing left to do.
  EXPECT_TRUE(plain.Move(0));
  EXPECT_EQ(plain.GetInt(), 0);
  EXPECT_FALSE(plain.Move(0));
}

}  // namespace
}  // namespace services
