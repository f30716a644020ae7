/*
 * Splits CSV text into rows in a single pass, tracking whether a row is open and whether quotes
 * are.
 */
#include "services/language/csv_reader.h"

namespace services {

std::vector<CSVReader::Row> CSVReader::ParseFromString(std::string_view text) {
  std::vector<Row> rows;
  bool in_row = false, quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '\r') continue;
    // A row opens at its first character, so a final line feed adds no row, while a blank line
    // gives one empty field.
    if (!in_row) rows.emplace_back(1);
    in_row = true;

    if (quoted && text.substr(at, 2) == "\"\"") {
      rows.back().back() += text[at++];
    } else if (letter == '"') {
      quoted = !quoted;
    } else if (!quoted && letter == ',') {
      rows.back().emplace_back();
    } else if (!quoted && letter == '\n') {
      in_row = false;
    } else {
      rows.back().back() += letter;
    }
  }
  return rows;
}

}  // namespace services
