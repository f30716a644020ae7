#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  using Fields = std::vector<std::pair<std::string, std::string>>;

  /// Only http and https are fetched, also after a redirect.
  std::string url;
  Fields headers;
  /// With any field the request is a POST of a URL-encoded form; otherwise it is a GET.
  Fields form;
  /// Real seconds for the whole transfer.
  float timeout = 30;
  /// A longer answer is an error.
  size_t max_bytes = 16 << 20;
};

/// One request on its way. It never blocks a frame, is never done before the next frame, and is cancelled by
/// being destroyed.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool IsDone() const;
  bool Succeeded() const { return IsDone() && Error().empty(); }
  /// Why it failed, or nothing. A status outside 2xx is a failure.
  const std::string& Error() const;
  /// 0 until a server has answered.
  int Status() const;
  /// The bytes received, also beside a failing status.
  const std::string& Body() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

namespace Http {

/// From now on addresses below `prefix` are answered from the files in `folder`, and never reach the network.
/// The query and the form are not looked at; a missing file is a 404.
void Mount(std::string prefix, std::filesystem::path folder);

/// Moves every transfer along. The frame loop calls it.
void Poll();

}  // namespace Http
}  // namespace engine
