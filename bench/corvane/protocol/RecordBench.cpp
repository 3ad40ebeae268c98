// Decoding and encoding of the 603-byte configuration record, each beside a reference that
// copies the same 603 bytes into a buffer of the record's size in the same run. Further record
// codecs (scan replies and the like) belong here too, each with its copy reference.
#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/ModuleConfig.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace corvane;

// A realistic record: every text field partly filled, addresses and numbers set.
const ModuleConfigBytes& sampleRecord() {
    static const ModuleConfigBytes bytes = [] {
        ModuleConfig c;
        c.printerName = "Counter-7 Printer";
        c.region = 5;
        c.dhcp = 1;
        c.ipAddress = 0xC0A8000A;
        c.subnetMask = 0xFFFFFF00;
        c.gateway = 0xC0A80001;
        c.ssid = "ShopFloor-2.4GHz";
        c.authentication = 3;
        c.cryptograph = 4;
        c.pskKey = "a fairly long passphrase of the kind people pick";
        c.eapId = "technician";
        c.eapPassword = "secret";
        c.userId = "admin";
        c.userPassword = "s3cret";
        c.portNumber = 9100;
        c.communityWrite = "private";
        c.communityRead = "public";
        c.trapCommunity = "traps";
        c.trapIpAddress = 0x0A000005;
        c.inactivityTime = 600;
        return encodeModuleConfig(c);
    }();
    return bytes;
}

void BM_DecodeRecordPayload(benchmark::State& state) {
    const auto& bytes = sampleRecord();
    ModuleConfig config;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeModuleConfigPayload(bytes, config));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kModuleConfigSize));
}

void BM_DecodeIfCurMessage(benchmark::State& state) {
    std::vector<std::uint8_t> message(kIfBufferSize);
    message.resize(
        static_cast<std::size_t>(buildIfMessage(message, IfTags::IfCur, sampleRecord())));
    ModuleConfig config;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeModuleConfig(message, config));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}

void BM_EncodeRecord(benchmark::State& state) {
    ModuleConfig config;
    decodeModuleConfigPayload(sampleRecord(), config);
    for (auto _ : state) {
        auto bytes = encodeModuleConfig(config);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kModuleConfigSize));
}

// The floor either codec is measured against: the same bytes copied as one block.
void BM_ReferenceRecordMemcpy(benchmark::State& state) {
    const auto& bytes = sampleRecord();
    ModuleConfigBytes out{};
    for (auto _ : state) {
        // Both ends escape, so the copy cannot be folded away.
        const std::uint8_t* source = bytes.data();
        benchmark::DoNotOptimize(source);
        std::memcpy(out.data(), source, kModuleConfigSize);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kModuleConfigSize));
}

// A BSS_RSP of 100 entries, each with a 12-character SSID and a BSSID.
const std::vector<std::uint8_t>& sampleBssReply() {
    static const std::vector<std::uint8_t> message = [] {
        std::vector<std::uint8_t> payload;
        for (int i = 0; i < 100; ++i) {
            BssEntry entry;
            entry.setSsid("AccessPt-" + std::to_string(100 + i));
            entry.bssid = {0x02, 0x1B, 0x2C, 0x00, 0x00, static_cast<std::uint8_t>(i + 1)};
            entry.rssi = static_cast<std::int16_t>(-30 - i / 2);
            entry.security = static_cast<std::uint8_t>(i % 16);
            appendBssEntry(payload, entry);
        }
        std::vector<std::uint8_t> out(IfTag::kSize + payload.size() + 3);
        out.resize(static_cast<std::size_t>(buildIfMessage(out, IfTags::BssRsp, payload)));
        return out;
    }();
    return message;
}

void BM_DecodeBssResponse100(benchmark::State& state) {
    const auto& message = sampleBssReply();
    std::vector<BssEntry> table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeBssResponse(message, table));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}

// The same reply's bytes copied as one block.
void BM_ReferenceBssMemcpy(benchmark::State& state) {
    const auto& message = sampleBssReply();
    std::vector<std::uint8_t> out(message.size());
    for (auto _ : state) {
        const std::uint8_t* source = message.data();
        benchmark::DoNotOptimize(source);
        std::memcpy(out.data(), source, message.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}

} // namespace

BENCHMARK(BM_DecodeRecordPayload);
BENCHMARK(BM_DecodeIfCurMessage);
BENCHMARK(BM_EncodeRecord);
BENCHMARK(BM_ReferenceRecordMemcpy);
BENCHMARK(BM_DecodeBssResponse100);
BENCHMARK(BM_ReferenceBssMemcpy);
