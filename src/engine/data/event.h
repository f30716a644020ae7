#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/codec.h"

namespace engine {

/// A call that data has bound to an event: `{target: Door, call: Open, argument: true}`.
struct EventBinding {
  Handle<Object> target;
  const OperationInfo* operation = nullptr;
  std::shared_ptr<void> argument;

  /// Does nothing once the target is gone.
  void Call() const;
};

template <>
struct Codec<EventBinding> {
  static void Read(EventBinding& binding, const Node& node, const ReadContext& context);
  static void Copy(EventBinding& to, const EventBinding& from, const CloneMap& copies);
};

enum class ListenerId : int {};

/// Something that happens, with calls bound in data and listeners added by code. A clone gets only the
/// bindings.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener listener) { return Add(nullptr, std::move(listener)); }
  /// The listener ends with `owner`, so it may capture it.
  ListenerId Add(Handle<Object> owner, Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry->IsWanted(); });
    listeners_.push_back(std::make_shared<Entry>(ListenerId{++last_id_}, owner, std::move(listener)));
    return listeners_.back()->id;
  }
  /// Gives a function that removes the listener, and that is safe to call after the event has gone.
  std::function<void()> AddWithRemover(Listener listener) {
    // A call keeps the listener alive, since it may remove itself.
    const auto shared = std::make_shared<Listener>(std::move(listener));
    Add([shared](Args... args) { (*std::shared_ptr(shared))(args...); });
    return [added = std::weak_ptr(listeners_.back())] {
      if (const auto entry = added.lock()) {
        entry->removed = true;
        entry->listener = nullptr;
      }
    };
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry->removed |= entry->id == id; });
  }
  void RemoveAll() {
    std::erase_if(listeners_, [](const auto& entry) { return entry->removed = true; });
  }

  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const auto& entry) { return entry->IsWanted(); });
  }

  /// Runs the bindings, then the listeners. An exception in one is logged and does not stop the rest.
  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    for (const EventBinding& binding : std::vector(bindings)) Guarded([&] { binding.Call(); });
    for (const auto& entry : listeners) {
      if (entry->IsWanted()) Guarded([&] { entry->listener(args...); });
    }
  }

  std::vector<EventBinding> bindings;

 private:
  struct Entry {
    ListenerId id;
    Handle<Object> owner;
    Listener listener;
    bool removed = false;

    bool IsWanted() const { return !removed && (owner || owner.Id() == ObjectId()); }
  };

  std::vector<std::shared_ptr<Entry>> listeners_;
  int last_id_ = 0;
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Node& node, const ReadContext& context) {
    ReadValue(event.bindings, node, context);
  }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& copies) {
    CopyValue(to.bindings, from.bindings, copies);
  }
};

}  // namespace engine
