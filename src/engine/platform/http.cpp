#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/app_wide.h"
#include "engine/math/scalar.h"
#include "engine/platform/files.h"
#include "engine/platform/http_mounts.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;

/// The transfers under way. Each shares it, so that they may outlive the app's other state.
struct Pool {
  ~Pool() { curl_multi_cleanup(multi); }

  /// Made for the first transfer that needs the network.
  CURLM* multi = nullptr;
  std::vector<HttpTransfer::State*> from_files;
};

struct SharedPool {
  std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

std::string Escaped(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

std::string FormBody(const HttpRequest::Fields& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
  return body;
}

}  // namespace

struct HttpTransfer::State {
  explicit State(const HttpRequest& request) : max_bytes(request.max_bytes) {
    if (const auto mounted = MountedFile(request.url)) {
      file = *mounted;
      pool->from_files.push_back(this);
    } else {
      Send(request);
    }
  }

  ~State() { Disconnect(); }

  void Send(const HttpRequest& request) {
    if (!pool->multi) pool->multi = curl_multi_init();
    easy = curl_easy_init();
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!request.form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, FormBody(request.form).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name look-up that is under way, and the picture freezes.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(pool->multi, easy);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    State& state = *static_cast<State*>(target);
    if (state.body.size() + count > state.max_bytes) return CURL_WRITEFUNC_ERROR;
    state.body.append(bytes, count);
    return count;
  }

  void FinishFromNetwork(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    Finish(static_cast<int>(code));
    if (result == CURLE_OK) return;
    body.clear();
    error = result == CURLE_WRITE_ERROR ? fmt::format("The answer is longer than {} bytes", max_bytes)
                                        : curl_easy_strerror(result);
  }

  void FinishFromFile() {
    try {
      body = Files::Read(file);
      Finish(200);
    } catch (const std::system_error&) {
      Finish(404);
    }
  }

  void Finish(int final_status) {
    done = true;
    status = final_status;
    if (status / 100 != 2) error = fmt::format("HTTP status {}", status);
    Disconnect();
  }

  void Disconnect() {
    std::erase(pool->from_files, this);
    if (!easy) return;
    curl_multi_remove_handle(pool->multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(headers);
  }

  std::shared_ptr<Pool> pool = AppWide<SharedPool>().pool;
  size_t max_bytes;
  std::filesystem::path file;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;

  bool done = false;
  int status = 0;
  std::string error;
  std::string body;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : state_(std::make_unique<State>(request)) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const {
  return state_->done;
}

const std::string& HttpTransfer::Error() const {
  return state_->error;
}

int HttpTransfer::Status() const {
  return state_->status;
}

const std::string& HttpTransfer::Body() const {
  return state_->body;
}

void Http::Poll() {
  Pool& pool = *AppWide<SharedPool>().pool;
  while (!pool.from_files.empty()) pool.from_files.front()->FinishFromFile();
  if (!pool.multi) return;

  int count = 0;
  curl_multi_perform(pool.multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(pool.multi, &count)) {
    HttpTransfer::State* state = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    state->FinishFromNetwork(message->data.result);
  }
}

}  // namespace engine
