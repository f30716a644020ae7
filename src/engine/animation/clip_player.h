#pragma once

#include <list>

#include "engine/animation/puppeteer.h"

namespace engine {

/// Plays clips by name, with no state machine: scenery that sways, or a movement that code scrubs.
class ClipPlayer : public Puppeteer {
 public:
  DECLARE_TYPE(ClipPlayer, Puppeteer);

  /// How one clip is being played.
  struct State {
    std::string name;
    ClipPtr clip;
    float time = 0;  ///< Seconds.
    float speed = 1;
    float weight = 0;
    bool enabled = false;  ///< Cleared when the clip has ended or faded out.

    float Progress() const { return clip->length > 0 ? time / clip->length : 0; }
  };

  ClipPtr clip;  ///< The default clip.
  std::vector<ClipPtr> clips;
  bool play_on_activation = true;

  void AddClip(ClipPtr added, std::string name);
  void RemoveClip(std::string_view name);
  /// Null if no clip has that name.
  State* Find(std::string_view name);
  State* DefaultState() { return clip ? Find(clip->name) : nullptr; }

  /// Stops the other clips; one that is playing already goes on. No name means the default clip.
  void Play(const std::string& name = {}) { CrossFade(name, 0); }
  void CrossFade(const std::string& name, float seconds);
  /// Stops and rewinds all clips.
  void Stop();
  bool IsPlaying() const { return std::ranges::any_of(states_, &State::enabled); }
  /// Shows the present moment now.
  void Sample() { Advance(0); }

  void Advance(float seconds) override;

 protected:
  void OnLoaded() override;
  void OnActivated() override;

 private:
  void Fade(State& state, float seconds) const;

  std::list<State> states_;
  std::vector<ClipSample> samples_;
  std::string leading_;  ///< The clip that is fading in, or has.
  float fade_seconds_ = 0;
};

}  // namespace engine
