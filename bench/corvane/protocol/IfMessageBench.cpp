// Checksum and CRC over 1 MiB, each beside a reference doing comparable work over the same
// buffer in the same run: memcpy for the checksum (one pass of reads), zlib's crc32 for ours.
#include "corvane/protocol/IfMessage.h"

#include <benchmark/benchmark.h>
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

} // namespace

BENCHMARK(BM_IfChecksum);
BENCHMARK(BM_ReferenceMemcpy);
BENCHMARK(BM_IfCrc32);
BENCHMARK(BM_ReferenceZlibCrc32);
