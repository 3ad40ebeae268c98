#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/HexFrame.h"
#include "corvane/protocol/SerialLink.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A serial reply as read into the hex buffer, decoded into a message buffer, then handed to
    // the exchanges' checks as the serial link does.
    const corvane::ByteSpan reply(data, std::min(size, corvane::kHexBufferSize));
    std::array<std::uint8_t, corvane::kIfBufferSize> message{};
    const std::size_t count = corvane::decodeHexReply(reply, message);
    if (count > message.size() ||
        (reply.size() >= 3 && count != std::min(message.size(), (reply.size() - 3) / 2)))
        std::abort();
    const corvane::ByteSpan decoded(message.data(), count);
    corvane::isControlAnswer(reply, corvane::kAttentionCode);
    // What was decoded goes back out as a frame that decodes to the same bytes.
    const std::vector<std::uint8_t> frame = corvane::hexFrame(decoded);
    if (frame.size() != 2 * count + 4)
        std::abort();
    std::array<std::uint8_t, corvane::kIfBufferSize> again{};
    if (corvane::decodeHexReply(frame, again) != count ||
        !std::equal(decoded.begin(), decoded.end(), again.begin()))
        std::abort();
    using corvane::ReadResult;
    const ReadResult login = corvane::loginMatches(decoded, "admin", "");
    if (login != ReadResult::Succeeded && login != ReadResult::WrongUserId &&
        login != ReadResult::WrongPassword)
        std::abort();
    std::vector<corvane::BssEntry> table;
    (void)corvane::decodeBssResponse(decoded, table);
    return 0;
}
