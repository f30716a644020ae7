#pragma once

#include <map>
#include <string>

#include "tools/playtest/words.h"

namespace playtest {

/// The rows of one kind, by name, from every file of the tool. It is complete before `main` begins.
template <class Row>
std::map<std::string, Row>& Table() {
  static std::map<std::string, Row> rows;
  return rows;
}

/// Adds to a table: `const Rows<Verb> kVerbs{{"tap", Tap}, {"drag", Drag}};`
template <class Row>
struct Rows {
  Rows(std::initializer_list<std::pair<const std::string, Row>> rows) { Table<Row>().insert(rows); }
};

/// The row that the next word names. `what` is its kind, as in "a verb".
template <class Row>
Row NextRow(Words& words, std::string_view what) {
  const std::string name = words.AtEnd() ? "" : words.Next(what);
  if (const auto found = Table<Row>().find(name); found != Table<Row>().end()) return found->second;
  std::string known;
  for (const auto& row : Table<Row>()) known += " " + row.first;
  throw Failure("\"{}\" is not {}. These are:{}", name, what, known);
}

}  // namespace playtest
