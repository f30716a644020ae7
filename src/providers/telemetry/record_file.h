#pragma once

#include <filesystem>
#include <string>
#include "engine/data/node.h"
#include "providers/providers.h"

namespace providers {

/// `text` with whatever follows the name of an account key, as in `"appKey": "x"` or `appKey=x`, masked. It
/// needs no well-formed document, and sees through the escapes of a document within a string.
std::string MaskKeys(std::string text);

/// The file records/<name>.jsonl in the data folder: one JSON object to a line, with the time, and with
/// account keys masked. A full file becomes <name>.old.jsonl, so two are kept at most. The setting
/// "records.<name>" turns it off.
class RecordFile {
 public:
  explicit RecordFile(const std::string& name);

  /// Trouble with the disk is worth one warning, and never reaches the caller.
  void Append(Node record);

 private:
  void MakeRoomFor(size_t bytes) const;

  std::filesystem::path path_;
  size_t max_bytes_;
  bool enabled_;
};

}  // namespace providers
