/*
 * Fetches a body over HTTP in a coroutine that polls once a frame, and can repeat failed attempts.
 */
#include "library/util/network/web_request_helpers.h"

#include "library/functional/log.h"

namespace library::WebRequestHelpers {

Task<Option<std::string>> Download(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancelled();
  // It belongs to the coroutine's frame, so it is destroyed when cancellation throws out of the
  // wait.
  const HttpTransfer transfer(request);
  while (!transfer.IsDone()) co_await NextFrame().OrCancel(token);
  if (transfer.Succeeded()) co_return Some(transfer.Body());
  LogFailure(request.url, transfer.Error());
  co_return None;
}

Task<Option<std::string>> Get(std::string url, uint32_t retries, CancellationToken token) {
  const HttpRequest request{.url = url};
  while (true) {
    const auto attempt = Download(request, token);
    const Option<std::string> body = co_await attempt;
    // The count is touched only after a failure: with `retries` at 2 the tests see 2, 1 and 0,
    // which makes three attempts. It is compared before it is lowered, so 0 means a single
    // attempt.
    if (body || retries-- == 0) co_return body;
  }
}

void LogFailure(const std::string& url, const std::string& error) {
  Log::Error("Could not download " + url + ". Error: " + error + ".");
}

}  // namespace library::WebRequestHelpers
