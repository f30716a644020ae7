/*
 * Picks the state that a layer plays and turns it into weighted clip samples for a puppet.
 * `playing_` holds the states still fading out and, last, the one entered most recently: `Enter`
 * appends to it, `Fade` moves weight towards the back, and `Play` moves each entry on and adds its
 * samples. `Advance` runs these in that order, then mixes. The search for a way out of a state is
 * skipped while `settled_` shows that it would find nothing.
 */
#include "engine/animation/layer_playback.h"

#include <bit>
#include <limits>

namespace engine {
namespace {

using Graph = AnimatorGraph;

/// Gathers the motions of a state that show at a blend point, each with its share. A lone motion has all of
/// it.
void GatherShares(const Graph::State& state, Vec2 point, std::vector<LayerPlayback::Share>& shares) {
  shares.clear();
  if (state.motions.size() == 1) return shares.push_back({state.motions.front().clip.get(), 1});
  // Influences of 1 and 3 become shares of 0.25 and 0.75. If no motion has influence, `shares`
  // stays empty and nothing is divided by the zero total.
  float total = 0;
  for (const Graph::Motion& motion : state.motions) {
    const float influence = state.Influence(motion, point);
    total += influence;
    if (influence > 0) shares.push_back({motion.clip.get(), influence});
  }
  for (LayerPlayback::Share& share : shares) share.share /= total;
}

/// A still pose counts as one second long, so that exit times mean something for it.
float LengthOf(std::span<const LayerPlayback::Share> shares) {
  // The mean of the lengths by share: 0.25 of a 2 s clip and 0.75 of a 4 s clip make 3.5 s. The
  // result is above 0 even without shares, because `Play` divides by it.
  float length = 0;
  for (const auto& [clip, share] : shares) length += share * (clip->length > 0 ? clip->length : 1);
  return length > 0 ? length : 1;
}

/// Equal to the bit, so that what is worked out from the one is what would be from the other.
bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

/// The lengths of its state that a transition waits for.
float ExitTime(const Graph::Transition& transition) {
  // Without `after` this is 0, which `played` has reached from the start, so only the conditions
  // count.
  return transition.after.value_or(0) * AnimationClip::kEnd;
}

}  // namespace

LayerPlayback::LayerPlayback(const Graph& graph, const Graph::Layer& layer,
                             std::vector<Handle<SceneObject>> mask)
    : layer_(&layer), mask_(std::move(mask)), graph_(&graph) {
  Reset();
}

void LayerPlayback::Reset() {
  weight = layer_->weight;
  // The next state chosen is then cut to rather than faded to.
  fresh_ = true;
  Enter(layer_->states.front(), 0);
}

void LayerPlayback::Jump(size_t state, std::optional<float> progress) {
  // The last entry is the state being entered, so asking for it again during its fade lets the
  // fade go on. With a progress the state is entered anew even if it is the present one.
  if (!progress && playing_.back().state == &layer_->states[state]) return;
  Enter(layer_->states[state], 0);
  // `played` still starts from 0, so exit times count from the jump and not from this progress.
  if (progress) playing_.back().progress = *progress;
}

float LayerPlayback::Length(std::span<const float> values) const {
  std::vector<Share> shares;
  GatherShares(State(), State().BlendPoint(values), shares);
  return LengthOf(shares);
}

void LayerPlayback::Advance(float seconds, ParameterValues& values, Puppet& puppet,
                            std::vector<ClipSample>& samples) {
  // At most one state is entered in a call. `Settle` runs only when the search has failed, so
  // whatever it finds to hold is still waiting for its exit time.
  if (!IsSettled(values) && !ChooseState(values)) Settle(values);
  fresh_ = false;
  Fade(seconds);
  samples.clear();
  // States play on at zero weight too, so that the layer is at the right place when its weight is
  // raised.
  for (Playing& playing : playing_) Play(playing, seconds, values.All(), puppet, samples);
  // A layer of no weight moves nothing.
  if (weight > 0) puppet.Mix(samples, {weight, layer_->additive, mask_});
}

bool LayerPlayback::IsSettled(const ParameterValues& values) const {
  const Playing& current = playing_.back();
  return settled_.state == current.state && settled_.changes == values.Changes() &&
         current.played < settled_.due;
}

void LayerPlayback::Settle(const ParameterValues& values) {
  const Graph::State& current = *playing_.back().state;
  settled_.state = &current;
  settled_.changes = values.Changes();
  // The same order as in `ChooseState`, so that `due` covers just the transitions that it would
  // try.
  settled_.due = Due(layer_->transitions, values);
  // The state's own transitions are not looked at while a condition holds it.
  if (!layer_->Claimant(values.All()))
    settled_.due = std::min(settled_.due, Due(current.transitions, values));
}

float LayerPlayback::Due(std::span<const Graph::Transition> transitions,
                         const ParameterValues& values) const {
  // Infinity if none holds: the layer then rests until a parameter changes.
  float due = std::numeric_limits<float>::infinity();
  for (const Graph::Transition& transition : transitions) {
    if (!Stays(transition) && Graph::Holds(transition.when, values.All()))
      due = std::min(due, ExitTime(transition));
  }
  return due;
}

// The layer's own transitions come first, then a state claimed by its condition, then the
// transitions of the present state.
bool LayerPlayback::ChooseState(ParameterValues& values) {
  if (TryTransitions(layer_->transitions, values)) return true;
  const Graph::State& current = *playing_.back().state;
  if (const Graph::State* claimed = layer_->Claimant(values.All())) {
    if (claimed == &current) return false;
    Enter(*claimed, fresh_ ? 0 : claimed->fade);
    return true;
  }
  if (TryTransitions(current.transitions, values)) return true;
  // No state is claimed here. One with a condition falls back to the first state, over its own
  // fade; one without stays until a transition takes it away.
  if (current.when.empty() || &current == &layer_->states.front()) return false;
  Enter(layer_->states.front(), current.fade);
  return true;
}

// A trigger is used up and an `after` waits for `played` to grow again, so a transition with
// either may restart its state without doing so in every frame.
bool LayerPlayback::Stays(const Graph::Transition& transition) const {
  const auto is_trigger = [this](const Graph::Test& test) {
    return graph_->parameters[test.parameter].is_trigger;
  };
  return &layer_->states[transition.to] == playing_.back().state && !transition.after &&
         std::ranges::none_of(transition.when, is_trigger);
}

bool LayerPlayback::TryTransitions(std::span<const Graph::Transition> transitions, ParameterValues& values) {
  for (const Graph::Transition& transition : transitions) {
    if (Stays(transition) || playing_.back().played < ExitTime(transition) ||
        !Graph::Holds(transition.when, values.All()))
      continue;
    // Only the triggers of the transition taken are used up; those that others wait for stay set.
    // The first that holds, in the order given, wins.
    for (const Graph::Test& test : transition.when) {
      if (graph_->parameters[test.parameter].is_trigger) values.Set(test.parameter, 0);
    }
    Enter(layer_->states[transition.to], fresh_ ? 0 : transition.fade);
    return true;
  }
  return false;
}

void LayerPlayback::Enter(const Graph::State& state, float fade) {
  // A cut drops the old states and starts at full weight; a fade keeps them and starts at 0, so
  // the weights still add up to 1. `state` belongs to the layer, so clearing the list does not
  // touch it.
  if (fade <= 0) playing_.clear();
  fade_left_ = fade;
  playing_.push_back({&state, state.speed < 0 ? 1.f : 0.f, fade <= 0 ? 1.f : 0.f});
}

void LayerPlayback::Fade(float seconds) {
  if (!IsInTransition()) return;
  // The share of their weight that the old states keep. With 0.5 s left, a step of 0.1 s keeps
  // 0.8, and the next keeps 0.75 of that, 0.6 in all: a straight line. A remainder within the
  // tolerance counts as finished.
  const float kept = fade_left_ > seconds + 1e-5f ? 1 - seconds / fade_left_ : 0;
  fade_left_ -= seconds;
  for (Playing& playing : playing_) playing.weight *= kept;
  playing_.back().weight += 1 - kept;
  // The last entry is left out of the search, so `playing_` is not emptied even when the new state
  // weighs next to nothing.
  playing_.erase(std::remove_if(playing_.begin(), playing_.end() - 1,
                                [](const Playing& old) { return old.weight < 1e-4f; }),
                 playing_.end() - 1);
}

void LayerPlayback::Gather(Playing& playing, std::span<const float> values) const {
  const Vec2 point = playing.state->BlendPoint(values);
  if (playing.gathered_at && Same(point.x, playing.gathered_at->x) && Same(point.y, playing.gathered_at->y))
    return;
  GatherShares(*playing.state, point, playing.shares);
  playing.length = LengthOf(playing.shares);
  playing.gathered_at = point;
}

void LayerPlayback::Play(Playing& playing, float seconds, std::span<const float> values, Puppet& puppet,
                         std::vector<ClipSample>& samples) {
  const Graph::State& state = *playing.state;
  const float speed = state.speed_parameter ? values[*state.speed_parameter] : state.speed;
  Gather(playing, values);
  // In lengths: 0.5 s at speed 2 in a state 4 s long is a step of 0.25. It is negative in reverse,
  // while `played` grows either way.
  const float before = playing.progress, step = seconds * speed / playing.length;
  playing.progress += step;
  playing.played += std::abs(step);

  // Only the state being entered speaks, and of a blend only the leading clip.
  const AnimationClip* leading = nullptr;
  // Of equal shares the first leads, since a later one has to be greater.
  float leading_share = 0;
  for (const auto& [clip, share] : playing.shares) {
    samples.push_back({clip, playing.progress, share * playing.weight});
    if (share > leading_share) std::tie(leading, leading_share) = std::pair(clip, share);
  }
  // A layer of no weight need not read the clip at all.
  if (weight > 0 && &playing == &playing_.back() && leading && !leading->events.empty())
    puppet.Pass(*leading, before, playing.progress);
}

}  // namespace engine
