#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services::CSVReader {

using Row = std::vector<std::string>;

/// Quotes protect commas and line feeds, and a doubled quote within them is one quote. Carriage returns are
/// dropped everywhere. The last row needs no line break.
std::vector<Row> ParseFromString(std::string_view text);

}  // namespace services::CSVReader
