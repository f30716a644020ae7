/*
 * Reads the layer rules once, at construction; without the document the masks keep their defaults.
 */
#include "engine/physics/layer_rules.h"

#include "engine/data/codec.h"
#include "engine/data/resources.h"

namespace engine {

LayerRules::LayerRules() {
  const Node* rules = Resources::FindDocument("config/physics");
  if (!rules) return;
  rules->AllowKeys({"unpickable", "no_contact"});
  unpickable_ = rules->Get("unpickable", LayerMask());
  const Node no_contact = rules->Get("no_contact", Node());
  for (const Node& entry : no_contact.Entries()) {
    // ReadLayer takes a node, so the key is wrapped in one. Naming a pair under either layer is
    // enough, as CanTouch looks both ways.
    apart_[ReadLayer(Node(Node::Kind::Plain, entry.Key(), entry.Place()))] = entry.As<LayerMask>();
  }
}

}  // namespace engine
