/*
 * Writes benchmark figures as tab-separated lines, formats the numbers that go into them and
 * judges how a cost grows. MedianCollector sits in Google Benchmark's reporting path: while runs
 * are reported it keeps medians, user counters and errors, and callers look these up by name
 * afterwards. Duration, Fixed and Verdict turn such figures into the ready-made text fields that
 * Rows writes out. Analyse stands apart from that path and works on a plain series of (n, time)
 * points.
 */
#include "bench/results.h"

#include <cmath>
#include <stdexcept>

namespace zelmor::bench {

Rows::Rows(const std::string& path) {
    // With an empty path file_ stays null and the writing methods do nothing, so callers need not
    // ask whether rows are wanted.
    if (path.empty()) return;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) throw std::runtime_error("cannot write " + path);
}

Rows::~Rows() {
    if (file_) std::fclose(file_);
}

void Rows::row(const std::string& section, const std::string& measure, const std::string& result,
               const std::string& floor, const std::string& ratio, const std::string& target,
               const std::string& verdict) {
    if (file_)
        std::fprintf(file_, "row\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", section.c_str(), measure.c_str(), result.c_str(),
                     floor.c_str(), ratio.c_str(), target.c_str(), verdict.c_str());
}

void Rows::point(const std::string& series, int n, double ns) {
    if (file_) std::fprintf(file_, "point\t%s\t%d\t%.0f\n", series.c_str(), n, ns);
}

void Rows::note(const std::string& text) {
    if (file_) std::fprintf(file_, "note\t%s\n", text.c_str());
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string Duration(double ns) {
    // The collector's lookups return -1 for a missing figure, and that becomes "n/a" here.
    if (ns < 0) return "n/a";
    if (ns < 1e3) return Fixed(ns, 0) + " ns";
    // Two decimals below ten of the unit, one from there on: 4560 ns gives "4.56 us", 12300 ns
    // gives "12.3 us".
    if (ns < 1e6) return Fixed(ns / 1e3, ns < 1e4 ? 2 : 1) + " us";
    if (ns < 1e9) return Fixed(ns / 1e6, ns < 1e7 ? 2 : 1) + " ms";
    return Fixed(ns / 1e9, 2) + " s";
}

std::string Verdict(bool met) {
    return met ? "met" : "MISSED";
}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            failures_.push_back(run.benchmark_name() + ": " + run.error_message);
            continue;
        }
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // by function and arguments only: repetitions and minimum time are not part of what it measures
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        // The multiplier is the number of time units in a second: 250 us gives 250 * 1e9 / 1e6 =
        // 250000 ns.
        medians_[name] = run.GetAdjustedRealTime() * 1e9 / perSecond;
        for (const auto& [key, value] : run.counters) counters_[name][key] = value.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double MedianCollector::counter(const std::string& name, const std::string& counter) const {
    auto it = counters_.find(name);
    if (it == counters_.end()) return -1;
    auto c = it->second.find(counter);
    return c == it->second.end() ? -1 : c->second;
}

double MedianCollector::ns(const std::string& name) const {
    auto it = medians_.find(name);
    return it == medians_.end() ? -1 : it->second;
}

Growth Analyse(const std::vector<std::pair<int, double>>& points) {
    Growth g;
    // A single point shows no growth, so the verdict stays empty and met stays false.
    if (points.size() < 2) return g;
    g.first = points.front().second;
    g.last = points.back().second;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [n, t] : points) {
        sx += n;
        sy += t;
        sxx += static_cast<double>(n) * n;
        sxy += n * t;
    }
    const double k = static_cast<double>(points.size());
    // The points (1, 10), (2, 20), (3, 30) give (3 * 140 - 6 * 60) / (3 * 14 - 6 * 6) = 10 per
    // step. At least two different n are needed, or the divisor is zero.
    g.perStep = (k * sxy - sx * sy) / (k * sxx - sx * sx);
    // the point nearest to half the largest n
    const int far = points.back().first;
    const auto* half = &points.front();
    for (const auto& p : points)
        if (std::abs(p.first - far / 2) < std::abs(half->first - far / 2)) half = &p;
    // Dividing by the span corrects for a point that is not exactly at half: with n of 10, 20 and
    // 40 the half is 20 and the span 1.
    const double span = std::log2(static_cast<double>(far) / std::max(half->first, 1));
    g.exponent = span > 0 ? std::log2(g.last / half->second) / span : 0;
    // noise on a fast action is a few percent; a quadratic term shows as an
    // exponent well above 1 at the far end
    if (g.last <= g.first * 1.25 && g.exponent < 0.5) {
        g.verdict = "flat";
        g.met = true;
    } else if (g.exponent <= 1.2) {
        g.verdict = "linear";
        g.met = true;
    } else {
        g.verdict = "worse than linear";
    }
    return g;
}

}  // namespace zelmor::bench
