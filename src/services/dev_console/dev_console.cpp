/*
 * Opens a debug panel in two stages, a swipe sequence and then a PIN, both read from the settings.
 * A completed swipe shows the PIN pad, and a correct PIN shows the panel. Options can be added
 * before or after that: they are stored here, and the panel is filled from the store when it is
 * first made.
 */
#include "services/dev_console/dev_console.h"

#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "library/util/diagnostics/fps_counter.h"
#include "services/dev_console/debug_panel.h"
#include "services/dev_console/pin_pad.h"
#include "services/gui_elements/pop_away.h"

namespace services {
namespace {

constexpr float kSwipeSeconds = 2;

// The subjects sit beside the console, not in it, so `Reset` leaves them in place and they can be
// observed before a console exists.
struct Shared {
  std::unique_ptr<DevConsole> console;
  Subject<Unit> swipe_complete, pin_complete;
};

/// Empty unless the setting is `length` of these digits. Nothing is logged: that could give a code away.
std::string ReadCode(std::string_view setting, size_t length, std::string_view digits) {
  const Node* code = Settings::Find(setting);
  // With a length of 4, "123" fails by its size and "12a4" by its third character.
  const bool sound = code && code->IsScalar() && code->Scalar().size() == length &&
                     code->Scalar().find_first_not_of(digits) == std::string::npos;
  return sound ? code->Scalar() : "";
}

std::vector<int> ReadSwipe() {
  std::vector<int> regions;
  for (const char digit : ReadCode("dev_console.swipe", 10, "0123")) regions.push_back(digit - '0');
  return regions;
}

std::string ReadPin() {
  // The PIN counts only together with a valid swipe, so an empty PIN means that either code is
  // unusable. The constructor and `ShowPinLock` test just that.
  return ReadSwipe().empty() ? "" : ReadCode("dev_console.pin", 4, "0123456789");
}

template <class T>
Handle<T> MakeScreen(std::string_view name) {
  return Instantiate(Templates::Get(name))->GetComponent<T>();
}

template <class T>
T& LastingScreen(Handle<T>& screen, std::string_view name) {
  if (!screen) {
    screen = MakeScreen<T>(name);
    Scenes::KeepAcrossLoads(screen->Owner());
  }
  return *screen;
}

}  // namespace

DevConsole& DevConsole::Instance() {
  auto& console = AppWide<Shared>().console;
  if (!console) console.reset(new DevConsole());
  return *console;
}

void DevConsole::Reset() {
  // The shared pointer is emptied first, and the old console lives until this returns, so its
  // screens can still be reached.
  const auto console = std::move(AppWide<Shared>().console);
  if (console && console->pin_pad_) Destroy(console->pin_pad_->Owner());
  if (console && console->panel_) Destroy(console->panel_->Owner());
}

IRxObservable<Unit> DevConsole::onSwipeSequenceComplete() {
  return AppWide<Shared>().swipe_complete;
}

IRxObservable<Unit> DevConsole::onPinComplete() {
  return AppWide<Shared>().pin_complete;
}

// `swipe_` is built from `pin_`, so `pin_` must be declared ahead of it in the class.
DevConsole::DevConsole()
    : pin_(ReadPin()), swipe_(2, 2, pin_.empty() ? std::vector<int>() : ReadSwipe(), kSwipeSeconds) {
  swipe_.swipeSequenceComplete.Add(this, [this] {
    AppWide<Shared>().swipe_complete.Push(Unit());
    ShowPinLock();
  });
  CreateButton("Show FPS", QUALITY_CONTROL, FpsCounter::Instantiate);
}

void DevConsole::CreateButton(std::string title, std::string category, std::function<void()> on_click) {
  AddOption({std::move(title), std::move(category), std::move(on_click), nullptr, nullptr});
}

void DevConsole::AddOption(DebugOption option) {
  // Before the panel exists the option is only stored, and `OnPinEntered` adds it later.
  if (panel_) panel_->Add(option);
  options_.push_back(std::move(option));
}

void DevConsole::ShowMessage(const std::string& title, const std::string& description,
                             PopupMessage::MessageStyle style) {
  if (!popupMessage) popupMessage = MakeScreen<PopupMessage>("services/PopupMessage");
  // The scene in which it last showed may be asleep.
  Scenes::Home().Adopt(popupMessage->Owner());
  popupMessage->Show(title, description, style);
}

void DevConsole::ShowPinLock() {
  if (pin_.empty()) return;
  LastingScreen(pin_pad_, "dev_console/PinPad")
      .Ask(pin_, "Message to user here", [self = Handle(this)](bool correct) {
        if (self) self->OnPinEntered(correct);
      });
}

void DevConsole::OnPinEntered(bool correct) {
  if (!correct) return;
  if (!panel_) {
    // Only a new panel is filled, as doing so on each opening would repeat every row.
    DebugPanel& panel = LastingScreen(panel_, "dev_console/DebugPanel");
    for (const DebugOption& option : options_) panel.Add(option);
  }
  panel_->GetComponent<PopAway>()->Show();
  // Every correct PIN gets here, though a promise completes just once; the subject below is pushed
  // each time.
  onFirstOpenPromise.TryComplete();
  AppWide<Shared>().pin_complete.Push(Unit());
}

}  // namespace services
