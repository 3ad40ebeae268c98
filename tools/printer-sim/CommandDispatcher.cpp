/*
 * Turns client bytes into handler calls. Files register command sets into a process-wide list at
 * static initialisation, and makeDispatcher builds a dispatcher that runs every registered set.
 * dispatch walks the input and gives a session's continuation the first claim. Otherwise the
 * longest matching prefix wins, and bytes no handler takes go to the session's raw data.
 * SimSession::reply applies the session's fault settings to every reply.
 */
#include "CommandDispatcher.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace printersim {

namespace {

// A function-local static is built on first use, so registrations made during other files' static
// initialisation find it constructed.
std::vector<std::pair<const char*, CommandSet>>& commandSets() {
    static std::vector<std::pair<const char*, CommandSet>> sets;
    return sets;
}

} // namespace

// Empty replies and silent sessions send nothing, and malformed flips the low bit of the first
// byte. With pieceSize 4, a 10-byte reply goes out as 4, 4 and 2 bytes, with pieceDelayMs before
// each piece but the first.
void SimSession::reply(ByteView bytes) {
    if (faults.silent || bytes.empty())
        return;
    Bytes out(bytes.begin(), bytes.end());
    if (faults.malformed)
        out[0] ^= 0x01;
    if (faults.replyDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(faults.replyDelayMs));
    if (faults.pieceSize == 0) {
        send_(out);
        return;
    }
    for (std::size_t at = 0; at < out.size(); at += faults.pieceSize) {
        if (at > 0 && faults.pieceDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(faults.pieceDelayMs));
        send_(ByteView(out).subspan(at, std::min(faults.pieceSize, out.size() - at)));
    }
}

void CommandDispatcher::add(Bytes prefix, std::string name, Handler handler) {
    entries_.push_back({std::move(prefix), std::move(name), std::move(handler)});
    // The sort is stable, so handlers with equal-length prefixes keep their registration order,
    // which is the order kNotMine falls through.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.prefix.size() > b.prefix.size();
    });
}

std::size_t CommandDispatcher::dispatch(SimSession& session, ByteView input) const {
    std::size_t used = 0;
    while (used < input.size()) {
        const ByteView rest = input.subspan(used);
        if (session.continuation) {
            // A positive result consumes bytes, and 0 waits for more input. A negative result
            // falls through to prefix matching of the same bytes.
            const std::ptrdiff_t n = session.continuation(session, rest);
            if (n > 0) {
                used += static_cast<std::size_t>(n);
                continue;
            }
            if (n == 0)
                break;
        }
        bool waiting = false;
        bool handled = false;
        for (const Entry& entry : entries_) {
            const std::size_t common = std::min(rest.size(), entry.prefix.size());
            if (!std::equal(entry.prefix.begin(), entry.prefix.begin() + common, rest.begin()))
                continue;
            // A partial match waits: rest {1D 49} could still become {1D 49 43}.
            if (rest.size() < entry.prefix.size()) {
                waiting = true; // could still become this command
                break;
            }
            const std::ptrdiff_t n = entry.handler(session, rest);
            if (n == kNotMine)
                continue;
            if (n == 0) {
                waiting = true;
                break;
            }
            // Clamped so a handler that claims more than it was given cannot move `used` past the
            // input.
            used += std::min(static_cast<std::size_t>(n), rest.size());
            handled = true;
            break;
        }
        if (handled)
            continue;
        if (waiting)
            break;
        // With no match and no wait, exactly one byte becomes raw data, and matching restarts at
        // the next byte.
        session.state.raw.push_back(rest[0]);
        ++used;
    }
    return used;
}

std::vector<std::string> CommandDispatcher::names() const {
    std::vector<std::string> out;
    for (const Entry& entry : entries_)
        out.push_back(entry.name);
    return out;
}

bool registerCommandSet(const char* name, CommandSet set) {
    commandSets().emplace_back(name, set);
    return true;
}

CommandDispatcher makeDispatcher() {
    CommandDispatcher dispatcher;
    for (const auto& [name, set] : commandSets())
        set(dispatcher);
    return dispatcher;
}

} // namespace printersim
