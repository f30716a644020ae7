/*
 * Opens the shared library on a background thread, looks up its functions by name and runs
 * libcurl's global set-up there. The outcome comes back through a future; the first call that
 * needs it moves it into `loaded_`, waiting if need be. A null handle marks a failed load for the
 * accessors and the destructor alike.
 */
#include "engine/platform/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

/// Finds `name` in `handle`, or else notes it in `missing` if that names no other function yet.
template <class Function>
void Find(void* handle, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function && missing.empty()) missing = name;
}

/// The first function that the library lacks, or nothing.
std::string FindAll(void* handle, CurlFunctions& functions) {
  std::string missing;
  Find(handle, "curl_global_init", functions.global_init, missing);
  Find(handle, "curl_global_cleanup", functions.global_cleanup, missing);
  Find(handle, "curl_multi_init", functions.multi_init, missing);
  Find(handle, "curl_multi_cleanup", functions.multi_cleanup, missing);
  Find(handle, "curl_multi_add_handle", functions.multi_add_handle, missing);
  Find(handle, "curl_multi_remove_handle", functions.multi_remove_handle, missing);
  Find(handle, "curl_multi_perform", functions.multi_perform, missing);
  Find(handle, "curl_multi_info_read", functions.multi_info_read, missing);
  Find(handle, "curl_easy_init", functions.easy_init, missing);
  Find(handle, "curl_easy_cleanup", functions.easy_cleanup, missing);
  Find(handle, "curl_easy_setopt", functions.easy_setopt, missing);
  Find(handle, "curl_easy_getinfo", functions.easy_getinfo, missing);
  Find(handle, "curl_easy_strerror", functions.easy_strerror, missing);
  Find(handle, "curl_easy_escape", functions.easy_escape, missing);
  Find(handle, "curl_free", functions.free, missing);
  Find(handle, "curl_slist_append", functions.slist_append, missing);
  Find(handle, "curl_slist_free_all", functions.slist_free_all, missing);
  return missing;
}

CurlLibrary::Loaded Load(const std::string& file) {
  CurlLibrary::Loaded loaded;
  // Local, so that its names never stand in for another library's.
  loaded.handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!loaded.handle) {
    loaded.error = fmt::format("The network library cannot be loaded: {}", dlerror());
    return loaded;
  }
  // The look-up must succeed in full before `global_init` is called, as a missing function is a
  // null pointer.
  if (const std::string missing = FindAll(loaded.handle, loaded.functions); !missing.empty()) {
    loaded.error = fmt::format("{} is no network library: it lacks {}", file, missing);
  } else if (const CURLcode result = loaded.functions.global_init(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
    // The message lies in the library's own memory, so it is copied into `error` before the
    // `dlclose` below.
    loaded.error =
        fmt::format("The network library cannot start: {}", loaded.functions.easy_strerror(result));
  } else {
    return loaded;
  }
  // Reached only on failure. With the handle cleared, `Functions` returns null and the dangling
  // pointers are not handed out.
  dlclose(std::exchange(loaded.handle, nullptr));
  return loaded;
}

}  // namespace

// The task owns its copy of the name and returns its result by value, so it touches no member of
// the object.
CurlLibrary::CurlLibrary(std::string file)
    : loading_(std::async(std::launch::async, [file = std::move(file)] { return Load(file); })) {}

CurlLibrary::~CurlLibrary() {
  // Waits for a load still under way; a failed one has already closed its library.
  if (!Result().handle) return;
  loaded_.functions.global_cleanup();
  dlclose(loaded_.handle);
}

bool CurlLibrary::IsReady() {
  // An invalid future means that `Result` has already taken the outcome.
  return !loading_.valid() || loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const CurlFunctions* CurlLibrary::Functions() {
  return Result().handle ? &loaded_.functions : nullptr;
}

const std::string& CurlLibrary::Error() {
  return Result().error;
}

const CurlLibrary::Loaded& CurlLibrary::Result() {
  // `get` works once per future and leaves it invalid, so later calls go straight to the stored
  // result.
  if (loading_.valid()) loaded_ = loading_.get();
  return loaded_;
}

}  // namespace engine
