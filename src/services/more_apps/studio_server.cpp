/*
 * Supplies the server's addresses and the version of its documents, and decides which of its texts
 * may name files. The addresses are read from a resource and redirected once, then kept app-wide.
 * The version request takes its address from them, and its future is kept beside them, so that all
 * callers share one request.
 */
#include "services/more_apps/studio_server.h"

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/time/task.h"
#include "library/functional/log.h"
#include "library/util/resources/utils.h"

namespace services {
namespace {

/// A version names a folder.
constexpr size_t kLongestVersion = 255;

struct Server {
  Option<MaServicesDataJson> m_ServicesData;
  Option<IFuture<Option<std::string>>> version;
};

/// The sample server's addresses are answered from the shipped files, or else by the server that stands in
/// for it.
MaServicesDataJson Redirected(MaServicesDataJson data) {
  const auto sample = Settings::Get<std::string>("more_apps.sample_address");
  if (sample.empty()) return data;
  // The folder that holds the shipped version file answers for the sample address.
  if (const auto shipped = Resources::Locate("promo_server/version"))
    Http::Mount(sample, shipped->parent_path());
  // Without a setting of its own the server is the sample address itself, and the replacement
  // below changes nothing.
  const auto server = Settings::Get("more_apps.server", sample);
  for (std::string* address : {&data.MoreAppsIconLink, &data.MoreAppsVersionUrl, &data.MoreAppsLink}) {
    // Only the leading part is exchanged, so the path after it survives. An address elsewhere is
    // left alone.
    if (address->starts_with(sample)) address->replace(0, sample.size(), server);
  }
  return data;
}

// Status 0 means that no answer came, which gives None quietly. A failure with another status, or
// a body such as "a/b", is logged and gives None too.
Option<std::string> VersionIn(const HttpTransfer& transfer) {
  // Being offline is no error.
  if (!transfer.Succeeded() && transfer.Status() == 0) return None;
  if (transfer.Succeeded() && IsPlainFileName(transfer.Body())) return Some(transfer.Body());
  Log::Error("More Apps: the server's version cannot be used. " + transfer.Error());
  return None;
}

Task<> RequestVersion(IPromise<Option<std::string>> promise) {
  const Option<MaServicesDataJson> data = MAServicesData::GetData();
  if (!data) co_return;
  const HttpRequest request{.url = data->MoreAppsVersionUrl, .max_bytes = kLongestVersion};
  // Lives in the coroutine's frame, so it lasts through the waiting below.
  const HttpTransfer transfer(request);
  while (!transfer.IsDone()) co_await NextFrame();
  promise.Complete(VersionIn(transfer));
}

}  // namespace

Option<MaServicesDataJson> MAServicesData::GetData() {
  // A reference to the shared state, so the assignment in the callback below is what later calls
  // find.
  Option<MaServicesDataJson>& data = AppWide<Server>().m_ServicesData;
  if (data) return data;
  Utils::LoadAndParseResource<MaServicesDataJson>("text/MoreAppsData")
      .VoidFold(
          [](const std::exception_ptr& error) {
            Log::Error(fmt::format("Exception while parsing MoreAppsData config: {}.", MessageOf(error)));
          },
          [&](const MaServicesDataJson& read) { data = Some(Redirected(read)); });
  return data;
}

IFuture<Option<std::string>> moreAppsVersionFuture() {
  auto& version = AppWide<Server>().version;
  // The first caller starts the request. Later ones get the same future, whether or not it has
  // completed.
  if (!version) version = Some(FutureFn::Async<Option<std::string>>(RequestVersion));
  return *version;
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the set, where a plain C string would end before it.
  // "1.2" passes, ".." and "a/b" do not, and an empty name passes.
  return name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace services
