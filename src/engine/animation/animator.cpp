/*
 * Plays a graph by giving one LayerPlayback to each of its layers, with one set of parameter
 * values, one puppet and one sample buffer shared between them. Loading builds the layers, resets
 * them and binds the clips before it fits the puppet. From then on callers set parameters or jump
 * to states by name, and Advance runs the layers in graph order before it applies the puppet once.
 */
#include "engine/animation/animator.h"

namespace engine {

DEFINE_TYPE(Animator) {
  FIELD(graph_);
  FIELD(speed);
  OPERATION(Play);
  OPERATION(SetTrigger);
}

void Animator::OnLoaded() {
  if (!graph_) return;
  for (const AnimatorGraph::Layer& layer : graph_->layers)
    layers_.emplace_back(*graph_, layer, LocateMask(layer));
  Reset();
  for (const AnimatorGraph::Layer& layer : graph_->layers) {
    for (const AnimatorGraph::State& state : layer.states) {
      for (const AnimatorGraph::Motion& motion : state.motions) puppet_.Bind(Owner(), motion.clip);
    }
  }
  puppet_.Fit();
}

std::vector<Handle<SceneObject>> Animator::LocateMask(const AnimatorGraph::Layer& layer) {
  std::vector<Handle<SceneObject>> mask;
  mask.reserve(layer.mask.size());
  for (const Node& path : layer.mask) mask.emplace_back(Puppet::Locate(Owner(), path.Scalar(), path));
  return mask;
}

void Animator::Reset() {
  if (!graph_) return;
  values_.Reset(graph_->parameters);
  for (LayerPlayback& layer : layers_) layer.Reset();
}

std::optional<size_t> Animator::ParameterIndex(std::string_view name) const {
  const auto index = graph_ ? graph_->FindParameter(name) : std::nullopt;
  if (!index) LogError(fmt::format("The animator of '{}' has no parameter '{}'", Name(), name));
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = ParameterIndex(name)) values_.Set(*index, value);
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = ParameterIndex(name);
  // An unknown name reads as 0, so GetBool gives false for it.
  return index ? values_[*index] : 0;
}

void Animator::Play(const std::string& state) {
  for (size_t i = 0; i < layers_.size(); ++i) {
    // OnLoaded adds one playback per graph layer in the same order, so `i` fits both lists.
    if (const auto index = graph_->layers[i].FindState(state)) return layers_[i].Jump(*index, std::nullopt);
  }
  LogError(fmt::format("The animator of '{}' has no state '{}'", Name(), state));
}

void Animator::PlayAt(std::string_view state, int layer, float progress) {
  // `at` throws for a layer out of range, a negative one included, before the unchecked
  // `graph_->layers[layer]` is reached.
  LayerPlayback& playback = layers_.at(layer);
  if (const auto index = graph_->layers[layer].FindState(state)) return playback.Jump(*index, progress);
  LogError(fmt::format("The animator of '{}' has no state '{}' in layer {}", Name(), state, layer));
}

void Animator::Advance(float seconds) {
  for (LayerPlayback& layer : layers_) layer.Advance(seconds * speed, values_, puppet_, samples_);
  puppet_.Apply();
  if (!Owner().HearsAnimationMove()) return;
  // Comes after Apply, so components hear of the move once the layers' work has been applied.
  Owner().NotifyComponents([](Component& component) {
    if (component.IsActiveAndEnabled()) component.OnAnimationMove();
  });
}

}  // namespace engine
