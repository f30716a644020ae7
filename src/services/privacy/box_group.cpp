/*
 * Folds a text out and in when its button is clicked, and sends clicks on the text's links through
 * the kid lock. The active flag of `_showHideRoot` serves as the state: each toggle reads it and
 * sets the opposite. A box built from a `BoxGroupFilling` runs the base setup first and then gets
 * its text keys.
 */
#include "services/privacy/box_group.h"

#include "library/ui/rich_text_links.h"
#include "services/language/localized_text.h"
#include "services/privacy/links_library.h"

namespace services {

DEFINE_TYPE(PopupPageBoxGroupSimple) {
  FIELD(_showHideRoot);
  FIELD(_expandableText);
  FIELD(_regularSymbol);
  FIELD(_expandedSymbol);
  FIELD(_button);
}

PopupPageBoxGroupSimple::Init::Init(PopupPageBoxGroupSimple& backing, Handle<IKidLock> kid_lock)
    : Init(backing, kid_lock, true, Start::Folded) {}

PopupPageBoxGroupSimple::Init::Init(PopupPageBoxGroupSimple& backing, Handle<IKidLock> kid_lock,
                                    bool has_links, Start start)
    : _backing(backing), kidLock(kid_lock), _needToAddLinkHandler(has_links) {
  backing._button->on_click.Add(this, [this] { ChangeVisibility(); });
  // With `AsAuthored` nothing is switched here, so the template's symbols must already match its
  // text.
  if (start == Start::Folded) SetNewState(false);
}

void PopupPageBoxGroupSimple::Init::SetNewState(bool is_text_expanded) const {
  _backing->_showHideRoot->SetActive(is_text_expanded);
  _backing->_regularSymbol->SetActive(!is_text_expanded);
  _backing->_expandedSymbol->SetActive(is_text_expanded);
}

Task<> PopupPageBoxGroupSimple::Init::ChangeVisibility() {
  co_await NextFrameStart();
  // The state is read after the wait, so two clicks in one frame toggle twice and leave the box as
  // it was.
  SetNewState(!_backing->_showHideRoot->IsActiveSelf());
  _visibilityChanged.Push(Unit());
  if (_needToAddLinkHandler && !_maybeLinkHandler) AddLinkHandler();
}

void PopupPageBoxGroupSimple::Init::AddLinkHandler() {
  Text& text = *_backing->_expandableText;
  // Without this, the text would get no pointer hits for the handler to turn into link clicks.
  text.raycast_target = true;
  _maybeLinkHandler = text.Owner().AddComponent<RichTextLinkHandler>();
  // The handler sits on the text's object and can outlive this `Init`, hence the check of `self`.
  _maybeLinkHandler->onLinkClicked().Subscribe([self = Handle(this)](const std::string& id) {
    if (self) self->OnLinkClicked(id);
  });
}

void PopupPageBoxGroupSimple::Init::OnLinkClicked(const std::string& id) const {
  LinksLibrary::Follow(id, *kidLock);
}

DEFINE_TYPE(BoxGroupFilling) {
  FIELD(header);
  FIELD(textBlock);
  FIELD(needTextLinkHandler);
}

DEFINE_TYPE(PopupPageBoxGroup) {
  FIELD(_headerLocalized);
  FIELD(_expandableLocalized);
}

PopupPageBoxGroup::Init::Init(PopupPageBoxGroup& backing, const BoxGroupFilling& filling,
                              Handle<IKidLock> kid_lock)
    : PopupPageBoxGroupSimple::Init(backing, kid_lock, filling.needTextLinkHandler, Start::AsAuthored) {
  backing._headerLocalized->ReTranslateWithKey(filling.header);
  backing._expandableLocalized->ReTranslateWithKey(filling.textBlock);
}

}  // namespace services
