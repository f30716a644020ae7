/*
 * Opens SDL's default output and passes each buffer it requests to `fill_`, on SDL's audio thread.
 * The subsystem is held from construction to destruction.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Uint16 kBlockFrames = 512;

}  // namespace

SoundDevice::SoundDevice(Fill fill) : fill_(std::move(fill)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error("There is no sound device");
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBlockFrames;
  wanted.callback = &SoundDevice::Call;
  wanted.userdata = this;
  // Nothing may differ: SDL converts to whatever the device takes.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id_ == 0) {
    // The destructor does not run when a constructor throws, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("There is no sound device");
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
  // Closing comes first: it ends the callbacks, which use `fill_`.
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool paused) {
  SDL_PauseAudioDevice(id_, paused ? 1 : 0);
}

void SoundDevice::Call(void* device, uint8_t* stream, int bytes) {
  // A block of 4096 bytes holds 1024 floats, or 512 stereo frames.
  static_cast<SoundDevice*>(device)->fill_({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace engine
