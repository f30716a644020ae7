/*
 * Turns telemetry calls into JSON records, with one record file for each of the three services.
 * The providers hold no state besides that file and build a small map per call. The file adds the
 * time, masks account keys and deals with disk errors, so the code here does none of that.
 */
#include "engine/base/log.h"
#include "engine/data/codec.h"
#include "providers/chosen.h"
#include "providers/telemetry/record_file.h"
#include "providers/telemetry/telemetry.h"

namespace providers {
namespace {

// The outer names share one map with the "time" that RecordFile::Append sets, so a record should
// not use that name itself.
Node Record(std::initializer_list<std::pair<std::string, Node>> members) {
  Node record = Node::Map();
  for (const auto& [name, value] : members) record.Set(name, value);
  return record;
}

/// Writes each event into analytics.jsonl.
class FileAnalytics final : public IAnalyticsProvider {
 public:
  Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
    co_await NextFrameStart();
    co_return DependencyStatus::Available;
  }

  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    Node values = Node::Map();
    for (const auto& [key, value] : parameters) {
      // The visit hands WriteValue the type actually held, so a number need not pass through text
      // first.
      values.Set(key, std::visit([](const auto& held) { return WriteValue(held); }, value));
    }
    // The parameters get a map of their own, so one named "event" or "time" cannot collide with
    // the members of the record.
    file_.Append(Record({{"event", Node::Text(name)}, {"parameters", values}}));
  }

 private:
  // The name picks both the file and the setting that turns it on, here "records.analytics".
  RecordFile file_{"analytics"};
};

/// Writes each line, error and key into crash_reports.jsonl.
class FileCrashReporter final : public ICrashReporter {
 public:
  void Log(const std::string& line) override { file_.Append(Record({{"log", Node::Text(line)}})); }

  void LogException(const std::string& message, const std::exception_ptr& cause) override {
    Node record = Record({{"exception", Node::Text(message)}});
    // Without a cause the member is left out, rather than written as an empty text.
    if (cause) record.Set("cause", Node::Text(MessageOf(cause)));
    file_.Append(record);
  }

  void SetCustomKey(const std::string& key, const std::string& value) override {
    // The key comes from the caller and is therefore nested, which keeps it apart from the
    // record's own members. If it equals one of the account key names, its value is masked.
    file_.Append(Record({{"custom_key", Record({{key, Node::Text(value)}})}}));
  }

 private:
  RecordFile file_{"crash_reports"};
};

/// Writes each call into attribution.jsonl.
class FileAttribution final : public IAttributionProvider {
 public:
  void Start(const std::string& api_key, const std::string& api_secret) override {
    // The names apiKey and apiSecret must match the list in record_file.cpp, which is how the file
    // knows to write "***" for both values. Under other names they would be written as they are.
    file_.Append(Record(
        {{"start", Record({{"apiKey", Node::Text(api_key)}, {"apiSecret", Node::Text(api_secret)}})}}));
  }

  void LimitDataSharing(bool limit) override {
    // Each call adds a line, so the file shows the sequence of choices and not just the latest.
    file_.Append(Record({{"limit_data_sharing", WriteValue(limit)}}));
  }

  void AdRevenue(const AdRevenueData& data) override {
    file_.Append(Record({{"ad_platform", Node::Text(data.ad_platform)},
                         {"currency", Node::Text(data.currency)},
                         {"revenue", WriteValue(data.revenue)}}));
  }

 private:
  RecordFile file_{"attribution"};
};

}  // namespace

// Callers get a reference to the shared pointer itself, so assigning to it replaces the provider
// for later callers.
std::shared_ptr<IAnalyticsProvider>& AnalyticsProvider() {
  return Chosen<IAnalyticsProvider, FileAnalytics>();
}

std::shared_ptr<ICrashReporter>& CrashReporter() {
  return Chosen<ICrashReporter, FileCrashReporter>();
}

std::shared_ptr<IAttributionProvider>& AttributionProvider() {
  return Chosen<IAttributionProvider, FileAttribution>();
}

}  // namespace providers
