#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/puppet.h"

namespace engine {

/// Where one layer of one animator stands: the state it is in, and those that are still fading out.
class LayerPlayback {
 public:
  LayerPlayback(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer);

  /// Goes back to the first state.
  void Reset();
  /// Jumps to a state; without a progress, to its beginning unless it is there already.
  void Jump(size_t state, std::optional<float> progress);
  /// Takes a transition if one is due, which uses up its triggers, then plays on and mixes into `puppet`.
  void Advance(float seconds, std::span<float> values, Puppet& puppet);

  /// During a transition these tell of the state being left.
  const AnimatorGraph::State& State() const { return *playing_.front().state; }
  float Length(std::span<const float> values) const;
  bool IsInTransition() const { return playing_.size() > 1; }

  float weight;
  std::vector<Handle<SceneObject>> mask;

  /// One motion's part in its state.
  struct Share {
    const AnimationClip* clip;
    float share;
  };

 private:
  struct Playing {
    const AnimatorGraph::State* state;
    float progress;  ///< In lengths; it runs on past the end.
    float weight;
    float played = 0;  ///< Lengths played, in either direction.
  };

  void ChooseState(std::span<float> values);
  bool TryTransitions(std::span<const AnimatorGraph::Transition> transitions, std::span<float> values);
  void Enter(const AnimatorGraph::State& state, float fade);
  void Fade(float seconds);
  void Play(Playing& playing, float seconds, std::span<const float> values, Puppet& puppet);

  const AnimatorGraph* graph_;
  const AnimatorGraph::Layer* layer_;
  std::vector<Playing> playing_;  ///< The last is the one fading in.
  std::vector<ClipSample> samples_;
  std::vector<Share> shares_;  ///< Of the state being played; kept for its memory only.
  float fade_left_ = 0;
  bool fresh_ = true;  ///< Nothing has been shown since the reset, so there is nothing to fade from.
};

}  // namespace engine
