// Checksum and CRC over 1 MiB, each beside a reference doing comparable work over the same
// buffer in the same run: memcpy for the checksum (one pass of reads), zlib's crc32 for ours.
// BM_Crc32AgainstZlib times both over a 256 KiB firmware image alternately in every iteration
// and reports the medians and their ratio (ours / zlib's) as counters. zlib's CRC-32 is the
// reflected one with its own initial value and final exclusive-or, not the one the modules
// check, so it is the reference for speed only.
#include "corvane/protocol/IfMessage.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

const std::vector<std::uint8_t>& mebibyte() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> v(1u << 20);
        std::mt19937 rng(1);
        for (auto& b : v)
            b = static_cast<std::uint8_t>(rng());
        return v;
    }();
    return data;
}

void BM_IfChecksum(benchmark::State& state) {
    const auto& data = mebibyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(corvane::ifChecksum(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_ReferenceMemcpy(benchmark::State& state) {
    const auto& data = mebibyte();
    std::vector<std::uint8_t> out(data.size());
    for (auto _ : state) {
        std::memcpy(out.data(), data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_IfCrc32(benchmark::State& state) {
    const auto& data = mebibyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(corvane::ifCrc32(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_ReferenceZlibCrc32(benchmark::State& state) {
    const auto& data = mebibyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_Crc32AgainstZlib(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& all = mebibyte();
    const corvane::ByteSpan image(all.data(), 256u * 1024);
    std::vector<double> ours;
    std::vector<double> zlib;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(corvane::ifCrc32(image));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(crc32(0L, image.data(), static_cast<uInt>(image.size())));
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        zlib.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double oursUs = median(ours);
    const double zlibUs = median(zlib);
    state.counters["ifCrc32_us"] = oursUs;
    state.counters["zlib_us"] = zlibUs;
    state.counters["ratio"] = zlibUs > 0 ? oursUs / zlibUs : 0;
}

} // namespace

BENCHMARK(BM_Crc32AgainstZlib);
BENCHMARK(BM_IfChecksum);
BENCHMARK(BM_ReferenceMemcpy);
BENCHMARK(BM_IfCrc32);
BENCHMARK(BM_ReferenceZlibCrc32);
