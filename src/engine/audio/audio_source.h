#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Mixer;
struct MixChannel;

/// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled or its object
/// deactivated, and plays nothing until that ends. Its state follows the unscaled clock, never the sound
/// device.
class AudioSource : public Component {
 public:
  DECLARE_TYPE(AudioSource, Component);
  static constexpr bool kWakesFirst = true;

  const AudioClipPtr& Clip() const { return clip_; }
  /// Another clip ends the one that is playing.
  void SetClip(AudioClipPtr clip);

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// The speed of playing: 2 is an octave up and half as long.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  /// From -1, left, to 1, right.
  float Pan() const { return pan_; }
  void SetPan(float pan) { pan_ = pan; }
  bool Loops() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetPlayOnEnable(bool play) { play_on_enable_ = play; }

  /// Starts the clip afresh, or from where `Seek` has put it since it last played.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void PlayOneShot(AudioClipPtr clip);
  /// Ends the one-shots too.
  void Stop();
  /// True for one-shots too, and during a delay.
  bool IsPlaying() const { return main_ || !one_shots_.empty(); }

  /// Seconds into the clip.
  float PlayPosition() const;
  void Seek(float seconds);

  void OnActivated() override;
  void OnDeactivated() override { Stop(); }

 private:
  friend class AudioSystem;

  struct Playback {
    AudioClipPtr clip;
    double position = 0;
    double delay = 0;
    std::shared_ptr<MixChannel> channel;
  };

  void Advance(float seconds);
  /// False when the playback has come to its end.
  bool Advance(Playback& playback, double seconds, bool loop) const;
  void Feed(Mixer& mixer);
  void Feed(Mixer& mixer, Playback& playback, bool loop) const;
  void Announce(const AudioClipPtr& clip) const;

  AudioClipPtr clip_;
  float volume_ = 1, pitch_ = 1, pan_ = 0;
  bool loop_ = false;
  bool play_on_enable_ = false;

  std::optional<Playback> main_;
  std::vector<Playback> one_shots_;
  float next_start_ = 0;
};

}  // namespace engine
