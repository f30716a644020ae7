/*
 * Keeps one list of components per per-frame callback and calls them in the order enlisted. A
 * component waits among the newcomers until `StartNewcomers` has enlisted it; once started, it is
 * enlisted directly whenever it runs again.
 */
#include "engine/scene/dispatcher.h"

#include "engine/scene/component.h"

namespace engine {

void Dispatcher::Add(Component& component) {
  component.started_ ? Enlist(component) : newcomers_.push_back(component);
}

void Dispatcher::Enlist(Component& component) {
  constexpr std::array kTraits{Component::kFixedStep, Component::kFrame, Component::kLateFrame};
  for (size_t kind = 0; kind < lists_.size(); ++kind) {
    if (!component.Has(kTraits[kind])) continue;
    component.dispatch_slots_[kind] = static_cast<int>(lists_[kind].size());
    lists_[kind].push_back(&component);
  }
}

void Dispatcher::Remove(Component& component) {
  for (size_t kind = 0; kind < lists_.size(); ++kind) {
    // The slot is emptied, not erased, so that the other slot numbers and a `Run` under way stay
    // valid.
    if (const int slot = std::exchange(component.dispatch_slots_[kind], -1); slot >= 0)
      lists_[kind][slot] = nullptr;
  }
}

void Dispatcher::StartNewcomers() {
  // By index, as `OnStart` may add newcomers, which are then started in this same pass.
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    // One switched off and on again before its start is listed twice; `started_` skips the second
    // entry.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Enlist(*component);
    Guarded([component] { component->OnStart(); });
  }
  newcomers_.clear();
}

void Dispatcher::Run(Callback callback) {
  constexpr std::array kMembers{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
  const auto kind = static_cast<size_t>(callback);
  std::vector<Component*>& list = lists_[kind];

  // Closing gaps moves components: of A, null, B, the last goes from slot 2 to 1.
  if (std::erase(list, nullptr) > 0) {
    for (size_t slot = 0; slot < list.size(); ++slot)
      list[slot]->dispatch_slots_[kind] = static_cast<int>(slot);
  }
  for (size_t slot = 0, count = list.size(); slot < count; ++slot) {
    if (Component* component = list[slot]) Guarded([&] { (component->*kMembers[kind])(); });
  }
}

}  // namespace engine
