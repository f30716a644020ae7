/*
 * Keeps the time of a main clip and of any one-shots over it, apart from the mixer's channels.
 * Playing registers the source with the audio system; `Advance` moves positions and ends
 * playbacks, and `Feed` gives each sounding one a channel and its present settings.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/math/scalar.h"

namespace engine {

DEFINE_TYPE(AudioSource) {
  FIELD(clip_);
  FIELD(volume_);
  FIELD(pitch_);
  FIELD(pan_);
  FIELD(loop_);
  FIELD(play_on_enable_);
  OPERATION(Play);
  OPERATION(PlayDelayed);
  OPERATION(PlayOneShot);
  OPERATION(Stop);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again lets it play on; another one stops the main playback and forgets a
  // position sought.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  main_.reset();
  next_start_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip_ || !IsActiveAndEnabled()) return;
  // A position sought while nothing played is used for this one start.
  main_ = Playback{clip_, std::exchange(next_start_, 0), std::max(seconds, 0.f)};
  AppWide<AudioSystem>().Track(*this);
  if (main_->delay == 0) Announce(clip_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip) {
  if (!clip || !IsActiveAndEnabled()) return;
  // A clip over itself, sample for sample, would only be twice as loud: a shelf of things lands in one frame.
  const auto is_twin = [&](const Playback& shot) { return shot.clip == clip && shot.position == 0; };
  if (std::ranges::none_of(one_shots_, is_twin)) one_shots_.push_back({clip});
  AppWide<AudioSystem>().Track(*this);
  // Announced even if a twin has swallowed the sound.
  Announce(clip);
}

void AudioSource::Stop() {
  main_.reset();
  one_shots_.clear();
}

float AudioSource::PlayPosition() const {
  return main_ ? static_cast<float>(main_->position) : next_start_;
}

void AudioSource::Seek(float seconds) {
  const float position = clip_ ? Clamp(seconds, 0, clip_->Length()) : 0;
  if (main_) {
    main_->position = position;
    // Without a channel, the next `Feed` starts a new one at the new position.
    main_->channel.reset();
  } else {
    next_start_ = position;
  }
}

void AudioSource::OnActivated() {
  if (play_on_enable_) Play();
}

void AudioSource::Advance(float seconds) {
  std::erase_if(one_shots_, [&](Playback& shot) { return !Advance(shot, seconds, false); });
  if (!main_) return;
  if (main_->delay == 0) {
    if (!Advance(*main_, seconds, loop_)) main_.reset();
  } else {
    main_->delay -= seconds;
    if (main_->delay < Clocks::kTolerance) {
      // Exactly 0 marks the clip as sounding, both here and in `Feed`.
      main_->delay = 0;
      Announce(main_->clip);
    }
  }
}

bool AudioSource::Advance(Playback& playback, double seconds, bool loop) const {
  const double length = playback.clip->Length();
  // A negative pitch counts as 0, which holds the position still.
  playback.position += seconds * std::max(pitch_, 0.f);
  // A position of 2.5 s in a loop of 2 s becomes 0.5.
  if (loop) playback.position = std::fmod(playback.position, length);
  if (loop || playback.position < length - Clocks::kTolerance) return true;
  if (playback.channel) playback.channel->rings_out = !playback.channel->settings.loop;
  return false;
}

void AudioSource::Feed(Mixer& mixer) {
  if (main_ && main_->delay == 0) Feed(mixer, *main_, loop_);
  for (Playback& shot : one_shots_) Feed(mixer, shot, false);
}

void AudioSource::Feed(Mixer& mixer, Playback& playback, bool loop) const {
  if (!playback.channel)
    playback.channel = mixer.Start(*playback.clip, static_cast<float>(playback.position));
  // Set on every feed, so changes of volume, pitch, pan or loop reach a clip that is already
  // playing.
  playback.channel->settings = {Clamp01(volume_), std::max(pitch_, 0.f), Clamp(pan_, -1, 1), loop};
}

void AudioSource::Announce(const AudioClipPtr& clip) const {
  AppWide<AudioSystem>().clip_started.Invoke(*clip, *this);
}

}  // namespace engine
