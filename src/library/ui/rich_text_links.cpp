/*
 * Finds the link under a click by its position in the text; one component publishes the id to its
 * observers, the other opens it if it is a web address.
 */
#include "library/ui/rich_text_links.h"

#include "engine/gui/text.h"
#include "engine/platform/links.h"
#include "library/functional/log.h"

namespace library {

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

// The text comes from data here and is not looked up on the object.
DEFINE_TYPE(RichTextOpenWebLinks) {
  FIELD(_text);
}

void RichTextOpenWebLinks::OnClicked(const PointerEvent& event) {
  const auto id = _text->LinkAt(event.position);
  if (id && Links::IsWeb(*id)) Links::Open(*id);
}

}  // namespace library
