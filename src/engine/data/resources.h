#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/node.h"

/// The baked content that ships with the program. Paths are relative to its root, as in
/// "templates/things/apple".
namespace engine::Resources {

/// Looks in `folder` ahead of the shipped content. Its documents may be plain YAML.
void Mount(std::filesystem::path folder);
/// Supplies a document as YAML text, ahead of any file.
void AddDocument(std::string path, std::string_view yaml);

/// Where a file lies; `path` has its extension.
std::optional<std::filesystem::path> Locate(std::string_view path);
/// A file's bytes; `path` has its extension.
std::optional<std::string> ReadFile(std::string_view path);

/// A document, by its path without extension. Null if there is none.
const Node* FindDocument(std::string_view path);
/// Throws a `ContentError` if there is none.
const Node& Document(std::string_view path);
/// Lets go of a document read from a file, once what was made of it is kept instead: the next `FindDocument`
/// reads it again, and pointers to it turn stale. A supplied document stays.
void Forget(std::string_view path);

/// Every file at any depth below `folder`, relative to it and with its extension, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
/// Every document at any depth below `folder`, relative to it and without extension, sorted.
std::vector<std::string> ListDocuments(std::string_view folder);

}  // namespace engine::Resources
