#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowDeadHandle(const std::type_info& pointer_type, bool was_set);
}

/// A weak reference to a scene object, a component, or an interface of a component. It is false when empty or
/// once its target is destroyed, and using it then throws. It keeps its identity and hash after that, so it
/// can be a key.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : target_(target) {
    if (target) id_ = dynamic_cast<const Object&>(*target).Id();
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.Get()), id_(other.Id()) {}

  explicit operator bool() const { return id_.IsAlive(); }
  /// The target, or null.
  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id_.IsAlive()) [[unlikely]] {
      detail::ThrowDeadHandle(typeid(T*), id_.serial != 0);
    }
    return target_;
  }

  /// The same target as another class; empty when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  ObjectId Id() const { return id_; }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(const Object* other) const { return other ? id_ == other->Id() : !*this; }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& handle) const { return handle.Id().serial; }
};
