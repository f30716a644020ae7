#pragma once

#include <deque>

#include "engine/time/task.h"
#include "library/util/min_max.h"
#include "services/pages/page_popup.h"

namespace engine {
class Animator;
}

namespace services {

class PopupBackgroundFade;

/// Shows the info pages, one at a time, over a dimmed screen.
class PagePopupController : public Component {
 public:
  DECLARE_TYPE(PagePopupController, Component);

  /// The controller at work.
  class Init : public RuntimeObject, public IPopupController {
   public:
    Init(PagePopupController& backing, Handle<IKidLock> kid_lock);

    /// The page appears as soon as no other is on screen.
    Task<> ShowPopup(PagePopupType type, PageAction on_complete, PageAction on_skipped);
    void ChainShowNewPopup(PagePopupType type) override { Chain(type); }

   private:
    struct PopupData {
      Handle<PagePopup> popup;
      std::shared_ptr<PagePopup::Init> init;
    };

    /// One request has the screen, from its start until no page is left; the others wait in order.
    class Semaphore {
     public:
      Task<> Wait();
      void Release();

     private:
      std::deque<TaskSource<>> queue_;  ///< The first has the slot.
    };

    /// A missing one is logged.
    Handle<PagePopup> FindTemplate(PagePopupType type) const;
    /// Gives how long the animation takes.
    float Animate(const std::string& trigger) const;
    Task<> PlayShowAnimations(PopupData page);
    Task<> CloseCurrentPopup(bool fade_background);
    Task<> OnCloseButtonPressed();
    Task<> Chain(PagePopupType type);
    void ShowSavedPageOrRest();

    Handle<PagePopupController> _backing;
    Handle<IKidLock> kidLock;
    float _currentRelativeAspectRatio = 0;
    DisposableTracker popupOpenTracker;
    Option<PopupData> _currentPopup;
    std::vector<PopupData> _savedPopups;  ///< The pages that were left for another, newest last.
    Semaphore semaphore;
  };

  /// Takes the screen's shape, once.
  Handle<Init> Initialize(Handle<IKidLock> kid_lock);
  /// Empty before `Initialize`.
  Handle<Init> init() const { return init_.get(); }

 private:
  Handle<SceneObject> _popupRoot;
  Handle<Animator> _showHideAnimator;
  Handle<PopupBackgroundFade> _background;
  std::vector<Handle<PagePopup>> _possiblePopups, _possiblePopupsHorizontal, _possiblePopupsVertical;
  MinMaxFloat _minMaxAspectRatio{1.3333f, 2.3333f};
  std::unique_ptr<Init> init_;
};

}  // namespace services
