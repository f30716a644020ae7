#pragma once

#include "engine/gui/button.h"
#include "engine/gui/scroll_view.h"
#include "library/functional/serialized_option.h"
#include "library/functional/subject.h"
#include "library/reactive/tracker.h"
#include "services/gate/i_kid_lock.h"
#include "services/runtime_object.h"

namespace services {

enum class PagePopupType { None, ToS, FAQ, PrivacyPolicy };

/// What a page may ask of its controller.
class IPopupController {
 public:
  /// Opens another page in this one's place. This one comes back when that is closed.
  virtual void ChainShowNewPopup(PagePopupType type) = 0;

 protected:
  virtual ~IPopupController() = default;
};

using PageAction = Option<std::function<void()>>;

/// What a page is given when it opens.
struct PageSetup {
  Handle<IPopupController> controller;
  float relativeAspectRatio = 0;  ///< From 0 on the squarest screen to 1 on the longest.
  Handle<IKidLock> kidLock;
  PageAction onCompletePopup;
  PageAction onSkipPopup;  ///< Runs at the first press of the close button.
};

/// Base of the info pages: a close button and, usually, a scrolling text.
class PagePopup : public Component {
 public:
  DECLARE_TYPE(PagePopup, Component);

  /// A page while it is open.
  class Init : public RuntimeObject {
   public:
    Init(PagePopup& backing, const PageSetup& setup);

    IRxObservable<Unit> onCloseEvent() const { return _onCloseEvent; }

    /// Lays the page out and scrolls to its top.
    virtual void Reset();
    virtual void Hide() { _backing->Owner().SetActive(false); }
    virtual void Show() { _backing->Owner().SetActive(true); }
    virtual void DeletePopup();

    void UpdateContent() const;
    /// Keeps the reader's place after a part of the page has grown or shrunk.
    void OnVisibilityChanged() const;

   protected:
    /// A call of `OnVisibilityChanged` that may outlive the page.
    std::function<void()> VisibilityHandler() const;

    Handle<IPopupController> _popupController;
    DisposableTracker tracker;  ///< Ends with the page.

   private:
    Handle<PagePopup> _backing;
    Handle<ScrollView> scroll_;
    PageAction on_skip_;
    Subject<Unit> _onCloseEvent;
  };

  PagePopupType type() const { return GetPopupType(); }
  virtual PagePopupType GetPopupType() const { return PagePopupType::None; }
  virtual std::shared_ptr<Init> Initialize(const PageSetup& setup) {
    return std::make_shared<Init>(*this, setup);
  }

 private:
  Handle<Button> _closeButton;
  SerializedOption<Handle<ScrollView>> _scroll;
};

}  // namespace services
