#pragma once

#include <string_view>

#include "engine/data/node.h"

namespace engine {

/// An object's description with every template in it spelt out and every override applied.
Node ExpandObject(const Node& description);

/// The expanded description of a template, with its `name`; null if there is no such template. It stays
/// until the outermost `ExpansionScope` ends.
const Node* FindExpandedTemplate(std::string_view name);

/// A load, over which each template is expanded once however often it is named. When the outermost ends,
/// the expansions go: a load hardly names a template that the one before it expanded, and those of a whole
/// game held 4.5 MiB.
class ExpansionScope {
 public:
  ExpansionScope();
  ~ExpansionScope();
  ExpansionScope(const ExpansionScope&) = delete;
  ExpansionScope& operator=(const ExpansionScope&) = delete;
};

/// Keys that start with a capital are components.
bool IsComponentKey(std::string_view key);
/// A key less the "#..." that tells it from its equals.
std::string_view NameInKey(std::string_view key);

}  // namespace engine
