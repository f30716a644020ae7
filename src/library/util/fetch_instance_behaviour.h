#pragma once

#include "library/util/instance_behaviour.h"

namespace library {

enum class FetchType { NotFetched, Fetched, Finished };

/// A service that fetches something first, and then runs the callbacks that have waited for it.
template <class T>
class FetchInstanceBehaviour : public InstanceBehaviour<T> {
 public:
  /// Runs `callback` at once if the fetch is complete, and otherwise in the frame after it completes.
  void RegisterRunAfterFetch(std::function<void()> callback) {
    if (!callback) return;
    m_Status == FetchType::NotFetched ? m_Delegates.push_back(std::move(callback)) : callback();
  }

  void OnStart() override { this->StartRoutine(Fetch()); }
  void OnFrame() override {
    if (m_Status != FetchType::Fetched) return;
    m_Status = FetchType::Finished;
    OnFetched();
  }

 protected:
  /// An override sets `m_Status` to `Fetched` when it is done.
  virtual Routine Fetch() { co_await NextFrame(); }
  virtual void OnFetched() {
    for (const auto& callback : std::vector(m_Delegates)) callback();
  }

  std::vector<std::function<void()>> m_Delegates;
  FetchType m_Status = FetchType::NotFetched;
};

}  // namespace library
