#include "corvane/protocol/ConfigExchange.h"

#include <array>

namespace corvane {

namespace {

// A request without payload (SYS_REQ, IF__GET, BSS_REQ) is just its sealed tag.
std::size_t buildRequest(MutableByteSpan out, const IfTag& tag, ByteSpan payload = {}) {
    const int length = buildIfMessage(out, tag, payload);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

} // namespace

int loginMatches(ByteSpan reply, std::string_view userId, std::string_view userPassword) {
    const std::size_t payloadEnd = IfTag::kSize + kModuleConfigSize;
    if (!checkIfMessage(reply, IfTags::IfCur) || reply.size() < payloadEnd)
        return kExchangeOk;
    const ByteSpan payload = reply.subspan(IfTag::kSize, kModuleConfigSize);
    if (readRecordText(payload, RecordOffset::userId, RecordWidth::userId) != userId)
        return kWrongUserId;
    if (readRecordText(payload, RecordOffset::userPassword, RecordWidth::userPassword) !=
        userPassword)
        return kWrongPassword;
    return kExchangeOk;
}

int readConfiguration(ModuleLink& link, std::string_view userId, std::string_view userPassword,
                      ModuleInfo& info, ModuleConfig& config) {
    if (!link.beginExchange())
        return kExchangeFailed;

    std::array<std::uint8_t, kIfBufferSize> request{};
    std::array<std::uint8_t, kIfBufferSize> reply{};

    std::size_t length = buildRequest(request, IfTags::SysReq);
    if (length == 0)
        return kExchangeFailed;
    std::size_t received = link.transact(ByteSpan(request.data(), length), reply);
    if (received == 0 || !decodeModuleInfo(ByteSpan(reply.data(), received), info))
        return kExchangeFailed;

    request.fill(0);
    length = buildRequest(request, IfTags::IfGet);
    if (length == 0)
        return kExchangeFailed;
    received = link.transact(ByteSpan(request.data(), length), reply);
    if (received == 0)
        return kExchangeFailed;
    const ByteSpan message(reply.data(), received);

    const int login = loginMatches(message, userId, userPassword);
    if (login != kExchangeOk)
        return login;
    if (!decodeModuleConfig(message, config))
        return kExchangeFailed;
    return kExchangeOk;
}

int writeConfiguration(ModuleLink& link, const ModuleConfigBytes& payload) {
    std::array<std::uint8_t, kIfBufferSize> request{};
    const std::size_t length = buildRequest(request, IfTags::IfSet, payload);
    if (length == 0)
        return kExchangeFailed;
    if (!link.beginExchange())
        return kExchangeFailed;
    std::array<std::uint8_t, kIfBufferSize> reply{};
    const std::size_t received = link.transact(ByteSpan(request.data(), length), reply);
    return checkIfMessage(ByteSpan(reply.data(), received), IfTags::IfSuc) ? kExchangeOk
                                                                           : kExchangeFailed;
}

} // namespace corvane
