#pragma once

#include "library/async/async_host.h"
#include "library/functional/future.h"
#include "library/functional/log.h"
#include "library/reactive/object_dispose_tracker.h"
#include "services/services.h"

namespace services {

/// A popup as the `PopupManager` sees it.
class IPopupHandler {
 public:
  virtual ~IPopupHandler() = default;

  virtual const std::string& debugName() const = 0;
  /// Closes for good, with the default result. The future completes when the popup is hidden.
  virtual IFuture<Unit> CloseWithoutResult() = 0;
  /// Closes without a result, to be shown again later.
  virtual IFuture<Unit> DisableTemporarily() = 0;
  virtual void ShowPopup() = 0;
  /// Completes with the final result.
  virtual IFuture<Unit> finished() const = 0;
  virtual bool isFinished() const = 0;
};

/// Turns the showing and closing of a popup into futures. Make it with `std::make_shared`.
template <class Result>
class PopupWrapper : public IPopupHandler, public std::enable_shared_from_this<PopupWrapper<Result>> {
 public:
  /// What the popup calls when the user has decided.
  using CloseAction = std::function<void(Result)>;
  /// Shows the popup and wires its controls on the tracker. The future completes when its animation has
  /// ended.
  using ShowFunction = std::function<IFuture<Unit>(const ITracker& while_visible, CloseAction close)>;
  /// Hides the popup: for good with a result, for a while without. The future completes when it is hidden.
  using CloseFunction = std::function<IFuture<Unit>(const Option<Result>&)>;

  PopupWrapper(std::string debug_name, std::function<void()> hide_instantly, ShowFunction show,
               CloseFunction close_with_result, Result default_result)
      : debug_name_(std::move(debug_name)),
        hideInstantly(std::move(hide_instantly)),
        show(std::move(show)),
        closeWithResult(std::move(close_with_result)),
        defaultResult(std::move(default_result)) {}

  /// Completes once, after the popup is hidden.
  IFuture<Result> finalResultFuture() const { return finalResultPromise; }

  const std::string& debugName() const override { return debug_name_; }
  IFuture<Unit> finished() const override { return finalResultPromise.DiscardValue(); }
  bool isFinished() const override { return finalResultPromise.isCompleted(); }
  IFuture<Unit> CloseWithoutResult() override { return Close(Some(defaultResult)); }
  IFuture<Unit> DisableTemporarily() override { return Close(None); }

  void ShowPopup() override {
    if (maybeVisibleInstance)
      return Log::Error("Tried to open same popup twice! " + TypeName<PopupWrapper>());
    const VisibleInstance cycle;
    AsDisposableTracker(*ASync::behaviour()).Track(cycle.trackerWhileVisible);
    hideInstantly();
    const IFuture<Unit> shown =
        show(cycle.trackerWhileVisible, [request = cycle.closeInvokedWithResultP](Result result) {
          request.TryComplete(Some(std::move(result)));
        });
    maybeVisibleInstance = Some(cycle);
    Then(shown, &PopupWrapper::OnShowFinished);
  }

  /// The first request of a showing wins. One that comes during the show animation waits for its end.
  IFuture<Unit> Close(Option<Result> result) {
    if (!maybeVisibleInstance) {
      Log::Error("Tried to close popup that is not visible! " + TypeName<PopupWrapper>());
      return FutureFn::CreateCompleted(Unit());
    }
    const VisibleInstance cycle = *maybeVisibleInstance;
    cycle.closeInvokedWithResultP.TryComplete(std::move(result));
    return cycle.futureWhenClosedFinished.DiscardValue();
  }

 private:
  /// One showing, from its start until its close has finished.
  struct VisibleInstance {
    DisposableTracker trackerWhileVisible;
    Future<Option<Result>> closeInvokedWithResultP, futureWhenClosedFinished;
  };

  /// Takes the showing's next step when `future` completes, and keeps the wrapper alive until then.
  template <class A>
  void Then(const IFuture<A>& future, void (PopupWrapper::*step)()) {
    if (future.isCompleted()) return (this->*step)();
    maybeVisibleInstance->trackerWhileVisible.Track(future.Subscribe(
        [self = this->shared_from_this(), step] { (std::shared_ptr(self).get()->*step)(); }));
  }

  Option<Result> CloseRequest() const {
    return *maybeVisibleInstance->closeInvokedWithResultP.CurrentValue();
  }

  void OnShowFinished() {
    Then(maybeVisibleInstance->closeInvokedWithResultP, &PopupWrapper::OnCloseInvoked);
  }
  void OnCloseInvoked() { Then(closeWithResult(CloseRequest()), &PopupWrapper::OnCloseFinished); }

  void OnCloseFinished() {
    const VisibleInstance cycle = *maybeVisibleInstance;
    const Option<Result> result = CloseRequest();
    cycle.trackerWhileVisible.Dispose();
    AsDisposableTracker(*ASync::behaviour()).Untrack(cycle.trackerWhileVisible);
    hideInstantly();
    cycle.futureWhenClosedFinished.Complete(result);
    maybeVisibleInstance = None;
    if (result) finalResultPromise.TryComplete(*result);
  }

  std::string debug_name_;
  std::function<void()> hideInstantly;
  ShowFunction show;
  CloseFunction closeWithResult;
  Result defaultResult;
  Future<Result> finalResultPromise;
  Option<VisibleInstance> maybeVisibleInstance;
};

using PopupHandlerPtr = std::shared_ptr<IPopupHandler>;
template <class Result>
using PopupPtr = std::shared_ptr<PopupWrapper<Result>>;

}  // namespace services
