#pragma once

#include "library/functional/future.h"
#include "library/functional/subject.h"
#include "services/dev_console/debug_option.h"
#include "services/dev_console/popup_message.h"
#include "services/dev_console/swipe_sequence.h"

namespace services {

class DebugPanel;
class PinPad;

/// The testers' hidden way in: a swipe brings up a PIN pad, and the PIN opens a panel in which the services
/// have put their test buttons. Both codes are settings; without them it stays shut.
class DevConsole : public RuntimeObject {
 public:
  static constexpr const char* QUALITY_CONTROL = "QUALITY CONTROL";

  /// Made at the first request.
  static DevConsole& Instance();
  /// Forgets the console, with its options and screens.
  static void Reset();

  static IRxObservable<Unit> onSwipeSequenceComplete();
  static IRxObservable<Unit> onPinComplete();
  /// Completes when the PIN is first accepted.
  IFuture<Unit> onFirstOpen() const { return onFirstOpenPromise; }

  void CreateButton(std::string title, std::string category, std::function<void()> on_click);

  /// Shows a value. Truth values, enumerators and numbers can be changed too, if there is a setter.
  template <class T>
  void CreateOption(std::string title, std::string category, std::function<T()> getter,
                    std::function<void(T)> setter, OptionAttributes attributes = {}) {
    DebugOption option{std::move(title), std::move(category), nullptr, [getter] { return TextOf(getter()); },
                       nullptr};
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      if (setter) option.step = [=](int direction) { setter(Stepped(getter(), direction, attributes)); };
    }
    AddOption(std::move(option));
  }

  void ShowMessage(const std::string& title, const std::string& description,
                   PopupMessage::MessageStyle style);
  void ShowPinLock();

 private:
  DevConsole();

  void AddOption(DebugOption option);
  void OnPinEntered(bool correct);

  std::string pin_;  ///< Empty unless both codes are well formed.
  SwipeSequence swipe_;
  Future<Unit> onFirstOpenPromise;
  std::vector<DebugOption> options_;
  // The screens are made when they are first needed.
  Handle<PinPad> pin_pad_;
  Handle<DebugPanel> panel_;
  Handle<PopupMessage> popupMessage;
};

}  // namespace services
