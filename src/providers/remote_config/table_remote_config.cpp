/*
 * Keeps three layers of values: the defaults, the table last fetched and the active table. A fetch
 * fills only the second, from the network, its cache or a local file, and activation copies it
 * over the third. Lookups go to the active table first and then to the defaults, so a fetch alone
 * changes no answer.
 */
#include "providers/remote_config/table_remote_config.h"

#include "engine/base/log.h"
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/data/text_resource.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"

namespace providers {
namespace {

std::filesystem::path CacheFile() {
  return Files::PersistentFolder() / "remote_config_cache.json";
}

int64_t NowInMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Calendar::Now().time_since_epoch()).count();
}

Node ParseTable(std::string_view text) {
  Node table = ParseJson(text);
  if (!table.IsMap()) throw ContentError("the remote configuration is not a JSON object");
  return table;
}

Node ReadLocalTable() {
  const std::filesystem::path own = Files::PersistentFolder() / "remote_config.json";
  return ParseTable(Files::Exists(own) ? Files::Read(own) : LoadTextResource("remote_config"));
}

// The cached table counts only for the same address and within the interval. With 12 hours, a
// download 11 hours old is used and one exactly 12 hours old is not. A time in the future, as
// after the clock was set back, is refused too; otherwise it could block downloads for long.
std::optional<Node> RecentDownload(const std::string& url, int64_t interval_ms) {
  if (!Files::Exists(CacheFile())) return {};
  try {
    const Node cache = ParseJson(Files::Read(CacheFile()));
    const int64_t now = NowInMilliseconds(), time = cache.At("time").As<int64_t>();
    if (cache.At("url").Is(url) && time <= now && time > now - interval_ms) return cache.At("table");
  } catch (const std::exception&) {
    // A damaged cache only costs a download.
  }
  return {};
}

void RememberDownload(const std::string& url, const Node& table) {
  Node cache = Node::Map();
  cache.Set("url", Node::Text(url));
  cache.Set("time", WriteValue(NowInMilliseconds()));
  cache.Set("table", table);
  // The cache only spares later downloads, so a failed write must not fail the fetch that already
  // has its table.
  Guarded([&] { Files::Write(CacheFile(), WriteJson(cache)); });
}

// Both parameters are taken by value, so the coroutine owns them across its waits and later
// changes to the settings do not touch a running download.
Task<Node> Download(std::string url, FetchSettings settings) {
  if (std::optional<Node> table = RecentDownload(url, settings.minimum_interval_ms)) co_return *table;

  // The request counts in seconds: 1500 ms become 1.5, since the cast comes before the division.
  const HttpRequest request{.url = url, .timeout = static_cast<float>(settings.timeout_ms) / 1000};
  const HttpTransfer transfer(request);
  while (!transfer.IsDone()) co_await NextFrame();
  if (!transfer.Succeeded()) throw std::runtime_error(transfer.Error());

  // Parsing comes before remembering, so a body that is not a JSON object throws and never
  // replaces the cache.
  const Node table = ParseTable(transfer.Body());
  RememberDownload(url, table);
  co_return table;
}

}  // namespace

Task<> TableRemoteConfig::SetDefaultsAsync(ConfigDefaults defaults) {
  co_await NextFrameStart();
  defaults_ = std::move(defaults);
}

Task<> TableRemoteConfig::FetchAsync() {
  co_await NextFrameStart();
  const auto url = Settings::Get<std::string>("remote_config.url");
  if (url.empty()) {
    fetched_ = ReadLocalTable();
  } else {
    // If the download throws, the assignment does not happen and the table of the last good fetch
    // stays.
    fetched_ = co_await Download(url, settings_);
  }
}

Task<> TableRemoteConfig::ActivateAsync() {
  co_await NextFrameStart();
  // A copy, so activating again without a new fetch gives the same table.
  active_ = fetched_;
}

RemoteValue TableRemoteConfig::GetValue(const std::string& key) const {
  // A null in the table counts as absent, so the default answers and is named as the source.
  if (const Node* value = active_.Find(key); value && !value->IsNull()) {
    // A document may stand in the table as itself, in place of a string full of escapes.
    return {ValueSource::RemoteValue, value->IsScalar() ? value->Scalar() : WriteJson(*value)};
  }
  if (!defaults_.contains(key)) return {};
  // Defaults take the form of text as well, so that the readers of RemoteValue treat both sources
  // alike: true becomes "true" and 5 becomes "5".
  return {ValueSource::DefaultValue,
          std::visit([](const auto& value) { return fmt::to_string(value); }, defaults_.at(key))};
}

}  // namespace providers
