/*
 * Runs the configuration read and write as request and reply pairs over a ModuleLink. buildRequest
 * seals each request into a fixed buffer, and each reply is checked by its tag. The read must send
 * SYS_REQ before IF__GET, and it runs loginMatches on the IF__CUR reply before decodeModuleConfig,
 * so a wrong login leaves `config` untouched.
 */
#include "corvane/protocol/ConfigExchange.h"

#include <array>

namespace corvane {

namespace {

// A request without payload (SYS_REQ, IF__GET, BSS_REQ) is just its sealed tag.
std::size_t buildRequest(MutableByteSpan out, const IfTag& tag, ByteSpan payload = {}) {
    // A non-positive length from buildIfMessage becomes 0, which every caller treats as failure
    // before anything is sent.
    const int length = buildIfMessage(out, tag, payload);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

} // namespace

ReadResult loginMatches(ByteSpan reply, std::string_view userId, std::string_view userPassword) {
    // A reply needs the tag followed by a whole record; a shorter one is left for the decode to
    // refuse, so no field is read past its end.
    const std::size_t payloadEnd = IfTag::kSize + kModuleConfigSize;
    if (!checkIfMessage(reply, IfTags::IfCur) || reply.size() < payloadEnd)
        return ReadResult::Succeeded;
    const ByteSpan payload = reply.subspan(IfTag::kSize, kModuleConfigSize);
    // The user ID is compared before the password, so a reply where both differ reports
    // WrongUserId.
    if (readRecordText(payload, RecordOffset::userId, RecordWidth::userId) != userId)
        return ReadResult::WrongUserId;
    if (readRecordText(payload, RecordOffset::userPassword, RecordWidth::userPassword) !=
        userPassword)
        return ReadResult::WrongPassword;
    return ReadResult::Succeeded;
}

ReadResult readConfiguration(ModuleLink& link, std::string_view userId,
                             std::string_view userPassword, ModuleInfo& info,
                             ModuleConfig& config) {
    if (!link.beginExchange())
        return ReadResult::Failed;

    std::array<std::uint8_t, kIfBufferSize> request{};
    std::array<std::uint8_t, kIfBufferSize> reply{};

    std::size_t length = buildRequest(request, IfTags::SysReq);
    if (length == 0)
        return ReadResult::Failed;
    std::size_t received = link.transact(ByteSpan(request.data(), length), reply);
    if (received == 0 || !decodeModuleInfo(ByteSpan(reply.data(), received), info))
        return ReadResult::Failed;

    request.fill(0);
    length = buildRequest(request, IfTags::IfGet);
    if (length == 0)
        return ReadResult::Failed;
    // The reply buffer is reused; only its first `received` bytes are viewed, so SYS_RSP bytes
    // beyond that do not enter the message.
    received = link.transact(ByteSpan(request.data(), length), reply);
    if (received == 0)
        return ReadResult::Failed;
    const ByteSpan message(reply.data(), received);

    const ReadResult login = loginMatches(message, userId, userPassword);
    if (login != ReadResult::Succeeded)
        return login;
    if (!decodeModuleConfig(message, config))
        return ReadResult::Failed;
    return ReadResult::Succeeded;
}

bool writeConfiguration(ModuleLink& link, const ModuleConfigBytes& payload) {
    std::array<std::uint8_t, kIfBufferSize> request{};
    // The request is sealed before beginExchange, so a payload that cannot be built fails without
    // starting an exchange.
    const std::size_t length = buildRequest(request, IfTags::IfSet, payload);
    if (length == 0)
        return false;
    if (!link.beginExchange())
        return false;
    std::array<std::uint8_t, kIfBufferSize> reply{};
    const std::size_t received = link.transact(ByteSpan(request.data(), length), reply);
    return checkIfMessage(ByteSpan(reply.data(), received), IfTags::IfSuc);
}

} // namespace corvane
