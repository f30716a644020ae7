#pragma once

#include <string>
#include <string_view>

#include "engine/data/node.h"

namespace engine {

/// The extension of a baked document, which takes the place of ".yaml".
inline constexpr std::string_view kPackedNodeExtension = ".node";

/// A parsed document in a form that loads many times faster than YAML. It keeps the file's name and the
/// lines.
std::string PackNode(const Node& document);
/// Throws a `ContentError` for damaged bytes.
Node UnpackNode(std::string_view bytes);

}  // namespace engine
