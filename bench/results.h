#pragma once
// Rows for the results table, and the medians Google Benchmark reports.
//
// A row is one line of tab-separated fields, the way bench/run.sh reads them:
//   row    section  measure  result  floor  ratio  target  verdict
//   point  series   n        ns
//   note   text
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zelmor::bench {

class Rows {
  public:
    explicit Rows(const std::string& path);
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    void row(const std::string& section, const std::string& measure, const std::string& result,
             const std::string& floor, const std::string& ratio, const std::string& target, const std::string& verdict);
    void point(const std::string& series, int n, double ns);
    void note(const std::string& text);

  private:
    std::FILE* file_ = nullptr;
};

std::string Fixed(double value, int decimals);
// 850 ns, 12.3 us, 4.56 ms
std::string Duration(double ns);
std::string Verdict(bool met);

// The console's output as usual, and the median of each benchmark's
// repetitions kept by name, in nanoseconds per iteration.
class MedianCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Real time, nanoseconds; negative when the benchmark did not report one.
    double ns(const std::string& name) const;
    bool has(const std::string& name) const { return medians_.count(name) > 0; }
    // The median of a user counter; negative when there is none.
    double counter(const std::string& name, const std::string& counter) const;
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::map<std::string, double>> counters_;
    std::vector<std::string> failures_;
};

// Flat or linear: what the cost at the far end of a series says about its growth.
struct Growth {
    double first = 0, last = 0;  // ns at the smallest and largest n
    double perStep = 0;          // least-squares slope, ns per unit of n
    double exponent = 0;         // log(t(n) / t(n/2)) / log 2 at the largest n
    std::string verdict;         // "flat", "linear" or "worse than linear"
    bool met = false;
};
Growth Analyse(const std::vector<std::pair<int, double>>& points);

}  // namespace zelmor::bench
