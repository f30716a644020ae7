#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"

namespace engine {

namespace detail {
template <class T>
struct DocumentAssets {
  std::map<std::string, std::shared_ptr<T>> by_path;
};
}  // namespace detail

/// The asset that `read` makes of the document at `path`, made once, after which the document is let go. Null
/// if there is no such document.
template <class T, class Read>
std::shared_ptr<T> LoadDocumentAsset(const std::string& path, const Read& read) {
  std::shared_ptr<T>& asset = AppWide<detail::DocumentAssets<T>>().by_path[path];
  if (const Node* document = asset ? nullptr : Resources::FindDocument(path)) {
    asset = read(*document);
    Resources::Forget(path);
  }
  return asset;
}

}  // namespace engine
