/*
 * Runs each request as a coroutine that waits frame by frame for its transfer, delivers the answer
 * and passes a failure to `Retry`, which pauses and comes back through `Request`. The transfer in
 * `Www` marks the current attempt: a routine that finds another one there ends without touching
 * the request.
 */
#include "library/util/network/universal_server_negotiator.h"

namespace library {

DEFINE_TYPE(UniversalServerNegotiator) {}

void UniversalServerNegotiator::Request(std::shared_ptr<ServerRequest> request) {
  request->Reset();
  if (request->Run()) StartRoutine(RequestRoutine(std::move(request)));
}

Routine UniversalServerNegotiator::RequestRoutine(std::shared_ptr<ServerRequest> request) {
  // Holding the transfer here keeps it alive, so its address cannot be reused and the comparison
  // below stays reliable.
  const std::shared_ptr<HttpTransfer> transfer = request->Www;
  const auto is_superseded = [&] { return request->Www != transfer; };
  while (transfer && !transfer->IsDone() && !is_superseded()) co_await NextFrame();
  if (is_superseded()) co_return;
  try {
    Deliver(*request);
  } catch (...) {
    request->State = ServerRequestState::Error;
  }
  if (request->State == ServerRequestState::Error) Retry(request);
}

void UniversalServerNegotiator::Deliver(ServerRequest& request) {
  const std::string error = request.Www ? request.Www->Error() : "";
  // If `HandleError` returns true, the error is accepted and the body is processed as usual.
  if (!error.empty() && !request.HandleError()) throw std::runtime_error("Receive error : " + error);
  request.SetData(request.Www ? request.Www->Body() : "");
  request.Completed();
  request.State = ServerRequestState::Completed;
  // The state is already `Completed` here; if this hook throws, `RequestRoutine` turns it into
  // `Error` and the request is retried.
  CompletionSuccessfull(request);
}

void UniversalServerNegotiator::Retry(const std::shared_ptr<ServerRequest>& request) {
  // With `Tries` at 1 the count drops to 0 and another attempt follows; at 0 the failure is final.
  if (request->Tries <= 0) return CompletionFailed(*request);
  --request->Tries;
  request->Reset();
  StartRoutine(RetryRoutine(request));
}

Routine UniversalServerNegotiator::RetryRoutine(std::shared_ptr<ServerRequest> request) {
  co_await Seconds(static_cast<float>(request->RetryWait));
  Request(request);
}

}  // namespace library
