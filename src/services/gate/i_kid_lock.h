#pragma once

#include "engine/base/handle.h"
#include "library/reactive/rx_val.h"
#include "services/services.h"

namespace services {

/// The parental gate, which stands before everything that leaves the play-set. Hold it as a
/// `Handle<IKidLock>`.
class IKidLock {
 public:
  using Action = std::function<void()>;

  /// Runs once, after a right answer. Either outcome forgets both actions.
  virtual void SetAccessGrantedDelegate(Action action) = 0;
  /// Runs once, when the gate is dismissed.
  virtual void SetAccessDeniedDelegate(Action action) = 0;
  /// Asks a new question.
  virtual void InitLock() = 0;
  /// Changes as the gate sets off, in either direction.
  virtual IRxVal<bool> isVisibleRx() const = 0;

  /// Asks, and runs `action` after a right answer.
  void Guard(Action action);
  /// Asks, and opens the address after a right answer.
  void GuardLink(std::string url);

 protected:
  virtual ~IKidLock() = default;
};

}  // namespace services
