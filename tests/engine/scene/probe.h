#pragma once

#include <map>

#include "tests/support/scene_test.h"

namespace engine {

/// Notes its callbacks in the app's diary as "Object.Callback", and runs what a test has hooked to those
/// entries.
class Probe : public Component {
 public:
  DECLARE_TYPE(Probe, Component);

  struct Diary {
    std::vector<std::string> entries;
    std::map<std::string, std::function<void()>> hooks;
  };

  static std::vector<std::string> TakeDiary() { return std::exchange(AppWide<Diary>().entries, {}); }
  /// Runs `action` once, inside the callback that makes `entry`.
  static void On(const std::string& entry, std::function<void()> action) {
    AppWide<Diary>().hooks[entry] = action;
  }

  void OnCreate() override { Note("Create"); }
  void OnActivated() override { Note("Activated"); }
  void OnStart() override { Note("Start"); }
  void OnFrame() override { Note("Frame"); }
  void OnDeactivated() override { Note("Deactivated"); }
  void OnDestroyed() override { Note("Destroyed"); }
  void Note(const std::string& what);
};

}  // namespace engine
