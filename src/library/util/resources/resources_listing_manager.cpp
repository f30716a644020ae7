/*
 * Keeps a map from file name to sub-folder. In use, `Load` fills it from the saved JSON document
 * and `GetPath` answers from it; in authoring, `BuildList` fills it from a folder tree and `Save`
 * writes it out. The bare name is the key, so files of the same name in different folders share
 * one entry.
 */
#include "library/util/resources/resources_listing_manager.h"

#include <fnmatch.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "library/util/resources/utils.h"

namespace library {

namespace fs = std::filesystem;

DEFINE_TYPE(ResourcesListingManagerSaveEntity) {
  FIELD(Name);
  FIELD(Path);
}

DEFINE_TYPE(ResourcesListingManagerSaveData) {
  FIELD(Values);
}

std::string ResourcesListing::GetPath(const std::string& key) const {
  return m_Files.contains(key) ? m_Files.at(key) : "";
}

void ResourcesListing::Load() {
  // `LoadResource` adds the extension itself, so it is removed here: "icons" and "list.json" give
  // "icons/list".
  const Node document = Utils::LoadResource((fs::path(m_SavePath) / m_FileName).replace_extension());
  const auto data = ReadDocument<ResourcesListingManagerSaveData>(document, Strictness::Lenient);
  // Cleared only after the document has been read, so a throw above leaves the former entries in
  // place.
  m_Files.clear();
  for (const auto& entity : data.Values) m_Files[entity.Name] = entity.Path;
}

void ResourcesListing::BuildList(const fs::path& path, const std::string& pattern) {
  m_Files.clear();
  FillSetReqursive(path, "", pattern);
}

void ResourcesListing::FillSetReqursive(const fs::path& root, const fs::path& folder,
                                        const std::string& pattern) {
  // Sorted, so that the same tree gives the same file on any machine.
  const std::set<fs::directory_entry> entries(fs::directory_iterator(root / folder), {});
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename();
    // The listing may lie in the tree it describes, so its own file is left out. `fnmatch` returns
    // 0 for a match.
    const bool wanted = name != m_FileName && fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    if (wanted && entry.is_regular_file()) m_Files[name] = folder;
  }
  // Sub-folders come after the files of this folder, so for a repeated name the deeper file
  // replaces the entry made here.
  for (const auto& entry : entries) {
    if (entry.is_directory()) FillSetReqursive(root, folder / entry.path().filename(), pattern);
  }
}

void ResourcesListing::Save() const {
  ResourcesListingManagerSaveData data;
  for (const auto& [name, path] : m_Files) data.Values.push_back({name, path});
  const fs::path content = Settings::Get<std::string>("authoring.content_folder", "content");
  // `m_SavePath` has to be relative, because an absolute right-hand side of `/` would replace the
  // content folder.
  Files::Write(content / m_SavePath / m_FileName, ToJson(data, {.ascii_only = true}));
}

}  // namespace library
