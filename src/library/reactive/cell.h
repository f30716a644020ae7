#pragma once

// Cells that notify nobody, and the views that fit them and reactive values alike.

#include <concepts>
#include <functional>
#include <memory>

#include "library/library.h"

namespace library {

/// A cell whose value is worked out at every read.
template <class A>
class Val {
 public:
  explicit Val(std::function<A()> get) : get_(std::move(get)) {}

  A value() const { return get_(); }

 private:
  std::function<A()> get_;
};

/// A cell that all its copies share.
template <class A>
class Ref {
 public:
  explicit Ref(A value) : value_(std::make_shared<A>(std::move(value))) {}

  A& value() const { return *value_; }
  void Set(A value) const { *value_ = std::move(value); }

 private:
  std::shared_ptr<A> value_;
};

/// Anything that has a `value()`.
template <class A>
class IVal : public Val<A> {
 public:
  template <class Cell>
  requires(!std::derived_from<Cell, IVal>) IVal(Cell cell) : Val<A>([cell] { return cell.value(); }) {}
};

/// Anything that has a `value()` and a `Set`.
template <class A>
class IRef : public IVal<A> {
 public:
  template <class Cell>
  requires(!std::derived_from<Cell, IRef>) IRef(Cell cell)
      : IVal<A>(cell), set_([cell](A value) { cell.Set(std::move(value)); }) {}

  void Set(A value) const { set_(std::move(value)); }

 private:
  std::function<void(A)> set_;
};

}  // namespace library
