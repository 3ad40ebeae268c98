// A 4 MiB firmware transfer over loopback to the in-process module simulator: the engine
// (link, reconnect logic, progress) beside a bare socket client doing the same block and
// acknowledge sequence with the same 1 ms pause between blocks. Prints the ratio at the end.
#include "corvane/maintenance/FirmwareTransfer.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace corvane;

namespace {

// Away from the addresses the tests use.
constexpr const char* kAddress = "127.77.0.1";

std::uint32_t address() {
    in_addr a{};
    ::inet_pton(AF_INET, kAddress, &a);
    return ntohl(a.s_addr);
}

// Built once on first use. The 4 MiB (4 << 20 bytes) are filled by a linear congruential generator
// that keeps the top 8 bits of each state, so both benchmarks send the same bytes. Example: x = 1
// becomes 1015568748, and its top byte is 60.
const Bytes& image() {
    static const Bytes data = [] {
        Bytes v(4u << 20);
        std::uint32_t x = 1;
        for (auto& b : v) {
            x = x * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(x >> 24);
        }
        return v;
    }();
    return data;
}

// Created on first use and never deleted; main stops it after all runs. A failed start is only
// printed, so the transfers then fail and each benchmark reports an error.
modulesim::ModuleSimulator& simulator() {
    static modulesim::ModuleSimulator* sim = [] {
        modulesim::Settings settings;
        settings.listenAddress = kAddress;
        settings.agingPort = 0;
        auto* s = new modulesim::ModuleSimulator(settings);
        if (!s->start())
            std::fprintf(stderr, "cannot start the simulator on %s\n", kAddress);
        return s;
    }();
    return *sim;
}

void BM_FirmwareEngine(benchmark::State& state) {
    // Starts the simulator before the timed loop, so its start is not measured.
    simulator();
    for (auto _ : state) {
        // A new transfer and link in each iteration puts the connection set-up inside the timing,
        // as the raw client does with its own connect.
        FirmwareTransfer transfer(image());
        TcpLink link;
        link.setModuleAddress(address());
        if (transfer.runTcp(link) != FirmwareOutcome::Completed)
            state.SkipWithError("transfer failed");
    }
    // With 8 iterations this reports 8 × 4 MiB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image().size()));
}

// One request, one reply of at most 4095 bytes.
bool requestReply(int fd, const Bytes& message) {
    std::size_t sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    std::uint8_t reply[4096];
    // A single recv. A reply that arrives in more than one piece is judged on its first part only.
    const ssize_t n = ::recv(fd, reply, sizeof reply - 1, 0);
    // Fewer than 18 bytes, or a reply without the IfSuc tag, counts as a failed step.
    return n >= 18 && IfTags::IfSuc.matches(ByteSpan(reply, static_cast<std::size_t>(n)));
}

void BM_RawSocketClient(benchmark::State& state) {
    simulator();
    const Bytes& data = image();
    for (auto _ : state) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in peer{};
        peer.sin_family = AF_INET;
        peer.sin_port = htons(kModulePort);
        peer.sin_addr.s_addr = htonl(address());
        bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0;
        for (std::size_t offset = 0; ok && offset < data.size();) {
            // The last block may be shorter than kTcpFirmwareBlock. It goes as FwEnd, and every
            // earlier block goes as FwData with its offset.
            const std::size_t block = std::min(kTcpFirmwareBlock, data.size() - offset);
            const bool last = offset + block == data.size();
            ok = requestReply(fd,
                              sealedMessage(last ? IfTags::FwEnd : IfTags::FwData,
                                            chunkPayload(static_cast<std::uint32_t>(offset),
                                                         ByteSpan(data.data() + offset, block))));
            offset += block;
            // No pause after the last block, matching the sequence the engine is compared with.
            if (ok && !last)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The summary of the whole image is sent only once every block was acknowledged.
        ok = ok && requestReply(fd, sealedMessage(IfTags::FwCrc, firmwareSummaryPayload(data)));
        ::close(fd);
        if (!ok)
            state.SkipWithError("transfer failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// Fixed 8 iterations and real time, since most of the time is spent waiting on sockets and sleeps.
// These settings also form the names main looks up.
BENCHMARK(BM_FirmwareEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_RawSocketClient)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// Keeps each benchmark's real time per iteration so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only plain iteration runs (not aggregates) and stores real time per iteration under
    // the run's name. It then hands the runs on for normal console output.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These keys must match the suffixes the registrations add. Changing Iterations or UseRealTime
    // leaves the lookup empty, and then no ratio is printed.
    const auto engine = reporter.times.find("BM_FirmwareEngine/iterations:8/real_time");
    const auto raw = reporter.times.find("BM_RawSocketClient/iterations:8/real_time");
    if (engine != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
        std::printf("engine / raw socket client: %.3f (goal <= 1.2)\n",
                    engine->second / raw->second);
    // Stops the simulator only after every benchmark has finished with it.
    simulator().stop();
    return 0;
}
