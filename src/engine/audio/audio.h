#pragma once

#include "engine/data/event.h"

namespace engine {

class AudioClip;
class AudioSource;
class Mixer;

/// Until one of the outputs is opened the app is silent, and otherwise behaves exactly the same.
namespace Audio {

/// Says so in the log if there is no sound device.
void OpenSpeaker();
/// Sends the mix to whoever calls the mixer's `Record`.
Mixer& OpenRecording();

/// Raised as a clip begins to play, which for a delayed one is after the delay.
Event<const AudioClip&, const AudioSource&>& ClipStarted();

}  // namespace Audio

/// The volume of everything, from 0 to 1.
namespace AudioListener {

float Volume();
void SetVolume(float volume);

}  // namespace AudioListener
}  // namespace engine
