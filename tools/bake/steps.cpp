/*
 * Lists the steps that bake the content, in the order they are tried, and supplies the two plain
 * ones: packing a YAML document into a node file and copying a file as it is.
 */
#include "engine/data/packed_node.h"
#include "engine/data/yaml.h"
#include "tools/bake/art/atlas_step.h"
#include "tools/bake/art/sprite_uses.h"
#include "tools/bake/promo/pictures.h"
#include "tools/bake/sound/sound_step.h"
#include "tools/bake/step.h"

namespace bake {
namespace {

std::vector<File> PackDocument(const File& source) {
  return {{std::filesystem::path(source.path).replace_extension(engine::kPackedNodeExtension),
           engine::PackNode(engine::ParseYaml(source.bytes, "content/" + source.path.string()))}};
}

std::vector<File> Copy(const File& source) {
  return {source};
}

}  // namespace

std::vector<Step> AllSteps(const std::filesystem::path& content) {
  // Order matters: the last step matches every file, so a step placed after it would get none, and
  // "art" must claim its drawings before it.
  return {
      {"art",
       ".svg",
       {"tools/bake/art", "src/engine/render/atlas_format.h", "src/engine/render/sprite.h"},
       BakeSprites,
       JoinAtlas,
       kSpriteUsers},
      {"pictures", ".svg", {"tools/bake/art", "tools/bake/promo"}, BakePictures},
      PromoServerStep(content),
      SoundStep(content),
      {"", ".yaml", {"src/engine/data/yaml.cpp", "src/engine/data/packed_node.cpp"}, PackDocument},
      {"", "", {}, Copy},
  };
}

}  // namespace bake
