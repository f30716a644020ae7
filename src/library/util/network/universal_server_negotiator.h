#pragma once

#include "engine/scene/component.h"
#include "library/util/network/server_request.h"

namespace library {

/// Sends requests, and tries a failed one again after a pause until its tries are used up. A request is left
/// as it is when this component's object is deactivated or destroyed.
class UniversalServerNegotiator : public Component {
 public:
  DECLARE_TYPE(UniversalServerNegotiator, Component);

  /// Starts the request, or starts it afresh. Its `State` tells the outcome.
  void Request(std::shared_ptr<ServerRequest> request);

 protected:
  virtual void Retry(const std::shared_ptr<ServerRequest>& request);
  /// Not called for a request that needed no transfer. Throwing fails the attempt.
  virtual void CompletionSuccessfull(ServerRequest& /*request*/) {}
  virtual void CompletionFailed(ServerRequest& /*request*/) {}

 private:
  Routine RequestRoutine(std::shared_ptr<ServerRequest> request);
  Routine RetryRoutine(std::shared_ptr<ServerRequest> request);
  void Deliver(ServerRequest& request);
};

}  // namespace library
