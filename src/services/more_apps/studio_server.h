#pragma once

#include "library/functional/future.h"
#include "services/more_apps/more_apps_documents.h"

namespace services {

namespace MAServicesData {

/// The text resource "MoreAppsData", with its addresses as the settings "more_apps" redirect them. A faulty
/// one is logged, gives nothing, and is read again at the next call.
Option<MaServicesDataJson> GetData();

}  // namespace MAServicesData

/// The version of the server's documents, or None if it could not be had. It is asked for once in a run.
IFuture<Option<std::string>> moreAppsVersionFuture();

/// Whether a text from the server may name a file or a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace services
