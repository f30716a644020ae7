/*
 * Serves popup requests one after another and keeps the interrupted popups on a stack.
 * ShowPopupNewSystem queues a request; ServeNextRequest first closes an unfinished current popup
 * temporarily, and Present puts the new one on top. When a popup finishes, OnFinalResult takes it
 * off the stack and, if it was on top, shows the one beneath again. serving_ holds back further
 * requests until Present is done with the one at hand.
 */
#include "services/popups/popup_manager.h"

#include "engine/scene/templates.h"
#include "library/async/future_tasks.h"
#include "library/functional/match_failure.h"

namespace services {

DEFINE_TYPE(PopupManager) {
  FIELD(_noInternetError);
  FIELD(_noAdAvailableError);
  FIELD(_background);
  FIELD(maybeCameraScreenSpaceParent);
}

void PopupManager::OnCreate() {
  Base::OnCreate();
  DisableAll();
}

void PopupManager::DisableAll() const {
  _noInternetError->SetActive(false);
  _noAdAvailableError->SetActive(false);
  SetBgActive(false);
}

void PopupManager::ShowPopupNewSystem(PopupHandlerPtr popup) {
  requests_.push_back(std::move(popup));
  ServeNextRequest();
}

void PopupManager::ServeNextRequest() {
  if (serving_) return;
  // Requests that finished while waiting are dropped unshown.
  std::erase_if(requests_, std::mem_fn(&IPopupHandler::isFinished));
  if (requests_.empty()) return;
  // Set after the empty check, because Present is what clears it; set earlier, it would block
  // later requests.
  serving_ = true;
  const PopupHandlerPtr popup = requests_.front();
  requests_.pop_front();

  // Whoever waits for the current popup's result may ask for another before the manager has heard of it.
  const PopupHandlerPtr current = maybeCurrentPopup().unsafeGet();
  if (!current || current->isFinished()) {
    Log::Debug("PopupManager: Showing popup: " + popup->debugName());
    return Present(popup);
  }
  Log::Debug("PopupManager: Schedule showing popup: " + popup->debugName() +
             ". Now closing: " + current->debugName());
  current->DisableTemporarily().Subscribe([self = Handle(this), popup] {
    if (self) self->Present(popup);
  });
}

void PopupManager::Present(const PopupHandlerPtr& popup) {
  popup->ShowPopup();
  stack_.push_back(popup);
  _maybeCurrentPopupRx.Set(Some(popup));
  // The raw pointer serves for comparison alone; a shared one could let the popup's own
  // subscription keep it alive.
  popup->finished().Subscribe([self = Handle(this), popup = popup.get()] {
    if (self) self->OnFinalResult(popup);
  });
  // By now the popup is current, so a waiting request interrupts it in turn: with A open and B and
  // C requested, C ends on top, and B and then A come back.
  serving_ = false;
  ServeNextRequest();
}

void PopupManager::OnFinalResult(const IPopupHandler* popup) {
  // Decided before the erase, which removes the popup itself. It is false if a new popup was
  // presented before this result arrived, and then nothing is shown again.
  const bool was_current = !stack_.empty() && stack_.back().get() == popup;
  std::erase_if(stack_, std::mem_fn(&IPopupHandler::isFinished));
  if (!was_current) return;
  const PopupHandlerPtr interrupted = stack_.empty() ? nullptr : stack_.back();
  _maybeCurrentPopupRx.Set(OptionFn::A(interrupted));
  if (interrupted) interrupted->ShowPopup();
}

Option<IFuture<Unit>> PopupManager::CloseCurrentPopup() {
  return maybeCurrentPopup().Map(std::mem_fn(&IPopupHandler::CloseWithoutResult));
}

Task<> PopupManager::ShowPopup(PopupType type) {
  // Rejects other values before anything is queued, since the next line would treat them as
  // NoAdAvailable.
  if (type != PopupType::NoInternet && type != PopupType::NoAdAvailable) throw MatchFailure(type);
  const PopupPtr<Unit> popup = type == PopupType::NoInternet ? NoInternetPopup() : NoAdAvailablePopup();
  ShowPopupNewSystem(popup);
  co_await popup->finalResultFuture();
}

PopupPtr<Unit> PopupManager::NoInternetPopup() {
  return SimpleSceneObjectBasedPopup(*_noInternetError, *this);
}

PopupPtr<Unit> PopupManager::NoAdAvailablePopup() {
  return SimpleSceneObjectBasedPopup(*_noAdAvailableError, *this);
}

Handle<SceneObject> PopupManager::FindTemplate(const std::string& name) {
  const Handle<SceneObject> found = Templates::Find(name);
  if (!found) Log::Error("There is no popup template \"" + name + "\"");
  return found;
}

PopupPtr<Unit> SimpleSceneObjectBasedPopup(SceneObject& object, PopupManager& manager) {
  const auto set_visible = [object = Handle(&object), manager = Handle(&manager)](bool visible) {
    object->SetActive(visible);
    manager->SetBgActive(visible);
    return FutureFn::CreateCompleted(Unit());
  };
  const auto show = [set_visible, backdrop = Handle(&manager.background())](const ITracker& tracker,
                                                                            const auto& close) {
    // Subscribed anew at each showing, through the tracker passed in for it, since an interrupted
    // popup is shown more than once.
    tracker.Track(backdrop->on_click.AddWithRemover([close] { close(Unit()); }));
    return set_visible(true);
  };
  return std::make_shared<PopupWrapper<Unit>>(
      object.Name(), [set_visible] { set_visible(false); }, show,
      [](const auto&) { return FutureFn::CreateCompleted(Unit()); }, Unit());
}

}  // namespace services
