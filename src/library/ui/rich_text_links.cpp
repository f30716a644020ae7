#include "library/ui/rich_text_links.h"

#include <strings.h>

#include "engine/gui/text.h"
#include "engine/platform/links.h"
#include "library/functional/log.h"

namespace library {
namespace {

bool IsWebAddress(const std::string& id) {
  const auto has_scheme = [&](std::string_view scheme) {
    return strncasecmp(id.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return has_scheme("http://") || has_scheme("https://");
}

}  // namespace

DEFINE_TYPE(RichTextLinkHandler) {}

void RichTextLinkHandler::OnCreate() {
  _text = GetComponent<Text>();
}

void RichTextLinkHandler::OnClicked(const PointerEvent& event) {
  const auto id = _text->LinkAt(event.position);
  if (!id) return;
  _onLinkClicked.Push(*id);
  Log::Debug("Link clicked: " + *id);
}

DEFINE_TYPE(RichTextOpenWebLinks) {
  FIELD(_text);
}

void RichTextOpenWebLinks::OnClicked(const PointerEvent& event) {
  const auto id = _text->LinkAt(event.position);
  if (id && IsWebAddress(*id)) Links::Open(*id);
}

}  // namespace library
