// What a delivery costs, against a bare loop over the same handlers. The program fails if a delivery
// allocates, or if it is slower than its budget.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

#include "bench/allocation_count.h"
#include "library/reactive/rx_ref.h"

namespace {

void BareLoop(benchmark::State& state) {
  int sum = 0;
  std::vector<std::function<void(int)>> handlers(state.range(0), [&sum](int value) { sum += value; });
  for (auto _ : state) {
    benchmark::DoNotOptimize(handlers);
    for (const auto& handler : handlers) handler(0);
  }
}

void Delivery(benchmark::State& state) {
  int sum = 0;
  library::Subject2<int> subject;
  const library::DisposableTracker tracker;
  for (int i = 0; i < state.range(0); ++i) subject.Subscribe(tracker, [&sum](int value) { sum += value; });
  const size_t before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(subject);
    subject.Push(0);
  }
  state.counters["allocations"] = static_cast<double>(allocations - before);
  tracker.Dispose();
}

/// A reactive reference that changes at every write, for its allocations alone.
void ReferenceWrite(benchmark::State& state) {
  int sum = 0;
  const library::RxRef<int> reference(0);
  const library::DisposableTracker tracker;
  reference.Subscribe(tracker, [&sum](int value) { sum += value; });
  const size_t before = allocations;
  for (auto _ : state) reference.Set(reference.value() + 1);
  state.counters["allocations"] = static_cast<double>(allocations - before);
  tracker.Dispose();
}

BENCHMARK(BareLoop)->Arg(1)->Arg(10)->Repetitions(5)->MinTime(0.1);
BENCHMARK(Delivery)->Arg(1)->Arg(10)->Repetitions(5)->MinTime(0.1);
BENCHMARK(ReferenceWrite)->MinTime(0.1);

/// Compares the best run of each kind, which is the one that a busy machine has disturbed least.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = best_.try_emplace(run.run_name.function_name + run.run_name.args, time).first->second;
      best = std::min(best, time);
      allocated_ |= run.counters.contains("allocations") && run.counters.at("allocations") > 0;
    }
  }

  bool IsWithin(const std::string& subscribers, double budget) const {
    if (!best_.contains("Delivery" + subscribers) || !best_.contains("BareLoop" + subscribers)) return true;
    const double ratio = best_.at("Delivery" + subscribers) / best_.at("BareLoop" + subscribers);
    fmt::print("{} subscribed: {:.2f} times the bare loop (budget {})\n", subscribers, ratio, budget);
    return ratio <= budget && !allocated_;
  }

 private:
  std::map<std::string, double> best_;
  bool allocated_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool one = reporter.IsWithin("1", 7);
  const bool ten = reporter.IsWithin("10", 2);
  return one && ten ? EXIT_SUCCESS : EXIT_FAILURE;
}
