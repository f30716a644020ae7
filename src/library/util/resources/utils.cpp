/*
 * Prefers a ".json" file at the path, and asks `Resources::Document` when there is none.
 */
#include "library/util/resources/utils.h"

#include "engine/data/resources.h"

namespace library {

Node Utils::LoadResource(const std::string& path) {
  const auto json = Resources::ReadFile(path + ".json");
  return json ? ParseJson(*json) : Resources::Document(path);
}

}  // namespace library
