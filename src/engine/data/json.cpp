/*
 * Turns JSON text into Node trees and back, through nlohmann's ordered variant so that map keys
 * keep their order. Both directions convert recursively, and the library's parse errors come out
 * as ContentError.
 */
#include "engine/data/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Node ToNode(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return Node::Text(json.get<std::string>());
  if (json.is_primitive()) return Node::Plain(json.dump());
  Node node = json.is_object() ? Node::Map() : Node::List();
  for (const auto& item : json.items()) {
    json.is_object() ? node.Set(item.key(), ToNode(item.value())) : node.Append(ToNode(item.value()));
  }
  return node;
}

Json FromNode(const Node& node) {
  if (node.IsNull()) return nullptr;
  if (node.IsScalar()) {
    // A plain scalar goes out bare only if it is valid JSON by itself: 1.5 stays a number, while
    // the YAML word Door becomes a string. Quoted text such as "12" stays a string.
    const bool literal = node.GetKind() == Node::Kind::Plain && Json::accept(node.Scalar());
    return literal ? Json::parse(node.Scalar()) : Json(node.Scalar());
  }
  Json json = node.IsMap() ? Json::object() : Json::array();
  if (node.IsMap()) {
    for (const Node& entry : node.Entries()) json[entry.Key()] = FromNode(entry);
  } else {
    for (const Node& item : node.Items()) json.push_back(FromNode(item));
  }
  return json;
}

// Runs during parsing, so the limit strikes before ToNode recurses. Its ContentError is no
// Json::exception and passes the catch in ParseJson unchanged.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
  if (depth > kMaxDepth) throw ContentError("JSON nested too deeply");
  return true;
}

}  // namespace

Node ParseJson(std::string_view text) {
  try {
    return ToNode(Json::parse(text, RefuseDeepNesting));
  } catch (const Json::exception& error) {
    throw ContentError(error.what());
  }
}

std::string WriteJson(const Node& node, JsonStyle style) {
  return FromNode(node).dump(style.indent, ' ', style.ascii_only, Json::error_handler_t::replace);
}

}  // namespace engine
