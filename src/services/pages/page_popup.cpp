/*
 * Drives one open info page: the close button pushes the close event that the controller listens
 * for, and the reader's place survives changes of content height.
 */
#include "services/pages/page_popup.h"

#include "engine/gui/layout.h"

namespace services {

DEFINE_TYPE(PagePopup) {
  FIELD(_closeButton);
  FIELD(_scroll);
}

PagePopup::Init::Init(PagePopup& backing, const PageSetup& setup)
    : _popupController(setup.controller),
      _backing(backing),
      scroll_(backing._scroll.value().unsafeGet()),
      on_skip_(setup.onSkipPopup) {
  backing._closeButton->on_click.Add(this, [this] {
    // Emptied before the action runs, so further presses push just the close event.
    if (const PageAction action = std::exchange(on_skip_, None)) (*action)();
    _onCloseEvent.Push(Unit());
  });
}

void PagePopup::Init::Reset() {
  UpdateContent();
  if (scroll_) scroll_->SetVerticalNormalizedPosition(1);
}

void PagePopup::Init::DeletePopup() {
  _backing->_closeButton->on_click.RemoveAll();
  tracker.Dispose();
}

void PagePopup::Init::UpdateContent() const {
  if (scroll_) Layout::RebuildNow(scroll_->content->Owner());
}

void PagePopup::Init::OnVisibilityChanged() const {
  if (!scroll_) return;
  const auto room = [&] { return scroll_->content->Size().y - scroll_->GetRect().Size().y; };
  // Measures a distance, which stays valid when the content grows. With content 2000 and view 500,
  // position 0.6 means 600 scrolled; at content 2500 that becomes 1 - 600 / 2000 = 0.7.
  const float scrolled = room() * (1 - Clamp01(scroll_->VerticalNormalizedPosition()));
  UpdateContent();
  // A room of 0 gives the top, which avoids dividing by zero.
  scroll_->SetVerticalNormalizedPosition(room() == 0 ? 1 : 1 - Clamp01(scrolled / room()));
}

std::function<void()> PagePopup::Init::VisibilityHandler() const {
  return [self = Handle(this)] {
    if (self) self->OnVisibilityChanged();
  };
}

}  // namespace services
