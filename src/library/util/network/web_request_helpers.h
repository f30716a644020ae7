#pragma once

#include "engine/platform/http.h"
#include "engine/time/task.h"
#include "library/functional/option.h"

namespace library::WebRequestHelpers {

/// The body of the answer. A failure is logged and gives none; cancelling ends the transfer.
Task<Option<std::string>> Download(HttpRequest request, CancellationToken token = {});

/// The same for a plain GET, with up to `retries` more attempts and no pause between them.
Task<Option<std::string>> Get(std::string url, uint32_t retries, CancellationToken token = {});

void LogFailure(const std::string& url, const std::string& error);

}  // namespace library::WebRequestHelpers
