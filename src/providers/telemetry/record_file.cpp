/*
 * Appends records as lines of JSON to a file of limited size. Each record gets its time, is copied
 * with the account keys masked, and is turned into a line; then room is made and the line is
 * written. Masking works on the names of members and also inside texts, where a whole document may
 * be embedded. The first failed write switches the object off for the rest of its life.
 */
#include "providers/telemetry/record_file.h"

#include <fmt/chrono.h>
#include <fstream>
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace providers {
namespace {

constexpr std::array<std::string_view, 4> kKeyNames{"appKey", "securityToken", "apiKey", "apiSecret"};
constexpr size_t kNone = std::string::npos;

/// The end of a value that was opened by `quote`, which is a quotation mark with its escapes.
size_t ClosingQuote(const std::string& text, size_t start, const std::string& quote) {
  // A quote with one more backslash before it belongs to the value, so the search goes on. Without
  // a closing quote the value runs to the end of the text.
  size_t end = text.find(quote, start);
  while (end != kNone && end > start && text[end - 1] == '\\') end = text.find(quote, end + quote.size());
  return std::min(end, text.size());
}

void MaskValueAfter(std::string& text, size_t name_end) {
  // Skips the quote that may close the name. If no ':' or '=' follows, as in "appKey is missing",
  // the text stays as it is.
  const size_t sign = text.find_first_not_of("\\\" ", name_end);
  if (sign == kNone || (text[sign] != ':' && text[sign] != '=')) return;
  size_t start = text.find_first_not_of(' ', sign + 1);
  const size_t mark = text.find_first_not_of('\\', start);
  if (mark == kNone) return;

  // This end holds for a bare value: appKey=x&b=1 becomes appKey=***&b=1. If no such character
  // follows, the rest of the text is replaced.
  size_t end = text.find_first_of("\\\",&} ", start);
  if (text[mark] == '"') {
    // The opening quote is passed with its backslashes, so that a value opened by \" ends at the
    // next \" of the same depth. The quotes themselves stay in place.
    end = ClosingQuote(text, mark + 1, text.substr(start, mark + 1 - start));
    start = mark + 1;
  }
  text.replace(start, end - start, "***");
}

Node MaskedTexts(const Node& node) {
  // Under such a name the whole value goes, whatever its kind, even a nested map.
  if (std::ranges::count(kKeyNames, node.Key())) return Node::Text("***");
  if (node.GetKind() == Node::Kind::Text) return Node::Text(MaskKeys(node.Scalar()));
  if (!node.IsMap()) return node;
  Node copy = Node::Map();
  for (const Node& member : node.Entries()) copy.Set(member.Key(), MaskedTexts(member));
  return copy;
}

std::string TimeText() {
  return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(Calendar::Now())));
}

}  // namespace

std::string MaskKeys(std::string text) {
  for (const std::string_view name : kKeyNames) {
    // A replacement changes the text only behind `at`, so the search can go on from there.
    for (size_t at = text.find(name); at != kNone; at = text.find(name, at + 1))
      MaskValueAfter(text, at + name.size());
  }
  return text;
}

RecordFile::RecordFile(const std::string& name)
    : path_(Files::PersistentFolder() / "records" / (name + ".jsonl")),
      max_bytes_(Settings::Get<unsigned>("records.max_bytes")),
      enabled_(Settings::Get<bool>("records." + name)) {}

void RecordFile::Append(Node record) {
  if (!enabled_) return;
  record.Set("time", Node::Text(TimeText()));
  std::string line = WriteJson(MaskedTexts(record)) + '\n';
  // An oversized record leaves a short one with its length: at a limit of 1000, a line of 1500
  // bytes becomes {"dropped_bytes":1500}.
  if (line.size() > max_bytes_) line = fmt::format("{{\"dropped_bytes\":{}}}\n", line.size());

  // This comes before the file is opened, so that after a rename the line starts a new file.
  MakeRoomFor(line.size());
  // The flush belongs to the condition, since a full disk may show only when the buffer is written
  // out.
  if (std::ofstream(path_, std::ios::app) << line << std::flush) return;
  enabled_ = false;
  LogWarning("Cannot write " + path_.string());
}

void RecordFile::MakeRoomFor(size_t bytes) const {
  std::error_code missing, ignored;
  const size_t size = std::filesystem::file_size(path_, missing);
  if (missing) {
    std::filesystem::create_directories(path_.parent_path(), ignored);
  } else if (size + bytes > max_bytes_) {
    // At a limit of 1000, a file of 900 bytes takes 100 more but is renamed for 101.
    // replace_extension changes the path it is called on, hence the copy of path_.
    std::filesystem::rename(path_, std::filesystem::path(path_).replace_extension(".old.jsonl"), ignored);
  }
}

}  // namespace providers
