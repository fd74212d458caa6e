#pragma once
// The time of each benchmark for the ratio reports: its run's time, or
// with repetitions the fastest one (a "min" aggregate), which a shared
// machine disturbs least.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FastestTimes {
 public:
  using Run = benchmark::BenchmarkReporter::Run;
  enum Clock { kCpu, kReal };
  explicit FastestTimes(Clock clock) : clock_(clock) {}

  void Add(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
      const bool fastest = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
      if (r.run_type != Run::RT_Iteration && !fastest) continue;
      const std::string name = r.run_name.str();
      Entry& e = times_[name];
      const double time = clock_ == kCpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
      if (fastest || !e.fastest) e = {time, fastest};
      if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
    }
  }
  // 0 for a benchmark that did not run.
  double Time(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second.time;
  }
  // In the order they were first reported.
  const std::vector<std::string>& Names() const { return order_; }

 private:
  struct Entry {
    double time = 0;
    bool fastest = false;
  };
  Clock clock_;
  std::map<std::string, Entry> times_;
  std::vector<std::string> order_;
};

// Console output as usual, then a summary from the times collected.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter(FastestTimes::Clock clock, std::function<void(const FastestTimes&)> summary)
      : times_(clock), summary_(std::move(summary)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    times_.Add(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    summary_(times_);
  }

 private:
  FastestTimes times_;
  std::function<void(const FastestTimes&)> summary_;
};
