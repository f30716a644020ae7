/*
 * Bakes the content folder into the output folder, redoing only what changed. `PlanJobs` gives
 * each content file to a step and works out keys from all that goes into a job; `Run` keeps the
 * jobs whose key and files the old ledger vouches for. The sources of the others are cooked in
 * parallel, from the cache where possible, and then served one job at a time on the calling
 * thread. Finally the new ledger is written, and files that only the old one lists are removed.
 */
#include "tools/bake/oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/platform/files.h"
#include "tools/bake/cache.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Lists, in the output folder, which key each file there was written for.
constexpr const char* kLedgerFile = ".ledger";
using Ledger = std::multimap<Key, fs::path>;

struct Source {
  File file;
  Key key;
  // Stays empty if baking failed, which tells `Serve` to skip the job.
  std::optional<std::vector<File>> results;
};

/// Sources whose output is written together: one alone, or all of a step that joins.
struct Job {
  const Step* step;
  std::vector<Source> sources;
  Key key = 0;
  std::vector<File> read;  ///< For the join.
};

Ledger ReadLedger(const fs::path& output) {
  Ledger ledger;
  std::istringstream lines(ReadFile(output / kLedgerFile).value_or(""));
  Key key;
  // Streams write paths in quotes and read them back so, which lets them contain spaces. A missing
  // ledger reads as an empty one, and then every job runs.
  for (fs::path path; lines >> key >> path;) ledger.emplace(key, path);
  return ledger;
}

void WriteLedger(const fs::path& output, const Ledger& ledger) {
  std::ostringstream lines;
  for (const auto& [key, path] : ledger) lines << key << ' ' << path << '\n';
  WriteFile(output / kLedgerFile, lines.str());
}

bool Takes(const Step& step, const fs::path& path) {
  // The slash keeps a folder "art" from taking "artwork/a.svg". An empty folder or extension
  // accepts anything.
  return (step.folder.empty() || path.native().starts_with(step.folder + '/')) &&
         (step.extension.empty() || path.extension() == step.extension);
}

Key KeyOf(const Step& step, const fs::path& project) {
  Key key = Mix(Mix(0, step.folder), step.extension);
  for (const std::string& name : step.depends_on) {
    const fs::path path = project / name;
    if (!fs::is_directory(path)) key = Mix(key, engine::Files::Read(path));
    // `ListFiles` is empty for a plain file, so each dependency is read by just one of these two
    // lines.
    for (const fs::path& file : ListFiles(path)) key = Mix(key, engine::Files::Read(path / file));
  }
  return key;
}

Job PlanJoin(const Folders& folders, const Step& step, Key step_key) {
  Job job{&step, {}, step_key};
  for (const std::string& folder : step.join_reads) {
    for (const fs::path& path : ListFiles(folders.content / folder)) {
      File& file = job.read.emplace_back(folder / path, engine::Files::Read(folders.content / folder / path));
      // What the join reads is part of the key, so a change there runs the join again even if no
      // source changed.
      job.key = Mix(Mix(job.key, file.path.native()), file.bytes);
    }
  }
  return job;
}

std::vector<Job> PlanJobs(const Folders& folders, std::span<const Step> steps) {
  std::vector<Job> jobs;
  std::vector<fs::path> untaken = ListFiles(folders.content);
  for (const Step& step : steps) {
    const Key step_key = KeyOf(step, folders.project);
    // A joining step has one job for all its sources, made up front, so it runs even without
    // sources.
    if (step.join) jobs.push_back(PlanJoin(folders, step, step_key));
    // The predicate does the planning as it goes. A file leaves the list with the first step that
    // takes it, so the order of the steps decides between two that match.
    std::erase_if(untaken, [&](const fs::path& path) {
      if (!Takes(step, path)) return false;
      if (!step.join) jobs.push_back({&step});
      File file{path, engine::Files::Read(folders.content / path)};
      const Key key = Mix(Mix(step_key, path.native()), file.bytes);
      // `back()` is the job just pushed for this file, or the one shared by the joining step.
      jobs.back().sources.push_back({std::move(file), key});
      jobs.back().key = Mix(jobs.back().key, std::to_string(key));
      return true;
    });
  }
  return jobs;
}

template <class Work>
void InParallel(size_t count, const Work& work) {
  // Each thread draws the next index until none is left. The counter is declared before the
  // threads, whose destructors join them, so it outlives them and the function returns only when
  // all work is done. An exception that escaped `work` would end the process, which is why the
  // caller wraps it in `Reporting`.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads(
      std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), count));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

/// One run of the tool.
class Oven {
 public:
  explicit Oven(const Folders& folders)
      : folders_(folders), cache_(folders.cache), old_ledger_(ReadLedger(folders.output)) {}

  Report Run(std::vector<Job> jobs) {
    // Besides dropping jobs, this enters the kept files into `ledger_` and `outputs_`.
    std::erase_if(jobs, [&](const Job& job) { return KeepIfFresh(job); });
    // Should the run be cut off, no file that it has replaced may still pass for its old self.
    if (ledger_ != old_ledger_) WriteLedger(folders_.output, ledger_);

    // Points into the jobs' sources, so neither `jobs` nor their vectors may change size until the
    // cooking is over.
    std::vector<std::pair<const Step*, Source*>> work;
    for (Job& job : jobs) {
      for (Source& source : job.sources) work.emplace_back(job.step, &source);
    }
    InParallel(work.size(), [&](size_t i) { Reporting([&] { Cook(*work[i].first, *work[i].second); }); });
    // Serving needs no lock for the ledger and the outputs, since all threads have been joined by
    // now.
    for (Job& job : jobs) Reporting([&] { Serve(job); });

    if (!jobs.empty()) WriteLedger(folders_.output, ledger_);
    RemoveStaleOutput();
    if (report_.baked > 0) cache_.Prune();
    // Threads report in any order; sorting makes the output repeatable.
    std::ranges::sort(report_.errors);
    return report_;
  }

 private:
  template <class Action>
  void Reporting(const Action& action) {
    try {
      action();
    } catch (const std::exception& error) {
      const std::lock_guard lock(report_mutex_);
      report_.errors.push_back(error.what());
    }
  }

  bool KeepIfFresh(const Job& job) {
    const auto [first, last] = old_ledger_.equal_range(job.key);
    const auto exists = [&](const auto& entry) { return fs::exists(folders_.output / entry.second); };
    // One missing file is enough to serve the whole job again. A job without ledger entries is
    // never fresh.
    if (first == last || !std::all_of(first, last, exists)) return false;
    std::for_each(first, last, [&](const auto& entry) { Enter(job.key, entry.second); });
    return true;
  }

  void Enter(Key key, const fs::path& path) {
    // Kept and newly served files all pass through here, so a clash is found between either kind.
    if (!outputs_.insert(path).second) throw std::runtime_error("Two sources bake to " + path.string());
    ledger_.emplace(key, path);
  }

  void Cook(const Step& step, Source& source) {
    source.results = cache_.Find(source.key);
    if (source.results) return;
    // If this throws, nothing is cached, and the next run tries the source again.
    source.results = step.bake(source.file);
    cache_.Store(source.key, *source.results);
    const std::lock_guard lock(report_mutex_);
    ++report_.baked;
  }

  void Serve(Job& job) {
    std::vector<File> files;
    for (Source& source : job.sources) {
      // One failed source holds back the whole job, so a join never sees an incomplete set.
      if (!source.results) return;
      std::ranges::move(*source.results, std::back_inserter(files));
    }
    if (job.step->join) files = job.step->join(files, job.read);
    for (const File& file : files) {
      Enter(job.key, file.path);
      WriteFile(folders_.output / file.path, file.bytes);
      ++report_.written;
    }
  }

  void RemoveStaleOutput() {
    for (const auto& [key, path] : old_ledger_) {
      // A failed job has entered no files, so its earlier output goes as well.
      if (!outputs_.contains(path)) fs::remove(folders_.output / path);
    }
  }

  const Folders& folders_;
  const Cache cache_;
  const Ledger old_ledger_;
  Ledger ledger_;
  std::set<fs::path> outputs_;
  std::mutex report_mutex_;
  Report report_;
};

}  // namespace

Report Bake(const Folders& folders, std::span<const Step> steps) {
  return Oven(folders).Run(PlanJobs(folders, steps));
}

}  // namespace bake
