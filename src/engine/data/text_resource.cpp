/*
 * Fetches the raw, unparsed text through `Resources::ReadFile`, so mounted folders come first, and
 * turns a missing file into an exception.
 */
#include "engine/data/text_resource.h"

#include <fmt/format.h>

#include "engine/data/resources.h"

namespace engine {

std::string LoadTextResource(std::string_view name) {
  std::optional<std::string> text = Resources::ReadFile(fmt::format("text/{}.json", name));
  if (!text) throw ContentError(fmt::format("there is no text resource \"{}\"", name));
  return std::move(*text);
}

}  // namespace engine
