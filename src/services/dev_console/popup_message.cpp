/*
 * Fills a box with a coloured title and a description, and leaves opening and closing to its
 * PopAway.
 */
#include "services/dev_console/popup_message.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "services/gui_elements/pop_away.h"

namespace services {
namespace {

Color TitleColor(PopupMessage::MessageStyle style) {
  switch (style) {
    case PopupMessage::MessageStyle::Default:
      return {0, 0, 0};
    case PopupMessage::MessageStyle::Success:
      return {0, 1, 0};
    case PopupMessage::MessageStyle::Error:
      return {1, 0, 0};
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  throw std::out_of_range("style");
}

}  // namespace

DEFINE_TYPE(PopupMessage) {
  FIELD(_title);
  FIELD(_description);
  FIELD(_okButton);
  FIELD(_closing);
}

void PopupMessage::OnCreate() {
  _okButton->on_click.Add(this, [this] { _closing->Close(); });
  // The box switches itself off once its button is wired, so it stays out of sight until it is
  // shown.
  Owner().SetActive(false);
}

void PopupMessage::Show(const std::string& title, const std::string& description, MessageStyle style) {
  _title->color = TitleColor(style);
  _title->SetText(title);
  _description->SetText(description);
  _closing->Show();
}

}  // namespace services
