#include "tools/bake/art/atlas_step.h"
#include "tools/bake/step.h"

namespace bake {
namespace {

std::vector<File> Copy(const File& source) {
  return {source};
}

}  // namespace

std::vector<Step> AllSteps() {
  return {
      {"art", ".svg", {"tools/bake/art", "src/engine/render/atlas_format.h"}, BakeSprites, JoinAtlas},
      {"", "", {}, Copy},
  };
}

}  // namespace bake
