/*
 * Plays any number of named clips at once, blended by weight. CrossFade picks the leading clip,
 * and each Advance moves that clip's weight towards 1 and the other enabled ones' towards 0, moves
 * their times on and mixes the samples. A clip that has ended or faded out is disabled and
 * rewound.
 */
#include "engine/animation/clip_player.h"

namespace engine {
namespace {

void Rewind(ClipPlayer::State& state) {
  state.enabled = false;
  state.time = state.weight = 0;
}

// A clip of length 2 still plays at time 2 and ends beyond it. Played forwards, a clip of length 0
// does not end by itself.
bool HasEnded(const ClipPlayer::State& state) {
  return !state.clip->loop &&
         ((state.speed > 0 && state.time > state.clip->length && state.clip->length > 0) ||
          (state.speed < 0 && state.time < 0));
}

}  // namespace

DEFINE_TYPE(ClipPlayer) {
  FIELD(clip);
  FIELD(clips);
  FIELD(play_on_activation);
  OPERATION(Play);
  OPERATION(Stop);
}

void ClipPlayer::OnLoaded() {
  if (clip) AddClip(clip, clip->name);
  for (const ClipPtr& other : clips) AddClip(other, other->name);
  puppet_.Fit();
}

void ClipPlayer::OnActivated() {
  Base::OnActivated();
  if (play_on_activation && clip && !IsPlaying()) Play();
}

// A clip of the same name is replaced along with its time and weight. Binding comes before the
// move, which empties `added`.
void ClipPlayer::AddClip(ClipPtr added, std::string name) {
  RemoveClip(name);
  puppet_.Bind(Owner(), added);
  states_.push_back({std::move(name), std::move(added)});
}

void ClipPlayer::RemoveClip(std::string_view name) {
  states_.remove_if([name](const State& state) { return state.name == name; });
}

// The states are in a list, so the pointer stays good while other clips are added or removed.
ClipPlayer::State* ClipPlayer::Find(std::string_view name) {
  const auto state = std::ranges::find(states_, name, &State::name);
  return state == states_.end() ? nullptr : &*state;
}

void ClipPlayer::CrossFade(const std::string& name, float seconds) {
  State* next = name.empty() ? DefaultState() : Find(name);
  if (!next) return LogError(fmt::format("'{}' has no clip '{}'", Name(), name));
  // Asked before `next` is enabled, or it would always be true. With nothing playing there is
  // nothing to fade from, so the clip starts at full weight.
  fade_seconds_ = IsPlaying() ? seconds : 0;
  leading_ = next->name;
  next->enabled = true;
  // No time passes here, but with a fade of 0 this completes the switch at once and rewinds the
  // other clips.
  for (State& state : states_) Fade(state, 0);
}

void ClipPlayer::Stop() {
  std::ranges::for_each(states_, Rewind);
}

void ClipPlayer::Fade(State& state, float seconds) const {
  if (!state.enabled) return;
  const bool leads = state.name == leading_;
  // With a fade of 0.5 seconds, a step of 0.1 moves the weight by 0.2.
  state.weight =
      MoveTowards(state.weight, leads ? 1.f : 0.f, fade_seconds_ > 0 ? seconds / fade_seconds_ : 1);
  if (!leads && state.weight == 0) Rewind(state);
}

void ClipPlayer::Advance(float seconds) {
  samples_.clear();
  float total_weight = 0;
  for (State& state : states_) {
    Fade(state, seconds);
    if (!state.enabled) continue;
    const float before = state.Progress();
    state.time += seconds * state.speed;
    puppet_.Pass(*state.clip, before, state.Progress());
    samples_.push_back({state.clip.get(), state.Progress(), state.weight});
    total_weight += state.weight;
    // Comes after the sample is stored, so a clip's last step is still shown although its weight
    // is now 0.
    if (HasEnded(state)) Rewind(state);
  }
  // Leaves the puppet alone when no clip has weight, and keeps the division below from being by 0.
  if (total_weight <= 0) return;
  for (ClipSample& sample : samples_) sample.weight /= total_weight;
  puppet_.Mix(samples_);
  puppet_.Apply();
}

}  // namespace engine
