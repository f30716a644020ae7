#include "tools/bake/art/atlas_step.h"
#include "tools/bake/sound/sound_step.h"
#include "tools/bake/step.h"

namespace bake {
namespace {

std::vector<File> Copy(const File& source) {
  return {source};
}

}  // namespace

std::vector<Step> AllSteps(const std::filesystem::path& content) {
  return {
      {"art", ".svg", {"tools/bake/art", "src/engine/render/atlas_format.h"}, BakeSprites, JoinAtlas},
      SoundStep(content),
      {"", "", {}, Copy},
  };
}

}  // namespace bake
