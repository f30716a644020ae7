#pragma once

#include "engine/animation/parameter_values.h"
#include "engine/animation/puppet.h"

namespace engine {

/// Where one layer of one animator stands: the state it is in, and those that are still fading out.
class LayerPlayback {
 public:
  /// With a mask, only those objects and their descendants move.
  LayerPlayback(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer,
                std::vector<Handle<SceneObject>> mask);

  /// Goes back to the first state.
  void Reset();
  /// Jumps to a state; without a progress, to its beginning unless it is there already.
  void Jump(size_t state, std::optional<float> progress);
  /// Takes a transition if one is due, which uses up its triggers, then plays on and mixes into `puppet`.
  /// `samples` is room to work in.
  void Advance(float seconds, ParameterValues& values, Puppet& puppet, std::vector<ClipSample>& samples);

  /// During a transition these tell of the state being left.
  const AnimatorGraph::State& State() const { return *playing_.front().state; }
  float Length(std::span<const float> values) const;
  bool IsInTransition() const { return playing_.size() > 1; }

  float weight;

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
    /// The motions that show and the length that they make, worked out again only when the blend point
    /// moves.
    std::optional<Vec2> gathered_at;
    std::vector<Share> shares;
    float length = 1;
  };

  /// What the last search for a way out of a state found. While the layer is in that state and the
  /// parameters have not changed, nothing can happen before `due` lengths of it have played, since a
  /// transition that held then waits only for its exit time, and one that did not hold still does not.
  struct Settled {
    const AnimatorGraph::State* state = nullptr;
    uint64_t changes = 0;
    float due = 0;
  };

  bool IsSettled(const ParameterValues& values) const;
  void Settle(const ParameterValues& values);
  /// The least exit time among the transitions that hold.
  float Due(std::span<const AnimatorGraph::Transition> transitions, const ParameterValues& values) const;
  /// Whether it entered a state.
  bool ChooseState(ParameterValues& values);
  bool TryTransitions(std::span<const AnimatorGraph::Transition> transitions, ParameterValues& values);
  /// Whether the transition would only restart the present state, which a condition that goes on holding
  /// must not do.
  bool Stays(const AnimatorGraph::Transition& transition) const;
  void Enter(const AnimatorGraph::State& state, float fade);
  void Fade(float seconds);
  void Gather(Playing& playing, std::span<const float> values) const;
  void Play(Playing& playing, float seconds, std::span<const float> values, Puppet& puppet,
            std::vector<ClipSample>& samples);

  // What a layer at rest reads in every frame comes first, to share as few cache lines as may be.
  bool fresh_ = true;  ///< Nothing has been shown since the reset, so there is nothing to fade from.
  float fade_left_ = 0;
  Settled settled_;
  std::vector<Playing> playing_;  ///< The last is the one fading in.
  const AnimatorGraph::Layer* layer_;
  std::vector<Handle<SceneObject>> mask_;
  const AnimatorGraph* graph_;
};

}  // namespace engine
