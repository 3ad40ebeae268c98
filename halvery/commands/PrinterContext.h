// The printer being talked to: the port every command goes through, and what identification
// learned about the printer (model, firmware version, language, MSR mode). The memory switch
// and NV image layers hold a pointer to the one context and pick their command forms from
// `modelClass` and `version`.
//
// Every command operation returns a result code (0 success, see Result) and shows nothing. An
// operation that returns 109, 300 or 301 has closed the port, so the next one opens it again.
#pragma once

#include "halvery/port/PrinterPort.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace halvery {

enum class ModelClass { K500, K500Z, K500VV, K600, K700, HB880, Unrecognised };

// Result codes of the command operations.
namespace Result {
inline constexpr int Success = 0;
inline constexpr int PortNotOpen = 101;
inline constexpr int NotSupported = 107;       // also: model not recognised
inline constexpr int ReplyNotRecognised = 108; // RF interface read
inline constexpr int MalformedReply = 109;
inline constexpr int WriteFailed = 300;
inline constexpr int ReplyTimeout = 301;
inline constexpr int NothingStored = 400;
inline constexpr int MemoryOverflow = 401;
inline constexpr int KeyCodeTooShort = 402;
} // namespace Result

// Version thresholds.
inline constexpr std::uint32_t kShortFamilyFirst = 21000;
inline constexpr std::uint32_t kShortFamilyLast = 100999;
inline constexpr std::uint32_t kExtendedFirst = 101000;
inline constexpr std::uint32_t kSentinelCapableFirst = 21021;
inline constexpr std::uint32_t kBarcodeSwitchFirst = 1040;

// Short family: commands beginning 08 5E. Standard family: long forms beginning 1D 28.
constexpr bool isShortFamily(std::uint32_t version) {
    return version >= kShortFamilyFirst && version <= kShortFamilyLast;
}
constexpr bool isStandardFamily(std::uint32_t version) {
    return !isShortFamily(version);
}
// Bluetooth, RF interface, black mark sensor and a third font.
constexpr bool isExtended(std::uint32_t version) {
    return version >= kExtendedFirst;
}
// MSR track start and end codes can be read and written.
constexpr bool isSentinelCapable(std::uint32_t version) {
    return version >= kSentinelCapableFirst;
}
// Memory switch 3 (two-dimensional barcodes) exists.
constexpr bool hasBarcodeSwitch(std::uint32_t version) {
    return version >= kBarcodeSwitchFirst;
}

// Widest image in dots: 384 for the narrow classes, 576 for K600 and K700.
int maxImageWidth(ModelClass modelClass);

// "K500", "K500Z", ... "Unrecognised"; and back (case-insensitive), nullopt for other text.
std::string_view modelClassName(ModelClass modelClass);
std::optional<ModelClass> modelClassFromName(std::string_view name);

// Codecs of the identification replies. A reply counts up to its first 0x00 byte.
ModelClass modelClassFromReply(ByteView reply);
std::uint32_t versionFromReply(ByteView reply, ModelClass modelClass);
// True when a version reply has the form the version number is read from: "_" first, and a
// digit at every position the number takes for this model class. Anything else (a late
// answer to another question) is no version.
bool isVersionReply(ByteView reply, ModelClass modelClass);
// True when a language/font reply has its form: text that begins with "_".
bool isLanguageReply(ByteView reply);
// The MSR mode byte of a 37 80 m 00 reply; nullopt for anything else.
std::optional<std::uint8_t> msrModeFromReply(ByteView reply);
// The bytes of a reply as text, up to its first 0x00 byte.
std::string replyText(ByteView reply);

// Identification commands.
inline constexpr std::uint8_t kReadModelCommand[] = {0x1D, 0x49, 0x43};
inline constexpr std::uint8_t kReadVersionCommand[] = {0x1D, 0x49, 0x41};
inline constexpr std::uint8_t kReadLanguageCommand[] = {0x1D, 0x49, 0x45};
inline constexpr std::uint8_t kReadMsrModeCommand[] = {0x1B, 0x4D, 0x49};

// After a reply was taken whole, the next command waits this long (unless fixedPauses). A byte
// or two the printer still sends past what is counted (at 2400 bit/s, the slowest line, a
// byte takes about 4 ms) arrives within it, so the next query drops it instead of taking it
// for its answer; and a printer is never pressed faster than the 10 ms it already gets between
// two reads of one reply.
inline constexpr std::chrono::milliseconds kReplyGap{10};

// How a reply is collected: after `waitBefore` (see PrinterContext::awaitReply), read at most
// `chunk` bytes at a time and append them (never beyond `capacity`), pausing `pause` after each
// read, until `complete` says the reply is whole, `deadline` has passed since the first read, or a
// read fails (a link error or an abort).
struct ReplyCollection {
    std::chrono::milliseconds waitBefore{0};
    int chunk = 1;
    std::size_t capacity = 0;
    std::chrono::milliseconds deadline{2000};
    std::chrono::milliseconds pause{0};
    // Called after every read that brought bytes; true ends the collection.
    std::function<bool(const Bytes& reply)> complete;
};

// True when the last byte collected so far is 0x00.
bool endsWithZero(const Bytes& reply);

class PrinterContext {
public:
    PrinterContext() = default;
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;

    // Copies the port name and line settings into the port (while it is closed).
    void applyPortSettings();

    int readLanguage();
    int readModel();
    int readVersion();
    int readMsrMode();

    // Shared by every command layer:
    // Writes all of `bytes`; on a short write closes the port and returns 300, else 0.
    int writeAll(ByteView bytes);
    // For a command that expects a reply: drops any input still waiting (a late answer to an
    // earlier command), then writes all of `bytes` as writeAll does.
    int writeQuery(ByteView bytes);
    // After the last write of an exchange that expects no reply: 0 when the printer is known to
    // hold the bytes (see PrinterPort::confirmDelivered); else closes the port and returns 300.
    int confirmWritten();
    // Closes the port and returns `code` (for the failures that end an exchange).
    int fail(int code);
    // Collects a reply as described by `how`.
    Bytes collectReply(const ReplyCollection& how);
    // Sleeps for `duration` times `timeScale`.
    void pause(std::chrono::milliseconds duration) const;
    // The pause between a query and the first read of its answer. With fixedPauses it is
    // slept whole; otherwise it ends as soon as the answer's first byte is there, so a printer
    // is still given the whole pause (and then the reads' own time-outs) to begin its answer.
    void awaitReply(std::chrono::milliseconds described);
    // After an answer was taken whole: kReplyGap, or nothing with fixedPauses (the next fixed
    // pause covers it).
    void replyGap() const;
    // `duration` times `timeScale`.
    std::chrono::milliseconds scaled(std::chrono::milliseconds duration) const;

    bool standardFamily() const { return isStandardFamily(version); }
    bool shortFamily() const { return isShortFamily(version); }

    std::string modelText;
    ModelClass modelClass = ModelClass::K500;
    PrinterPort port;
    std::string versionText;
    std::uint32_t version = 0;
    std::string languageText;
    std::uint8_t msrMode = 0;
    std::string portName = "COM1:";
    LineSettings line;

    // Every wait and reply deadline of the commands is multiplied by this. The program keeps 1;
    // tests make silent printers answer "too late" quickly.
    double timeScale = 1.0;

    // Sleep every pause before a read whole, as a printer that answers only after it may need;
    // otherwise a read goes on as soon as the answer is there (see awaitReply).
    bool fixedPauses = false;
};

} // namespace halvery
