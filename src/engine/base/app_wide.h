#pragma once

namespace engine {

namespace detail {
void OnAppWideShutdown(void (*shut_down)());
void OnAppWideReset(void (*destroy)());

template <class T>
inline T* app_wide_instance = nullptr;
}  // namespace detail

/// The running app's one `T`, made at first use. State that would otherwise be a static variable lives here,
/// so that a test can start a fresh app in the same process.
template <class T>
T& AppWide() {
  T*& instance = detail::app_wide_instance<T>;
  if (!instance) [[unlikely]] {
    instance = new T();
    if constexpr (requires { instance->ShutDown(); }) {
      detail::OnAppWideShutdown([] { detail::app_wide_instance<T>->ShutDown(); });
    }
    detail::OnAppWideReset([] {
      delete detail::app_wide_instance<T>;
      detail::app_wide_instance<T> = nullptr;
    });
  }
  return *instance;
}

/// The app's `T` if something has asked for it already.
template <class T>
T* ExistingAppWide() {
  return detail::app_wide_instance<T>;
}

/// Ends the app: calls `ShutDown()` on the app-wide objects that have it, while all still exist, and then
/// destroys them, newest first.
void ResetAppWide();
/// Whether `ResetAppWide` is running: what was meant to last as long as the app is going now.
bool IsAppEnding();

}  // namespace engine
