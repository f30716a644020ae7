#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "game/game.h"

namespace game {

/// A stored call that lapses when its maker is destroyed, and so may capture the maker. Written on the spot
/// as
/// `{this, [this] { ... }}` or `{this, &Door::Shut}`.
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Handle<Object> maker, std::function<void()> action) : maker_(maker), action_(std::move(action)) {}
  template <class Maker, class Class>
  Callback(Maker* maker, void (Class::*method)())
      : Callback(maker, [maker, method] { (maker->*method)(); }) {}

  explicit operator bool() const { return maker_ && action_; }
  /// Does nothing if it is empty or has lapsed. The call may overwrite this very callback.
  void operator()() const {
    if (!*this) return;
    const std::function<void()> action = action_;
    action();
  }

 private:
  Handle<Object> maker_;
  std::function<void()> action_;
};

using ActionDelegate = Callback;

}  // namespace game
