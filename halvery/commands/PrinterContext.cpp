/*
 * Identifies the printer over its port and supplies the write, wait and read steps that every
 * command layer shares. Free functions decode the identification replies into a model class and a
 * packed version number, and each one first cuts the reply at its first 0x00 byte. The read
 * methods send one query through writeQuery, gather the answer, store the decoded text and numbers
 * in the context and return a result code. Every wait goes through scaled, so timeScale shortens
 * all of them at once. fixedPauses chooses between sleeping the full pause and going on as soon as
 * bytes arrive, and every failure that ends an exchange goes through fail, which closes the port.
 */
#include "halvery/commands/PrinterContext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

namespace halvery {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The reply up to its first 0x00 byte.
ByteView untilZero(ByteView reply) {
    const auto zero = std::find(reply.begin(), reply.end(), std::uint8_t{0});
    return reply.first(static_cast<std::size_t>(zero - reply.begin()));
}

// Byte i of a zero-filled reply buffer: 0 past the end of what arrived.
std::uint8_t at(ByteView reply, std::size_t i) {
    // Returning 0 past the end lets the decoders probe fixed offsets on short replies without
    // bounds checks, because 0 matches no letter or digit they test for.
    return i < reply.size() ? reply[i] : 0;
}

// The integer that the leading decimal digits of the characters at `positions` form; the
// text ends at the first 0x00, as a C string would.
std::uint32_t digitsValue(ByteView reply, std::initializer_list<std::size_t> positions) {
    // The number ends at the first position that holds no digit: '1','2','x','5' give 12, and
    // '0','1','0','5' give 105.
    std::uint32_t value = 0;
    for (std::size_t position : positions) {
        const std::uint8_t c = at(reply, position);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

bool beginsWith(ByteView reply, std::string_view prefix) {
    if (reply.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), reply.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

constexpr std::array<std::pair<ModelClass, std::string_view>, 7> kClassNames{{
    {ModelClass::K500, "K500"},
    {ModelClass::K500Z, "K500Z"},
    {ModelClass::K500VV, "K500VV"},
    {ModelClass::K600, "K600"},
    {ModelClass::K700, "K700"},
    {ModelClass::HB880, "HB880"},
    {ModelClass::Unrecognised, "Unrecognised"},
}};

} // namespace

int maxImageWidth(ModelClass modelClass) {
    return modelClass == ModelClass::K600 || modelClass == ModelClass::K700 ? 576 : 384;
}

std::string_view modelClassName(ModelClass modelClass) {
    for (const auto& [value, text] : kClassNames)
        if (value == modelClass)
            return text;
    return "Unrecognised";
}

std::optional<ModelClass> modelClassFromName(std::string_view name) {
    for (const auto& [value, text] : kClassNames) {
        if (text.size() == name.size() &&
            std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) ==
                       std::toupper(static_cast<unsigned char>(b));
            }))
            return value;
    }
    return std::nullopt;
}

ModelClass modelClassFromReply(ByteView reply) {
    const ByteView r = untilZero(reply);
    std::size_t p = 0;
    // The model name starts at the first '_' within the first 16 bytes; a reply without one there
    // is no model reply.
    while (p <= 15 && p < r.size() && r[p] != '_')
        ++p;
    if (p > 15 || p >= r.size())
        return ModelClass::Unrecognised;
    // length is the whole reply's size, not a count from the '_'. Since at() reads 0 past the end,
    // the VV and Z variants below are recognised only when '_' is byte 0 of a reply of 11 or 10
    // bytes.
    const std::size_t length = r.size();
    // After '_TQX' the character at p+4 is not checked. p+5 must be 'K', and p+6 picks the class;
    // any other '5' reply falls back to plain K500.
    if (at(r, p + 1) == 'T' && at(r, p + 2) == 'Q' && at(r, p + 3) == 'X') {
        if (at(r, p + 5) != 'K')
            return ModelClass::Unrecognised;
        switch (at(r, p + 6)) {
        case '5':
            if (length == 11 && at(r, p + 9) == 'V' && at(r, p + 10) == 'V')
                return ModelClass::K500VV;
            if (length == 10 && at(r, p + 9) == 'Z')
                return ModelClass::K500Z;
            return ModelClass::K500;
        case '6':
            return ModelClass::K600;
        case '7':
            return ModelClass::K700;
        default:
            return ModelClass::Unrecognised;
        }
    }
    // The character at p+3 is not checked.
    if (at(r, p + 1) == 'H' && at(r, p + 2) == 'B' && at(r, p + 4) == '8' && at(r, p + 5) == '8')
        return ModelClass::HB880;
    return ModelClass::Unrecognised;
}

std::uint32_t versionFromReply(ByteView reply, ModelClass modelClass) {
    const ByteView r = untilZero(reply);
    // Classes other than K500 and HB880 read four digits at 2, 3, 5 and 6 and add 10000: digits
    // 0105 give (105 + 10000) x 10 = 101050, which is at or above kExtendedFirst.
    if (modelClass != ModelClass::K500 && modelClass != ModelClass::HB880)
        return (digitsValue(r, {2, 3, 5, 6}) + 10000) * 10;
    // "_VER V" is tested before "_VER ", which is its prefix. This form adds no offset, so digits
    // 1, 0, 5 give 1050.
    if (beginsWith(r, "_VER V"))
        return digitsValue(r, {6, 8, 9}) * 10;
    // The last decimal digit of each result carries a flag, here 1 when "TMS" follows "_VER ".
    // Digits 105 give (105 + 1000) x 10 = 11050, or 11051 with the flag.
    if (beginsWith(r, "_VER ")) {
        const bool tms = at(r, 6) == 'T' && at(r, 7) == 'M' && at(r, 8) == 'S';
        return (digitsValue(r, {11, 13, 14}) + 1000) * 10 + (tms ? 1 : 0);
    }
    // The remaining form adds 2000 and flags a reply that begins "_B": digits 0105 give 21050, or
    // 21051, inside the short family range that starts at 21000.
    return (digitsValue(r, {2, 3, 5, 6}) + 2000) * 10 + (beginsWith(r, "_B") ? 1 : 0);
}

// Takes the same branches in the same order as versionFromReply, so an accepted reply has a digit
// at every position that function reads, not a number cut short at a gap.
bool isVersionReply(ByteView reply, ModelClass modelClass) {
    const ByteView r = untilZero(reply);
    auto digitsAt = [&r](std::initializer_list<std::size_t> positions) {
        return std::all_of(positions.begin(), positions.end(), [&r](std::size_t i) {
            return i < r.size() && r[i] >= '0' && r[i] <= '9';
        });
    };
    if (r.empty() || r[0] != '_')
        return false;
    if (modelClass != ModelClass::K500 && modelClass != ModelClass::HB880)
        return digitsAt({2, 3, 5, 6});
    if (beginsWith(r, "_VER V"))
        return digitsAt({6, 8, 9});
    if (beginsWith(r, "_VER "))
        return digitsAt({11, 13, 14});
    return digitsAt({2, 3, 5, 6});
}

// Unlike the other decoders this one does not cut at 0x00 first; it looks only at byte 0.
bool isLanguageReply(ByteView reply) {
    return !reply.empty() && reply[0] == '_';
}

std::optional<std::uint8_t> msrModeFromReply(ByteView reply) {
    // Only an exact four-byte reply counts: a fifth byte or a missing trailing 0x00 makes it no
    // MSR reply.
    if (reply.size() != 4 || reply[0] != 0x37 || reply[1] != 0x80 || reply[3] != 0x00)
        return std::nullopt;
    return reply[2];
}

std::string replyText(ByteView reply) {
    const ByteView text = untilZero(reply);
    return std::string(text.begin(), text.end());
}

bool endsWithZero(const Bytes& reply) {
    return !reply.empty() && reply.back() == 0x00;
}

void PrinterContext::applyPortSettings() {
    port.name = portName;
    port.line = line;
    port.timeScale = timeScale;
}

milliseconds PrinterContext::scaled(milliseconds duration) const {
    // The product is truncated toward zero, so a scale of 0.001 turns 10 ms into 0 ms, which pause
    // then skips.
    return milliseconds(static_cast<long long>(static_cast<double>(duration.count()) * timeScale));
}

void PrinterContext::pause(milliseconds duration) const {
    const auto d = scaled(duration);
    if (d.count() > 0)
        std::this_thread::sleep_for(d);
}

void PrinterContext::awaitReply(milliseconds described) {
    if (fixedPauses) {
        pause(described);
        return;
    }
    const auto bound = scaled(described);
    // The outcome of the wait is ignored; an answer that has not begun is left to the reads that
    // follow.
    if (bound.count() > 0)
        (void)port.waitForInput(bound);
}

void PrinterContext::replyGap() const {
    if (!fixedPauses)
        pause(kReplyGap);
}

int PrinterContext::fail(int code) {
    // Closing only an open port lets fail run again after the port is already closed.
    if (port.isOpen())
        port.close();
    return code;
}

int PrinterContext::writeAll(ByteView bytes) {
    const int length = static_cast<int>(bytes.size());
    // Any count other than the full length, whether short or negative, counts as a failed write.
    if (port.write(bytes.data(), length) != length)
        return fail(Result::WriteFailed);
    return Result::Success;
}

int PrinterContext::writeQuery(ByteView bytes) {
    // Dropping waiting input first keeps a late answer to an earlier query from being read as this
    // query's reply.
    port.discardInput();
    return writeAll(bytes);
}

int PrinterContext::confirmWritten() {
    if (!port.confirmDelivered())
        return fail(Result::WriteFailed);
    return Result::Success;
}

Bytes PrinterContext::collectReply(const ReplyCollection& how) {
    Bytes reply;
    reply.reserve(how.capacity);
    awaitReply(how.waitBefore);
    const auto start = Clock::now();
    // The deadline is measured from after awaitReply, not from the write.
    const auto deadline = scaled(how.deadline);
    // A chunk below 1 is raised to 1, so each read asks for at least one byte.
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::max(how.chunk, 1)));
    while (reply.size() < how.capacity) {
        // room never exceeds what capacity still allows: with capacity 30 and chunk 20, the second
        // read asks for at most 10 bytes.
        const int room =
            static_cast<int>(std::min<std::size_t>(chunk.size(), how.capacity - reply.size()));
        std::fill(chunk.begin(), chunk.end(), std::uint8_t{0});
        const int n = port.read(chunk.data(), room);
        // A link error or an abort: no more bytes will come, however long we wait.
        if (n < 0)
            break;
        if (n > 0) {
            reply.insert(reply.end(), chunk.begin(), chunk.begin() + n);
            if (how.complete && how.complete(reply)) {
                replyGap();
                break;
            }
        }
        // The deadline is checked even after reads that brought nothing, so a silent printer ends
        // the loop once it passes.
        if (Clock::now() - start > deadline)
            break;
        pause(how.pause);
    }
    // The reply may be partial or empty; the callers treat an empty one as a time-out.
    return reply;
}

int PrinterContext::readLanguage() {
    if (!port.isOpen())
        return Result::PortNotOpen;
    if (const int rc = writeQuery(kReadLanguageCommand); rc != Result::Success)
        return rc;
    awaitReply(milliseconds(100));
    std::array<std::uint8_t, 100> buffer{};
    const int size = static_cast<int>(buffer.size());
    int n = port.read(buffer.data(), size);
    // Without the fixed pause the first read may catch only the answer's head: read on to
    // its end (0x00), a full buffer or the port's time-out.
    while (!fixedPauses && n > 0 && n < size && buffer[static_cast<std::size_t>(n) - 1] != 0) {
        const int more = port.read(buffer.data() + n, size - n);
        if (more <= 0)
            break;
        n += more;
    }
    // No answer at all is not an error: the language is taken as "_PC437" and the call succeeds,
    // without the reply gap.
    if (n <= 0) {
        languageText = "_PC437";
        return Result::Success;
    }
    replyGap();
    const ByteView reply = ByteView(buffer).first(static_cast<std::size_t>(n));
    // A reply that does not begin with '_' closes the port with 109.
    if (!isLanguageReply(reply))
        return fail(Result::MalformedReply);
    languageText = replyText(reply);
    return Result::Success;
}

int PrinterContext::readModel() {
    if (!port.isOpen())
        return Result::PortNotOpen;
    if (const int rc = writeQuery(kReadModelCommand); rc != Result::Success)
        return rc;
    // Up to 30 bytes are collected in reads of 20, ending at a trailing 0x00 or after 3 s.
    ReplyCollection how;
    how.chunk = 20;
    how.capacity = 30;
    how.deadline = milliseconds(3000);
    how.complete = endsWithZero;
    const Bytes reply = collectReply(how);
    if (reply.empty())
        return fail(Result::ReplyTimeout);
    const ModelClass found = modelClassFromReply(reply);
    // A reply that names no known model closes the port with 107 and leaves modelClass unchanged.
    if (found == ModelClass::Unrecognised)
        return fail(Result::NotSupported);
    modelClass = found;
    const std::string text = replyText(reply);
    // The stored text drops the reply's first character.
    modelText = text.empty() ? std::string() : text.substr(1);
    return Result::Success;
}

// Parses by the current modelClass, which readModel sets; if it runs first, the default K500 forms
// apply.
int PrinterContext::readVersion() {
    if (!port.isOpen())
        return Result::PortNotOpen;
    if (const int rc = writeQuery(kReadVersionCommand); rc != Result::Success)
        return rc;
    ReplyCollection how;
    how.chunk = 40;
    // With chunk and capacity both 40, a single read may take the whole answer.
    how.capacity = 40;
    how.deadline = milliseconds(3000);
    how.complete = endsWithZero;
    const Bytes reply = collectReply(how);
    if (reply.empty())
        return fail(Result::ReplyTimeout);
    if (!isVersionReply(reply, modelClass))
        return fail(Result::MalformedReply);
    const std::string text = replyText(reply);
    versionText = text.empty() ? std::string() : text.substr(1);
    version = versionFromReply(reply, modelClass);
    return Result::Success;
}

int PrinterContext::readMsrMode() {
    if (!port.isOpen())
        return Result::PortNotOpen;
    if (const int rc = writeQuery(kReadMsrModeCommand); rc != Result::Success)
        return rc;
    awaitReply(milliseconds(200));
    std::array<std::uint8_t, 100> buffer{};
    const auto start = Clock::now();
    int got = 0;
    for (;;) {
        // After the fixed pause each read overwrites the previous one: only a whole 4-byte
        // answer counts. Without it the first read may catch a piece, so pieces are joined.
        const int offset = fixedPauses ? 0 : got;
        const int last = port.read(buffer.data() + offset, 4 - offset);
        if (last < 0) {
            got = last;
            break;
        }
        got = offset + last;
        // In fixed-pause mode only a read that ends in 0x00 ends the loop early; without it, four
        // joined bytes are enough.
        if ((got > 0 && buffer[static_cast<std::size_t>(got) - 1] == 0x00) ||
            (!fixedPauses && got == 4))
            break;
        // The 5 s bound counts from after the initial pause, and the loop does not sleep between
        // reads.
        if (Clock::now() - start > scaled(milliseconds(5000)))
            break;
    }
    // A read error leaves got negative, so it also ends as a time-out and closes the port.
    if (got != 4)
        return fail(Result::ReplyTimeout);
    replyGap();
    const auto mode = msrModeFromReply(ByteView(buffer).first(4));
    if (!mode)
        return fail(Result::MalformedReply);
    msrMode = *mode;
    return Result::Success;
}

} // namespace halvery
