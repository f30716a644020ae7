/*
 * Holds the settings of a sound cue and the key type that names its entries. Every play makes a
 * new element from the same settings, with volume, pitch and delay drawn from their ranges. Only
 * the latest element is kept, so a pause reaches one sound at most.
 */
#pragma once

#include "services/sound/service_audio_controller.h"
#include "services/sound/service_sound_manager.h"

namespace services {

/// The name of a sound of the sound service.
class ServiceSoundType : public CategoryManagerType {
 public:
  DECLARE_TYPE(ServiceSoundType);

  ServiceSoundType() = default;
  explicit ServiceSoundType(std::string name) : m_SoundEnum(std::move(name)) {}
  // Stores the type name, an underscore and the enumerator's name, so a registry entry must be
  // named in that same form to be found.
  template <class E>
  requires std::is_enum_v<E>
  explicit ServiceSoundType(E value) : m_SoundEnum(ServiceSoundManager::FormatEnumName(value)) {}

  void SetValue(std::string value) override { m_SoundEnum = std::move(value); }
  const std::string& GetValue() const override { return m_SoundEnum; }

 private:
  std::string m_SoundEnum;
};

enum class AudioPlayerOrder { Random, Sequential };

/// A sound cue: one of several sounds, a little different each time.
class AudioPlayer {
 public:
  DECLARE_TYPE(AudioPlayer);

  struct VolumeSub {
    DECLARE_TYPE(VolumeSub);
    float m_MinVolume = 1, m_MaxVolume = 1;
  };
  struct PitchSub {
    DECLARE_TYPE(PitchSub);
    float m_MinPitch = 1, m_MaxPitch = 1;
  };
  struct DistanceSub {
    DECLARE_TYPE(DistanceSub);
    float m_Distance = ServiceAudioController::kDefaultDistance;
  };

  AudioPlayer() = default;
  explicit AudioPlayer(ServiceSoundType sound) : m_Audios{std::move(sound)} {}
  template <class E>
  requires std::is_enum_v<E>
  explicit AudioPlayer(E value) : AudioPlayer(ServiceSoundType(value)) {}
  virtual ~AudioPlayer() = default;

  /// Null if the cue has no sounds.
  virtual ServiceAudioElementPtr Play(Handle<SceneObject> destination);
  // Takes a name that need not be among the cue's own sounds; GetIndex then keeps its earlier
  // value.
  virtual ServiceAudioElementPtr CreateAudioElement(const std::string& type, Handle<SceneObject> destination);
  /// Pauses or resumes the last sound played.
  void Pause(bool value);

  int GetCount() const { return static_cast<int>(m_Audios.size()); }
  /// Of the last sound played; -1 before the first.
  int GetIndex() const { return m_LastIndex; }
  const DistanceSub& GetDistanceSub() const { return m_Distance; }

 private:
  void DrawParameters();
  void CutSounds(Handle<SceneObject> destination);

  std::vector<ServiceSoundType> m_Audios;
  AudioPlayerOrder m_Order = AudioPlayerOrder::Random;
  VolumeSub m_Volume;
  PitchSub m_Pitch;
  DistanceSub m_Distance;
  // In seconds; one delay is drawn from this range at each play.
  float m_DelayMin = 0, m_DelayMax = 0;
  bool m_Loop = false, m_Gui = false, m_Music = false;
  float m_StartPauseStopTime = ServiceAudioController::DefaultPauseTime;
  bool m_CutPrevAudio = false;

  int m_LastIndex = -1;
  // The entry that the next sequential play takes. Random plays leave it where it is.
  int m_Index = 0;
  // May belong to a sound that is already over; its Pause and Stop then do nothing.
  ServiceAudioElementPtr m_AudioElement;
  Audio_Parameters m_AudioParameters;
};

}  // namespace services
