/*
 * Paints SVG files into separate PNG files, and turns a server's YAML description into the files
 * it serves: a version, pictures and JSON documents. PromoServerStep makes a fresh ServerFiles for
 * each source, and its Bake looks pictures up by name and encodes documents node by node. Pictures
 * served as files and pictures inside documents share one cache, filled with all the sprites of an
 * SVG file when the first of them is asked for.
 */
#include "tools/bake/promo/pictures.h"

#include <glib.h>

#include <map>
#include "engine/data/json.h"
#include "engine/data/yaml.h"
#include "engine/platform/files.h"
#include "tools/bake/art/svg_sprites.h"

namespace bake {

using namespace engine;

namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_free)>;

Node Base64(const void* bytes, size_t size) {
  return Node::Text(Owned<char>(g_base64_encode(static_cast<const guchar*>(bytes), size), g_free).get());
}

// The units are put in little-endian order whatever the host, and the terminating zero is not
// encoded. A character outside the basic plane takes two units, so four bytes.
Node Base64OfUtf16(const std::string& text) {
  glong length = 0;
  const Owned<gunichar2> units(g_utf8_to_utf16(text.c_str(), -1, nullptr, &length, nullptr), g_free);
  for (gunichar2& unit : std::span(units.get(), length)) unit = GUINT16_TO_LE(unit);
  return Base64(units.get(), length * sizeof(gunichar2));
}

/// Turns the description of the server into what it serves.
class ServerFiles {
 public:
  explicit ServerFiles(std::filesystem::path content) : content_(std::move(content)) {}

  std::vector<File> Bake(const File& source) {
    const Node server = ParseYaml(source.bytes, "content/" + source.path.string());
    server.AllowKeys({"version", "pictures", "documents"});
    const std::filesystem::path folder = source.path.parent_path();
    std::vector<File> files{{folder / "version", server.At("version").Scalar()}};
    for (const Node& picture : server.At("pictures").Entries())
      files.push_back({folder / picture.Key(), Png(picture)});
    for (const Node& document : server.At("documents").Entries()) {
      files.push_back({folder / document.Key(), WriteJson(Encoded(document))});
    }
    return files;
  }

 private:
  // The reference stays good while more pictures are painted, since a map does not move its
  // entries.
  const std::string& Png(const Node& name) {
    // The folder names the SVG file: `animals/cat` gives pictures/animals/cat.png, to be found in
    // pictures/animals.svg, where the sprite's name must be `animals/cat` in full.
    const std::filesystem::path png = "pictures/" + name.Scalar() + ".png", svg = png.parent_path() += ".svg";
    if (!painted_.contains(png) && Files::Exists(content_ / svg)) {
      for (File& file : BakePictures({svg, Files::Read(content_ / svg)}))
        painted_[file.path] = std::move(file.bytes);
    }
    if (!painted_.contains(png)) name.Fail("unknown picture '" + name.Scalar() + "'");
    return painted_.at(png);
  }

  Node Encoded(const Node& node) {
    // `Languages` becomes a JSON text of its own, wrapped in a map under the same key, and is
    // stored as one string.
    if (node.Key() == "Languages") {
      Node table = Node::Map();
      table.Set("Languages", node);
      return Base64OfUtf16(WriteJson(table));
    }
    if (node.Key().ends_with("Binary")) return Base64(Png(node).data(), Png(node).size());
    if (!node.IsMap() && !node.IsList()) return node;

    Node copy(node.GetKind());
    for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) {
      node.IsMap() ? copy.Set(child.Key(), Encoded(child)) : copy.Append(Encoded(child));
    }
    return copy;
  }

  std::filesystem::path content_;
  std::map<std::filesystem::path, std::string> painted_;
};

}  // namespace

std::vector<File> BakePictures(const File& svg) {
  std::vector<File> files;
  for (const auto& [sprite, pixels] : PaintSprites(svg))
    files.push_back({"pictures/" + sprite.name + ".png", pixels.EncodePng()});
  return files;
}

// The step holds a copy of the path, since it outlives this call.
Step PromoServerStep(const std::filesystem::path& content) {
  return {"promo_server",
          ".yaml",
          {"tools/bake/art", "tools/bake/promo", "content/pictures"},
          [content](const File& source) { return ServerFiles(content).Bake(source); }};
}

}  // namespace bake
