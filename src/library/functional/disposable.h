#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "library/library.h"

namespace library {

/// A shared handle to something that can be ended. Dropping the handle ends nothing, and a default-made one
/// has nothing to end.
class IDisposable {
 public:
  /// What the copies of a handle share. Derive from it to make a class of your own disposable.
  class Body {
   public:
    virtual ~Body() = default;
    virtual void Dispose() = 0;
  };

  IDisposable() = default;
  template <std::derived_from<Body> T>
  IDisposable(std::shared_ptr<T> body) : body_(std::move(body)) {}

  /// The handle itself may be overwritten or destroyed by what this runs.
  void Dispose() const;

  bool operator==(const IDisposable&) const = default;
  size_t GetHashCode() const { return std::hash<Body*>()(body_.get()); }
  std::string ToString() const;

 protected:
  std::shared_ptr<Body> body_;
};

/// Runs `action` at the first `Dispose` only, even if it throws or disposes the handle again.
IDisposable ActionDisposable(std::function<void()> action);

/// Runs `action` at every `Dispose` until one run has returned.
IDisposable DisposableAction(std::function<void()> action);

namespace EmptyDisposable {

/// The handle of a subscription that needed no registration.
inline IDisposable instance() {
  return {};
}

}  // namespace EmptyDisposable
}  // namespace library
