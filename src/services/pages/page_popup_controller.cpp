/*
 * Queues requests for info pages and takes a page through opening, closing and returning.
 * ShowPopup waits for the semaphore, instantiates the matching template and leaves it to
 * PlayShowAnimations. Closing deletes the page and brings back the newest saved one, or releases
 * the semaphore if none is saved. Chain hides and saves the current page instead, so the same Init
 * is shown again later. _currentPopup tells these overlapping coroutines which page is up.
 */
#include "services/pages/page_popup_controller.h"

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "library/functional/log.h"
#include "services/pages/popup_background_fade.h"

namespace services {
namespace {
constexpr const char* POPUP_SHOW = "Show";
constexpr const char* POPUP_HIDE = "Hide";
}  // namespace

DEFINE_TYPE(PagePopupController) {
  FIELD(_popupRoot);
  FIELD(_showHideAnimator);
  FIELD(_background);
  FIELD(_possiblePopupsHorizontal);
  FIELD(_possiblePopupsVertical);
  FIELD(_minMaxAspectRatio);
}

Handle<PagePopupController::Init> PagePopupController::Initialize(Handle<IKidLock> kid_lock) {
  init_ = std::make_unique<Init>(*this, kid_lock);
  return init();
}

PagePopupController::Init::Init(PagePopupController& backing, Handle<IKidLock> kid_lock)
    : _backing(backing), kidLock(kid_lock) {
  const float aspect = Screen::Aspect();
  // Portrait and landscape measure alike: 16:9 and 9:16 both give 1.778, which the default range
  // of 1.3333 to 2.3333 turns into about 0.44.
  _currentRelativeAspectRatio = backing._minMaxAspectRatio.InverseLerp(std::max(aspect, 1 / aspect));
  backing._possiblePopups = aspect > 1 ? backing._possiblePopupsHorizontal : backing._possiblePopupsVertical;
}

Task<> PagePopupController::Init::ShowPopup(PagePopupType type, PageAction on_complete,
                                            PageAction on_skipped) {
  co_await semaphore.Wait();
  const Handle<PagePopup> original = FindTemplate(type);
  // Without this release, the requests queued behind would wait forever.
  if (!original) co_return semaphore.Release();

  const Handle<PagePopup> page = Instantiate(*original, _backing->_popupRoot);
  const PopupData opened{
      page, page->Initialize({this, _currentRelativeAspectRatio, kidLock, on_complete, on_skipped})};
  co_await PlayShowAnimations(opened);
}

Handle<PagePopup> PagePopupController::Init::FindTemplate(PagePopupType type) const {
  for (const Handle<PagePopup>& page : _backing->_possiblePopups) {
    if (page->type() == type) return page;
  }
  Log::Error(fmt::format("Popup for type {} not found", EnumName(type)));
  return nullptr;
}

float PagePopupController::Init::Animate(const std::string& trigger) const {
  _backing->_showHideAnimator->SetTrigger(trigger);
  return _backing->_showHideAnimator->CurrentStateLength();
}

Task<> PagePopupController::Init::PlayShowAnimations(PopupData page) {
  // Set before the waits, so that Chain finds the page even during its opening animation.
  _currentPopup = Some(page);
  page.init->Show();
  page.init->Reset();
  const float duration = Animate(POPUP_SHOW);
  const GuiTween dimming = _backing->_background->Show(duration);
  co_await Seconds(duration);
  co_await dimming.Finished();

  // It may have handed over to another page by now.
  if (!_currentPopup || _currentPopup->popup != page.popup) co_return;
  // Subscribed after the animation, so taps made while the page opens do not close it.
  for (const auto& close : {_backing->_background->onCloseEvent(), page.init->onCloseEvent()}) {
    popupOpenTracker.Track(close.Subscribe([self = Handle(this)] { self->OnCloseButtonPressed(); }));
  }
}

Task<> PagePopupController::Init::CloseCurrentPopup(bool fade_background) {
  _currentPopup = None;
  // Ends the close subscriptions before the wait, so a second tap during the animation cannot
  // reach OnCloseButtonPressed, which dereferences _currentPopup.
  popupOpenTracker.Dispose();
  const float duration = Animate(POPUP_HIDE);
  if (fade_background) _backing->_background->Hide(duration);
  co_await Seconds(duration);
}

Task<> PagePopupController::Init::OnCloseButtonPressed() {
  const PopupData page = *_currentPopup;
  co_await CloseCurrentPopup(true);
  page.init->DeletePopup();
  Destroy(page.popup->Owner());
  ShowSavedPageOrRest();
}

void PagePopupController::Init::ShowSavedPageOrRest() {
  if (_savedPopups.empty()) return semaphore.Release();
  const PopupData page = _savedPopups.back();
  _savedPopups.pop_back();
  PlayShowAnimations(page);
}

Task<> PagePopupController::Init::Chain(PagePopupType type) {
  if (const Option<PopupData> page = _currentPopup) {
    _savedPopups.push_back(*page);
    co_await CloseCurrentPopup(false);
    page->init->Hide();
    // Checked up front, because ShowPopup on a missing template just releases the slot and would
    // leave the saved page hidden.
    if (!FindTemplate(type)) co_return ShowSavedPageOrRest();
    semaphore.Release();
  }
  ShowPopup(type, None, None);
}

Task<> PagePopupController::Init::Semaphore::Wait() {
  const TaskSource<> turn = queue_.emplace_back();
  // The new turn is already counted, so a size of 1 means that nobody else holds the slot.
  if (queue_.size() == 1) turn.Complete();
  return turn.GetTask();
}

void PagePopupController::Init::Semaphore::Release() {
  // Must be called while holding the slot: the front entry is the holder's, and pop_front on an
  // empty deque is undefined.
  queue_.pop_front();
  if (!queue_.empty()) TaskSource(queue_.front()).Complete();
}

}  // namespace services
