#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

namespace engine {

/// The functions of libcurl that transfers call, found by name in the shared library.
struct CurlFunctions {
  decltype(&curl_global_init) global_init;
  decltype(&curl_global_cleanup) global_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_escape) easy_escape;
  decltype(&curl_free) free;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

/// libcurl and the many libraries it needs, mapped only while an object of this class lives. Opening the
/// library and setting it up take some milliseconds, so that happens on a thread of its own; letting it go is
/// quick and happens in the destructor.
class CurlLibrary {
 public:
  explicit CurlLibrary(std::string file = "libcurl.so.4");
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  /// Whether loading has ended, well or not. Never waits.
  bool IsReady();
  /// Once ready: the functions, or null if the library could not be loaded.
  const CurlFunctions* Functions();
  /// Once ready: why the library could not be loaded, or nothing.
  const std::string& Error();

  struct Loaded {
    void* handle = nullptr;
    CurlFunctions functions{};
    std::string error;
  };

 private:
  const Loaded& Result();

  std::future<Loaded> loading_;
  Loaded loaded_;
};

}  // namespace engine
