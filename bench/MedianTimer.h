#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Times each call of the benchmark loop and reports the median as "median_us", which a stray
// slow call (the machine doing something else) does not move.
template <class F>
void MeasureMedian(benchmark::State& state, F&& call) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        call();
        auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    if (!micros.empty()) {
        std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
    }
}

// Two calls taken turn about in each pass of the loop: their medians as `nameA` and `nameB` and
// "ratio" = B over A, all from the same run.
template <class A, class B>
void MeasureMedianPair(benchmark::State& state, A&& a, B&& b, const std::string& nameA,
                       const std::string& nameB) {
    std::vector<double> timesA;
    std::vector<double> timesB;
    timesA.reserve(1 << 16);
    timesB.reserve(1 << 16);
    auto time = [](auto& call) {
        auto begin = std::chrono::steady_clock::now();
        call();
        auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(end - begin).count();
    };
    for (auto _ : state) {
        const double ta = time(a);
        const double tb = time(b);
        if (timesA.size() < timesA.capacity()) {
            timesA.push_back(ta);
            timesB.push_back(tb);
        }
    }
    if (timesA.empty()) {
        return;
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double ma = median(timesA);
    const double mb = median(timesB);
    state.counters[nameA] = ma;
    state.counters[nameB] = mb;
    state.counters["ratio"] = mb / ma;
}
