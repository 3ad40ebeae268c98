#include "corvane/maintenance/TransferControl.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr int kReadSliceMs = 50;
}

std::size_t readSerialReply(SerialLink& link, TransferControl& control,
                            std::chrono::steady_clock::time_point deadline, MutableByteSpan out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    const SerialTimings saved = link.timings();
    SerialTimings sliced = saved;
    std::size_t count = 0;
    while (!control.aborted()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            break;
        sliced.firstByteTimeoutMs = static_cast<int>(std::min<long long>(left, kReadSliceMs));
        link.setTimings(sliced);
        const SerialReadResult read = link.serialRead(out);
        if (!read.ok)
            break;
        if (read.count > 0) {
            count = read.count;
            break;
        }
    }
    link.setTimings(saved);
    return control.aborted() ? 0 : count;
}

} // namespace corvane
