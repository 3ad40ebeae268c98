// The two configuration exchanges: the read (system information, record, login check) and the
// write (the whole record back). They run over whichever side of the link is selected.
#pragma once

#include "corvane/protocol/IfMessage.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"

#include <string_view>

namespace corvane {

// How a configuration read ended. The numbers are the exchange's own (1, 0, 3, 4) and
// corvane-cli's exit codes.
enum class ReadResult : int { Failed = 0, Succeeded = 1, WrongUserId = 3, WrongPassword = 4 };

// Compares the login typed by the user with the record inside an IF__CUR reply: WrongUserId
// when the user ID differs (checked first, case-sensitive), WrongPassword when the password
// differs, Succeeded otherwise. A reply that does not check or carries another tag gives
// Succeeded: the decode that follows refuses it. An empty text matches an all-zero field.
[[nodiscard]] ReadResult loginMatches(ByteSpan reply, std::string_view userId,
                                      std::string_view userPassword);

// SYS_REQ -> SYS_RSP, IF__GET -> IF__CUR, login check, decode.
// `info` is replaced as soon as a valid SYS_RSP arrived (also when a later step fails);
// `config` only on success. Over TCP the exchange connects itself and the caller closes the
// link afterwards; over serial the caller opens and closes the port.
[[nodiscard]] ReadResult readConfiguration(ModuleLink& link, std::string_view userId,
                                           std::string_view userPassword, ModuleInfo& info,
                                           ModuleConfig& config);

// IF__SET with the 603 bytes from collectSettings; true only when the module answered with a
// sealed IF__SUC. Closing is the caller's, as for the read.
[[nodiscard]] bool writeConfiguration(ModuleLink& link, const ModuleConfigBytes& payload);

} // namespace corvane
