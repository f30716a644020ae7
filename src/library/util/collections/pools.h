#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/app_wide.h"
#include "library/library.h"

namespace library {

/// An empty container on loan from the app's pool of its type. It goes back when this does, emptied but with
/// its memory.
template <class Container>
class Pooled {
 public:
  Pooled() {
    if (spares_->empty()) return;
    container_ = std::move(spares_->back());
    spares_->pop_back();
  }
  ~Pooled() {
    container_.clear();
    if (spares_->size() < kMostRetained) spares_->push_back(std::move(container_));
  }
  Pooled(const Pooled&) = delete;
  Pooled& operator=(const Pooled&) = delete;

  Container& operator*() { return container_; }
  Container* operator->() { return &container_; }

 private:
  static constexpr size_t kMostRetained = 10000;

  struct Pool {
    std::shared_ptr<std::vector<Container>> spares = std::make_shared<std::vector<Container>>();
  };

  /// Shared, since a loan may outlive the app.
  std::shared_ptr<std::vector<Container>> spares_ = AppWide<Pool>().spares;
  Container container_;
};

namespace StringBuilderPool {

inline Pooled<std::string> Get() {
  return {};
}

}  // namespace StringBuilderPool

/// Lends stacks, whose top is their back.
template <class A>
struct StackPool {
  static Pooled<std::vector<A>> Get() { return {}; }
};

}  // namespace library
