/*
 * Finds content files across a list of root folders and keeps parsed documents in memory. The
 * functions share one Store: FindDocument answers from its documents first, then tries the roots
 * in order and keeps what it reads, so a path is not read again until Forget drops it. AddDocument
 * puts in documents that have no file, while Locate and ReadFile bypass the kept documents and go
 * to the disk each time.
 */
#include "engine/data/resources.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/base/app_wide.h"
#include "engine/data/packed_node.h"
#include "engine/data/yaml.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYamlExtension = ".yaml";

/// Beside the program in a build folder; under share/ once installed.
fs::path ShippedContent() {
  const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = program_folder / "content";
  // For a program at /usr/bin/game the second choice lies below /usr/share.
  return fs::exists(beside) ? beside : program_folder.parent_path() / "share/buttercup-hospital/content";
}

struct Store {
  std::vector<fs::path> roots{ShippedContent()};
  /// Those read from files, and those supplied, which are never forgotten since no file holds them.
  std::map<std::string, Node, std::less<>> documents;
  std::set<std::string, std::less<>> supplied;
};

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // A missing file ends here, which lets ReadDocument go on to the next candidate.
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::optional<Node> ReadDocument(std::string_view path) {
  for (const fs::path& root : AppWide<Store>().roots) {
    // The += extends the file name, so ward/bed becomes ward/bed.node. The baked form wins over
    // YAML within one root, but an earlier root wins over both forms in a later one.
    if (const auto bytes = ReadWhole((root / path) += kPackedNodeExtension)) return UnpackNode(*bytes);
    const fs::path yaml = (root / path) += kYamlExtension;
    if (const auto text = ReadWhole(yaml)) return ParseYaml(*text, yaml.string());
  }
  return std::nullopt;
}

}  // namespace

void Mount(fs::path folder) {
  auto& roots = AppWide<Store>().roots;
  // The latest mount goes in front and so hides files of the same path in older roots.
  roots.insert(roots.begin(), std::move(folder));
}

void AddDocument(std::string path, std::string_view yaml) {
  // Parsing comes first, so a malformed document throws before the store changes.
  Node document = ParseYaml(yaml, path + std::string(kYamlExtension));
  Store& store = AppWide<Store>();
  store.supplied.insert(path);
  store.documents[std::move(path)] = std::move(document);
}

void Forget(std::string_view path) {
  Store& store = AppWide<Store>();
  const auto known = store.documents.find(path);
  if (known != store.documents.end() && !store.supplied.contains(path)) store.documents.erase(known);
}

std::optional<fs::path> Locate(std::string_view path) {
  for (const fs::path& root : AppWide<Store>().roots) {
    if (std::error_code error; fs::is_regular_file(root / path, error)) return root / path;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view path) {
  const auto file = Locate(path);
  return file ? ReadWhole(*file) : std::nullopt;
}

const Node* FindDocument(std::string_view path) {
  auto& documents = AppWide<Store>().documents;
  if (const auto known = documents.find(path); known != documents.end()) return &known->second;
  std::optional<Node> document = ReadDocument(path);
  // A miss is not kept, so a file that appears later is found. Map elements stay put, so the
  // returned pointer holds while other documents are added, until Forget erases this one.
  return document ? &documents.emplace(path, std::move(*document)).first->second : nullptr;
}

const Node& Document(std::string_view path) {
  const Node* document = FindDocument(path);
  if (!document) throw ContentError(fmt::format("there is no document '{}'", path));
  return *document;
}

std::vector<std::string> ListFiles(std::string_view folder) {
  std::set<std::string> names;
  for (const fs::path& root : AppWide<Store>().roots) {
    std::error_code missing;
    // With the error code, a root that lacks the folder yields an empty range instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root / folder));
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ListDocuments(std::string_view folder) {
  std::set<std::string> names;
  for (const std::string& file : ListFiles(folder)) {
    if (file.ends_with(kPackedNodeExtension) || file.ends_with(kYamlExtension)) {
      // bed.node and bed.yaml both become bed, which the set lists once.
      names.insert(file.substr(0, file.rfind('.')));
    }
  }
  // The slash keeps the folder ward from matching ward2/bed.
  const std::string prefix = fmt::format("{}/", folder);
  for (const auto& [path, document] : AppWide<Store>().documents) {
    if (path.starts_with(prefix)) names.insert(path.substr(prefix.size()));
  }
  return {names.begin(), names.end()};
}

}  // namespace engine::Resources
