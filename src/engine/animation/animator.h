#pragma once

#include "engine/animation/layer_playback.h"
#include "engine/animation/puppeteer.h"

namespace engine {

/// Poses its object and the descendants from a graph of states that code steers through named parameters.
/// Deactivating the object resets the states, the parameters and the layer weights. An unknown name is logged
/// as an error.
class Animator : public Puppeteer {
 public:
  DECLARE_TYPE(Animator, Puppeteer);

  float speed = 1;

  bool HasParameter(std::string_view name) const { return graph_ && graph_->FindParameter(name); }
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Jumps to the start of a state in the first layer that has it, unless that layer is in the state already.
  void Play(const std::string& state);
  /// Jumps to a state, `progress` lengths into it.
  void PlayAt(std::string_view state, int layer, float progress);
  /// Jumps to the start of the layer's first state.
  void Rewind(int layer) { layers_.at(layer).Jump(0, 0.f); }

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  float LayerWeight(int layer) const { return layers_.at(layer).weight; }
  void SetLayerWeight(int layer, float weight) { layers_.at(layer).weight = Clamp01(weight); }

  // During a transition, the current state is the one being left.
  const std::string& CurrentState(int layer = 0) const { return layers_.at(layer).State().name; }
  float CurrentStateLength(int layer = 0) const { return layers_.at(layer).Length(values_.All()); }
  bool IsInTransition(int layer = 0) const { return layers_.at(layer).IsInTransition(); }

  void Advance(float seconds) override;

 protected:
  void OnLoaded() override;
  void OnObjectDeactivated() override { Reset(); }

 private:
  void Reset();
  /// The objects under which a layer may move things.
  std::vector<Handle<SceneObject>> LocateMask(const AnimatorGraph::Layer& layer);
  std::optional<size_t> ParameterIndex(std::string_view name) const;

  std::shared_ptr<const AnimatorGraph> graph_;
  ParameterValues values_;
  std::vector<LayerPlayback> layers_;
  std::vector<ClipSample> samples_;  ///< Lent to each layer in turn; kept for its memory only.
};

}  // namespace engine
