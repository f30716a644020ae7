#pragma once

#include <string_view>

#include "engine/data/node.h"

namespace engine {

/// An object's description with every template in it spelt out and every override applied.
Node ExpandObject(const Node& description);

/// The expanded description of a template, with its `name`; null if there is no such template.
const Node* FindExpandedTemplate(std::string_view name);

/// Keys that start with a capital are components.
bool IsComponentKey(std::string_view key);
/// A key less the "#..." that tells it from its equals.
std::string_view NameInKey(std::string_view key);

}  // namespace engine
