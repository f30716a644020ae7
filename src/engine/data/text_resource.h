#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text of content/text/<name>.json. Throws a `ContentError` if there is none.
std::string LoadTextResource(std::string_view name);

}  // namespace engine
