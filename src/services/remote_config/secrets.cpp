/*
 * Masks secrets by parsing the text, copying its tree with the secret parts replaced, and writing
 * the copy out. Strings that mention a secret's name go through the same steps again.
 */
#include "services/remote_config/secrets.h"

#include "engine/data/json.h"

namespace services {
namespace {

constexpr std::array<std::string_view, 2> kSecretMembers{"securityToken", "appKey"};
constexpr char kMask[] = "***";

bool MentionsSecret(const std::string& text) {
  return std::ranges::any_of(kSecretMembers,
                             [&](std::string_view name) { return text.find(name) != std::string::npos; });
}

Node Masked(const Node& node) {
  // Tested before the kind, so a whole map or list under a secret key is replaced too.
  if (std::ranges::count(kSecretMembers, node.Key())) return Node::Text(kMask);
  if (node.IsScalar() && MentionsSecret(node.Scalar()))
    return Node::Text(MaskSecrets(node.Scalar()).GetOrElse(kMask));
  if (!node.IsMap() && !node.IsList()) return node;

  Node copy(node.GetKind());
  for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) {
    node.IsMap() ? copy.Set(child.Key(), Masked(child)) : copy.Append(Masked(child));
  }
  return copy;
}

}  // namespace

Option<std::string> MaskSecrets(std::string_view json) {
  try {
    return Some(WriteJson(Masked(ParseJson(json))));
  } catch (const ContentError&) {
    return None;
  }
}

}  // namespace services
