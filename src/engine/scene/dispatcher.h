#pragma once

#include <array>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

class Component;

/// Lists the running components by the per-frame callbacks they override, so that a frame touches no others.
class Dispatcher {
 public:
  enum class Callback { FixedStep, Frame, LateFrame };

  void Add(Component& component);
  void Remove(Component& component);

  /// Calls `OnStart` on every running component that has not had it.
  void StartNewcomers();
  /// Calls the started components in the order in which they were activated.
  void Run(Callback callback);

 private:
  void Enlist(Component& component);

  std::vector<Handle<Component>> newcomers_;
  std::array<std::vector<Component*>, 3>
      lists_;  ///< With gaps where components have left since the last run.
};

}  // namespace engine
