#pragma once

namespace engine {

namespace detail {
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

/// Destroys every app-wide object, newest first.
void ResetAppWide();
/// Whether `ResetAppWide` is running: what was meant to last as long as the app is going now.
bool IsAppEnding();

}  // namespace engine
