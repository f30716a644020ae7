#pragma once

#include <filesystem>

#include "engine/base/ordered_map.h"
#include "library/util/instance_behaviour.h"

namespace library {

/// One line of a saved listing.
struct ResourcesListingManagerSaveEntity {
  DECLARE_TYPE(ResourcesListingManagerSaveEntity);

  std::string Name;  ///< With its extension.
  std::string Path;  ///< Its folder below the root; empty for the root itself.
};

/// A saved listing.
struct ResourcesListingManagerSaveData {
  DECLARE_TYPE(ResourcesListingManagerSaveData);

  std::vector<ResourcesListingManagerSaveEntity> Values;
};

/// Knows the sub-folder of each file of a folder tree, from a JSON file in the content.
class ResourcesListing {
 protected:
  ResourcesListing(std::string path, std::string file_name)
      : m_SavePath(std::move(path)), m_FileName(std::move(file_name)) {}

  /// Empty for a file in the root, and for one that is not listed.
  std::string GetPath(const std::string& key) const;
  /// Throws if the listing is missing or malformed.
  void Load();

  // For authoring

  /// Lists the files below `path` whose names match a pattern such as "*.svg".
  void BuildList(const std::filesystem::path& path, const std::string& pattern);
  /// Writes the listing below the folder in the setting "authoring.content_folder".
  void Save() const;

 private:
  void FillSetReqursive(const std::filesystem::path& root, const std::filesystem::path& folder,
                        const std::string& pattern);

  std::string m_SavePath, m_FileName;
  OrderedMap<std::string, std::string> m_Files;
};

/// Base of a service that has such a listing from its creation on.
template <class T>
class ResourcesListingManagerBase : public InstanceBehaviour<T>, protected ResourcesListing {
 public:
  void OnCreate() override {
    InstanceBehaviour<T>::OnCreate();
    Load();
  }
  /// An override calls `BuildList` with its root and pattern.
  virtual void BuildListing() {}

 protected:
  ResourcesListingManagerBase(std::string path, std::string file_name)
      : ResourcesListing(std::move(path), std::move(file_name)) {}
};

}  // namespace library
