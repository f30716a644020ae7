#include "engine/animation/animator_graph.h"
#include "engine/data/resources.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

const Node& AnimationDocument(std::string_view name) {
  return Resources::Document(fmt::format("animation/{}", name));
}

bool IsGraph(const Node& document) {
  return document.Find("layers") || document.Find("states") || document.Find("states_from");
}

/// Whether some graph takes states from the folder that this document lies in.
bool AddsStates(std::string_view name) {
  const auto takes_it = [name](const Node& layer) {
    const Node* folder = layer.Find("states_from");
    return folder && name.starts_with(folder->Scalar() + "/");
  };
  return std::ranges::any_of(Resources::ListDocuments("animation"), [&](const std::string& other) {
    const Node& document = AnimationDocument(other);
    const Node* layers = document.Find("layers");
    return layers ? std::ranges::any_of(layers->Items(), takes_it) : takes_it(document);
  });
}

/// Reads a graph or a clip whether or not any object plays it. Added states are read with their graph.
void CheckAnimation(std::string_view name) {
  if (IsGraph(AnimationDocument(name))) {
    AnimatorGraph::Load(name);
  } else if (!AddsStates(name)) {
    AnimationClip::Load(name);
  }
}

const Rows<DocumentCheck> kChecks{{"animation", CheckAnimation}};

}  // namespace
}  // namespace playtest
