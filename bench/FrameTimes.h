// Per-frame times of a benchmark's frames, reported as counters: the mean and the 99th percentile in
// milliseconds (a frame budget is about the slow frames, not only the average). Measured in the thread's
// own CPU time, so a machine shared with other work does not count its waits against the frame.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <numeric>
#include <vector>

class FrameTimes {
public:
    // Times one call of `frame` and keeps it.
    template <typename Frame>
    void Time(Frame&& frame) {
        const double start = ThreadMs();
        frame();
        _ms.push_back(ThreadMs() - start);
    }

    std::size_t Count() const { return _ms.size(); }

    double MeanMs() const {
        return _ms.empty() ? 0.0
                           : std::accumulate(_ms.begin(), _ms.end(), 0.0) / static_cast<double>(_ms.size());
    }

    // The nearest-rank percentile (`fraction` 0.99 for the 99th).
    double PercentileMs(double fraction) const {
        if (_ms.empty()) return 0.0;
        std::vector<double> sorted = _ms;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(Count());
        state.counters["mean_ms"] = MeanMs();
        state.counters["p99_ms"] = PercentileMs(0.99);
    }

private:
    static double ThreadMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    std::vector<double> _ms;
};
