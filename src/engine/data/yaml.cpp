/*
 * Turns the yaml-cpp tree into the engine's own `Node` tree by recursion, giving nodes the file
 * and line that errors point at.
 */
#include "engine/data/yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// An alias can point at its own ancestor.
constexpr int kMaxDepth = 200;

Node Convert(const YAML::Node& yaml, SourcePlace place, int depth) {
  using enum Node::Kind;
  // yaml-cpp tags a quoted scalar "!", so "12" in quotes becomes Text and a bare 12 becomes Plain.
  if (yaml.IsScalar()) return Node(yaml.Tag() == "!" ? Text : Plain, yaml.Scalar(), place);

  Node node(yaml.IsMap() ? Map : yaml.IsSequence() ? List : Null, {}, place);
  // The root has depth 0, so depth 200 still passes and 201 fails.
  if (depth > kMaxDepth) node.Fail("nested too deeply");
  for (const auto& child : yaml) {
    if (yaml.IsSequence()) {
      node.Append(Convert(child, {place.file, child.Mark().line + 1}, depth + 1));
      continue;
    }
    const std::string& key = child.first.Scalar();
    // Marks count lines from 0, hence the 1. A map's value takes the line of its key.
    Node value = Convert(child.second, {place.file, child.first.Mark().line + 1}, depth + 1);
    if (node.Find(key)) value.Fail(fmt::format("'{}' stands twice", key));
    node.Set(key, std::move(value));
  }
  return node;
}

}  // namespace

Node ParseYaml(std::string_view text, std::string_view file) {
  try {
    return Convert(YAML::Load(std::string(text)), {InternFileName(file), 1}, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace engine
