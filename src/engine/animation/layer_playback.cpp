#include "engine/animation/layer_playback.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;

bool Holds(const Graph::Condition& condition, std::span<const float> values) {
  return std::ranges::all_of(condition, [values](const Graph::Test& test) { return test.Holds(values); });
}

/// Calls `visit(clip, share)` for the motions of a state that show.
template <class Visit>
void ForEachShare(const Graph::State& state, std::span<const float> values, const Visit& visit) {
  float total = 0;
  for (const Graph::Motion& motion : state.motions) total += state.Influence(motion, values);
  for (const Graph::Motion& motion : state.motions) {
    if (const float influence = state.Influence(motion, values); influence > 0)
      visit(*motion.clip, influence / total);
  }
}

/// A still pose counts as one second long, so that exit times mean something for it.
float LengthOf(const Graph::State& state, std::span<const float> values) {
  float length = 0;
  ForEachShare(state, values, [&](const AnimationClip& clip, float share) {
    length += share * (clip.length > 0 ? clip.length : 1);
  });
  return length > 0 ? length : 1;
}

}  // namespace

LayerPlayback::LayerPlayback(const Graph& graph, const Graph::Layer& layer) : graph_(&graph), layer_(&layer) {
  Reset();
}

void LayerPlayback::Reset() {
  weight = layer_->weight;
  fresh_ = true;
  Enter(layer_->states.front(), 0);
}

void LayerPlayback::Jump(size_t state, std::optional<float> progress) {
  if (!progress && playing_.back().state == &layer_->states[state]) return;
  Enter(layer_->states[state], 0);
  if (progress) playing_.back().progress = *progress;
}

float LayerPlayback::Length(std::span<const float> values) const {
  return LengthOf(State(), values);
}

void LayerPlayback::Advance(float seconds, std::span<float> values, Puppet& puppet) {
  ChooseState(values);
  fresh_ = false;
  Fade(seconds);
  samples_.clear();
  for (Playing& playing : playing_) Play(playing, seconds, values, puppet);
  puppet.Mix(samples_, {weight, layer_->additive, mask});
}

void LayerPlayback::ChooseState(std::span<float> values) {
  if (TryTransitions(layer_->transitions, values)) return;
  const Graph::State& current = *playing_.back().state;
  const auto claimed = std::ranges::find_if(layer_->states, [values](const Graph::State& state) {
    return !state.when.empty() && Holds(state.when, values);
  });

  if (claimed != layer_->states.end()) {
    if (&*claimed != &current) Enter(*claimed, fresh_ ? 0 : claimed->fade);
  } else if (!TryTransitions(current.transitions, values) && !current.when.empty() &&
             &current != &layer_->states.front()) {
    Enter(layer_->states.front(), current.fade);
  }
}

bool LayerPlayback::TryTransitions(std::span<const Graph::Transition> transitions, std::span<float> values) {
  const auto is_trigger = [this](const Graph::Test& test) {
    return graph_->parameters[test.parameter].is_trigger;
  };
  for (const Graph::Transition& transition : transitions) {
    const Graph::State& next = layer_->states[transition.to];
    // A condition that merely goes on holding must not restart its state every frame.
    const bool stays = &next == playing_.back().state && !transition.after &&
                       std::ranges::none_of(transition.when, is_trigger);
    if (stays || playing_.back().played < transition.after.value_or(0) * AnimationClip::kEnd ||
        !Holds(transition.when, values))
      continue;
    for (const Graph::Test& test : transition.when) {
      if (is_trigger(test)) values[test.parameter] = 0;
    }
    Enter(next, fresh_ ? 0 : transition.fade);
    return true;
  }
  return false;
}

void LayerPlayback::Enter(const Graph::State& state, float fade) {
  if (fade <= 0) playing_.clear();
  fade_left_ = fade;
  playing_.push_back({&state, state.speed < 0 ? 1.f : 0.f, fade <= 0 ? 1.f : 0.f});
}

void LayerPlayback::Fade(float seconds) {
  if (!IsInTransition()) return;
  const float kept = fade_left_ > seconds + 1e-5f ? 1 - seconds / fade_left_ : 0;
  fade_left_ -= seconds;
  for (Playing& playing : playing_) playing.weight *= kept;
  playing_.back().weight += 1 - kept;
  playing_.erase(std::remove_if(playing_.begin(), playing_.end() - 1,
                                [](const Playing& old) { return old.weight < 1e-4f; }),
                 playing_.end() - 1);
}

void LayerPlayback::Play(Playing& playing, float seconds, std::span<const float> values, Puppet& puppet) {
  const Graph::State& state = *playing.state;
  const float speed = state.speed_parameter ? values[*state.speed_parameter] : state.speed;
  const float before = playing.progress, step = seconds * speed / LengthOf(state, values);
  playing.progress += step;
  playing.played += std::abs(step);

  // Only the state being entered speaks, and of a blend only the leading clip.
  const AnimationClip* leading = nullptr;
  float leading_share = 0;
  ForEachShare(state, values, [&](const AnimationClip& clip, float share) {
    samples_.push_back({&clip, playing.progress, share * playing.weight});
    if (share > leading_share) std::tie(leading, leading_share) = std::pair(&clip, share);
  });
  if (leading && weight > 0 && &playing == &playing_.back()) puppet.Pass(*leading, before, playing.progress);
}

}  // namespace engine
