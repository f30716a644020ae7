#pragma once

#include <deque>

#include "engine/gui/button.h"
#include "engine/time/task.h"
#include "library/reactive/rx_ref.h"
#include "library/util/instance_behaviour.h"
#include "services/popups/popup_wrapper.h"

namespace services {

/// Keeps at most one popup on screen. A new one interrupts the current one, which comes back afterwards.
class PopupManager : public InstanceBehaviour<PopupManager> {
 public:
  DECLARE_TYPE(PopupManager, InstanceBehaviour);

  enum class PopupType { NoInternet, NoAdAvailable };

  /// Shows the popup now, or once the current one has closed. Follow it by its `finalResultFuture()`.
  void ShowPopupNewSystem(PopupHandlerPtr popup);

  /// Shows a copy of `original`, which `create_instance(Backing&)` wraps and its final result destroys.
  template <class Result, std::derived_from<Component> Backing>
  IFuture<Result> ShowPopupNewSystemInstantiate(const Backing& original, auto create_instance,
                                                bool use_camera_screen_space) {
    const bool in_camera_space = use_camera_screen_space && maybeCameraScreenSpaceParent;
    const Handle<Backing> copy =
        Instantiate(original, in_camera_space ? maybeCameraScreenSpaceParent : Handle(&Owner()));
    const PopupPtr<Result> popup = create_instance(*copy);
    ShowPopupNewSystem(popup);
    popup->finalResultFuture().Subscribe([object = Handle(&copy->Owner())] { Destroy(object); });
    return popup->finalResultFuture();
  }

  /// The same by a template's name. A missing one is logged, and gives the default result at once.
  template <class Result, class Backing>
  IFuture<Result> ShowPopupNewSystemInstantiate(const std::string& template_name, auto create_instance,
                                                bool use_camera_screen_space) {
    const Handle<SceneObject> original = FindTemplate(template_name);
    if (!original) return FutureFn::CreateCompleted(Result());
    return ShowPopupNewSystemInstantiate<Result>(*original->GetComponent<Backing>(), create_instance,
                                                 use_camera_screen_space);
  }

  /// Ends when the popup has been dismissed.
  Task<> ShowPopup(PopupType type);
  Option<IFuture<Unit>> CloseCurrentPopup();

  Option<PopupHandlerPtr> maybeCurrentPopup() const { return _maybeCurrentPopupRx.value(); }
  IRxVal<Option<PopupHandlerPtr>> maybeCurrentPopupRx() const { return _maybeCurrentPopupRx; }

  Button& background() const { return *_background; }
  PopupPtr<Unit> NoInternetPopup();
  PopupPtr<Unit> NoAdAvailablePopup();
  void SetBgActive(bool active) const { _background->Owner().SetActive(active); }
  void DisableAll() const;

  void OnCreate() override;

  Handle<SceneObject> maybeCameraScreenSpaceParent;

 private:
  static Handle<SceneObject> FindTemplate(const std::string& name);

  void ServeNextRequest();
  void Present(const PopupHandlerPtr& popup);
  void OnFinalResult(const IPopupHandler* popup);

  Handle<SceneObject> _noInternetError, _noAdAvailableError;
  Handle<Button> _background;
  RxRef<Option<PopupHandlerPtr>> _maybeCurrentPopupRx;
  std::vector<PopupHandlerPtr> stack_;  ///< The interrupted popups, then the current one.
  std::deque<PopupHandlerPtr> requests_;
  bool serving_ = false;  ///< A request is being served, so others wait.
};

/// A popup that is just `object` over the manager's backdrop, until that is tapped.
PopupPtr<Unit> SimpleSceneObjectBasedPopup(SceneObject& object, PopupManager& manager);

}  // namespace services
