#include "engine/platform/http.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

#include "engine/base/app_wide.h"
#include "engine/math/scalar.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/files.h"
#include "engine/platform/http_mounts.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
/// The app fetches in short bursts: a table and then its pictures, a retry right after a failure. The library
/// stays that long after the last transfer of a burst, so that a burst loads it once; servers seldom keep an
/// idle connection open for longer, so keeping it past that would save nothing but the load, some
/// milliseconds on a thread of its own.
constexpr auto kQuietTimeBeforeLettingGo = std::chrono::seconds(10);

struct Pool;

}  // namespace

struct HttpTransfer::State {
  explicit State(const HttpRequest& request);
  ~State() { Disconnect(); }

  void Send();
  static size_t Receive(char* bytes, size_t, size_t count, void* target);
  void FinishFromNetwork(CURLcode result);
  void FinishFromFile();
  void FinishWithout(const std::string& why);
  void Finish(int final_status);
  void Disconnect();

  std::shared_ptr<Pool> pool;
  HttpRequest request;
  std::filesystem::path file;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;

  bool done = false;
  int status = 0;
  std::string error;
  std::string body;
};

namespace {

/// The transfers under way, and the library for as long as they need it. Each transfer shares it, so that
/// they may outlive the app's other state.
struct Pool {
  ~Pool() { LetGo(); }

  void Add(HttpTransfer::State& state);
  void Poll();
  /// Sends the transfers that waited for the library once it is loaded, or fails them if it cannot be.
  void SendWhenLoaded();
  /// Moves the transfers on the network along, and finishes those that have ended.
  void Perform();
  void LetGoWhenQuiet();
  void LetGo();

  const CurlFunctions& Curl() { return *library->Functions(); }

  /// Loaded for the first transfer that needs the network, and let go when none has for a while.
  std::optional<CurlLibrary> library;
  CURLM* multi = nullptr;
  std::vector<HttpTransfer::State*> from_files;
  std::vector<HttpTransfer::State*> waiting_for_library;
  size_t on_the_network = 0;
  std::optional<Clock::time_point> quiet_since;
};

struct SharedPool {
  std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

std::string Escaped(const CurlFunctions& curl, const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl.easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl.free);
  return escaped.get();
}

std::string FormBody(const CurlFunctions& curl, const HttpRequest::Fields& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Escaped(curl, name) + "=" + Escaped(curl, value);
  return body;
}

void Pool::Add(HttpTransfer::State& state) {
  if (const auto mounted = MountedFile(state.request.url)) {
    state.file = *mounted;
    from_files.push_back(&state);
    return;
  }
  if (!library) library.emplace();
  waiting_for_library.push_back(&state);
}

void Pool::Poll() {
  while (!from_files.empty()) from_files.front()->FinishFromFile();
  if (!library) return;
  SendWhenLoaded();
  if (multi) Perform();
  LetGoWhenQuiet();
}

void Pool::Perform() {
  const CurlFunctions& curl = Curl();
  int count = 0;
  curl.multi_perform(multi, &count);
  while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
    HttpTransfer::State* state = nullptr;
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    state->FinishFromNetwork(message->data.result);
  }
}

void Pool::SendWhenLoaded() {
  if (waiting_for_library.empty() || !library->IsReady()) return;
  if (!library->Functions()) {
    const std::string why = library->Error();
    while (!waiting_for_library.empty()) waiting_for_library.front()->FinishWithout(why);
    return;
  }
  if (!multi) multi = Curl().multi_init();
  for (HttpTransfer::State* state : std::exchange(waiting_for_library, {})) state->Send();
}

void Pool::LetGoWhenQuiet() {
  if (!waiting_for_library.empty() || on_the_network > 0) {
    quiet_since.reset();
  } else if (!quiet_since) {
    quiet_since = Clock::now();
  } else if (Clock::now() - *quiet_since >= kQuietTimeBeforeLettingGo) {
    LetGo();
  }
}

void Pool::LetGo() {
  if (multi) Curl().multi_cleanup(std::exchange(multi, nullptr));
  library.reset();
  quiet_since.reset();
}

}  // namespace

HttpTransfer::State::State(const HttpRequest& request) : pool(AppWide<SharedPool>().pool), request(request) {
  pool->Add(*this);
}

void HttpTransfer::State::Send() {
  const CurlFunctions& curl = pool->Curl();
  easy = curl.easy_init();
  for (const auto& [name, value] : request.headers) {
    headers = curl.slist_append(headers, (name + ": " + value).c_str());
  }
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (!request.form.empty()) {
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, FormBody(curl, request.form).c_str());
  }
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeout * 1000)));
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise cancelling waits for a name look-up that is under way, and the picture freezes.
  curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl.easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl.multi_add_handle(pool->multi, easy);
  ++pool->on_the_network;
}

size_t HttpTransfer::State::Receive(char* bytes, size_t, size_t count, void* target) {
  State& state = *static_cast<State*>(target);
  if (state.body.size() + count > state.request.max_bytes) return CURL_WRITEFUNC_ERROR;
  state.body.append(bytes, count);
  return count;
}

void HttpTransfer::State::FinishFromNetwork(CURLcode result) {
  const CurlFunctions& curl = pool->Curl();
  long code = 0;
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  Finish(static_cast<int>(code));
  if (result == CURLE_OK) return;
  body.clear();
  error = result == CURLE_WRITE_ERROR ? fmt::format("The answer is longer than {} bytes", request.max_bytes)
                                      : curl.easy_strerror(result);
}

void HttpTransfer::State::FinishFromFile() {
  try {
    body = Files::Read(file);
    Finish(200);
  } catch (const std::system_error&) {
    Finish(404);
  }
}

void HttpTransfer::State::FinishWithout(const std::string& why) {
  Finish(0);
  error = why;
}

void HttpTransfer::State::Finish(int final_status) {
  done = true;
  status = final_status;
  if (status / 100 != 2) error = fmt::format("HTTP status {}", status);
  Disconnect();
}

void HttpTransfer::State::Disconnect() {
  std::erase(pool->from_files, this);
  std::erase(pool->waiting_for_library, this);
  if (!easy) return;
  const CurlFunctions& curl = pool->Curl();
  curl.multi_remove_handle(pool->multi, easy);
  curl.easy_cleanup(std::exchange(easy, nullptr));
  curl.slist_free_all(std::exchange(headers, nullptr));
  --pool->on_the_network;
}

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
  AppWide<SharedPool>().pool->Poll();
}

}  // namespace engine
