/*
 * Keeps a list of sounding sources and drives it twice a frame: `FrameStart` moves their state on,
 * and `Effects` passes it to the mixer with the listener's volume. If no mixer is open, the
 * sources still advance, so clips start and end on time without sound.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace engine {

AudioSystem::AudioSystem() {
  Engine::At(Stage::FrameStart, [this] { Advance(); });
  Engine::At(Stage::Effects, [this] { Mix(); });
  Engine::PauseChanged().Add([this](bool paused) {
    if (mixer) mixer->SetPaused(paused);
  });
}

void AudioSystem::Track(AudioSource& source) {
  // A source listed twice would advance twice in one frame.
  if (std::ranges::count(sounding_, Handle(source)) == 0) sounding_.push_back(source);
}

void AudioSystem::Advance() {
  std::erase_if(sounding_, [](const auto& source) { return !source || !source->IsPlaying(); });
  // Whoever hears of a delayed start may play more.
  for (size_t i = 0, count = sounding_.size(); i < count; ++i) {
    // Indexing survives a `push_back` from inside the call, which could invalidate iterators. With
    // `count` taken beforehand, a source added now first advances next frame.
    if (sounding_[i]) sounding_[i]->Advance(Time::UnscaledDelta());
  }
}

void AudioSystem::Mix() {
  if (!mixer) return;
  for (const auto& source : sounding_) {
    if (source) source->Feed(*mixer);
  }
  mixer->Update(volume);
}

void Audio::OpenSpeaker() {
  try {
    AppWide<AudioSystem>().mixer.emplace(Mixer::Output::Speaker);
  } catch (const std::runtime_error& error) {
    LogWarning(fmt::format("{}: playing without sound", error.what()));
  }
}

Mixer& Audio::OpenRecording() {
  return AppWide<AudioSystem>().mixer.emplace(Mixer::Output::Recording);
}

Event<const AudioClip&, const AudioSource&>& Audio::ClipStarted() {
  return AppWide<AudioSystem>().clip_started;
}

float AudioListener::Volume() {
  return AppWide<AudioSystem>().volume;
}

void AudioListener::SetVolume(float volume) {
  AppWide<AudioSystem>().volume = Clamp01(volume);
}

}  // namespace engine
