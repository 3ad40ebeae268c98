/*
 * Drives the configuration read and write exchanges against an in-process module simulator, once
 * over TCP and once over a pseudo-terminal, plus pure checks of loginMatches on sealed IF__CUR
 * replies. The fixture's startSim builds the simulator with optional faults and history limits and
 * points the link at it. The read and write helpers open the serial port when needed, run one
 * exchange, close the link in every case and wait for the simulator to go idle before a test
 * inspects its requests, stored record or serial bytes. Results are compared as integers: 1
 * succeeded, 0 failed, 3 and 4 the login mismatches, and -1 a serial port that would not open.
 */
#include "corvane/protocol/ConfigExchange.h"

#include "tests/corvane/protocol/SimTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace corvane;
using modulesim::Bytes;

namespace {

// Wraps a tag and an optional payload into a complete message as the simulator builds it, so tests
// can state expected requests and replies.
Bytes sealed(const IfTag& tag, ByteSpan payload = {}) {
    return modulesim::sealMessage(tag, payload);
}

// An IF__CUR reply carrying the encoded record, which is the shape loginMatches inspects.
Bytes curReply(const ModuleConfig& config) {
    return sealed(IfTags::IfCur, encodeModuleConfig(config));
}

// Runs the exchanges against an in-process simulator over TCP or a pseudo-terminal, with
// short time-outs so faults cost little.
class ConfigExchange : public ::testing::TestWithParam<LinkMode> {
protected:
    // Must run before read or write; calling it again replaces sim_, which is why the history test
    // stops each simulator before the next round.
    void startSim(const ModuleConfig& config, const modulesim::Faults& faults = {},
                  std::size_t requestHistory = modulesim::kDefaultRequestHistory,
                  std::size_t serialHistory = modulesim::kDefaultSerialHistory) {
        // The shared helper gives the base settings for the chosen link, and the fault and history
        // arguments then override its defaults.
        modulesim::Settings settings = simtest::simSettings(config, serial());
        settings.faults = faults;
        settings.requestHistory = requestHistory;
        settings.serialHistory = serialHistory;
        sim_ = std::make_unique<modulesim::ModuleSimulator>(settings);
        // An ASSERT in a void helper only returns from startSim, so the test body goes on and a
        // failed start also shows up as later failures.
        ASSERT_TRUE(sim_->start());
        link_.setMode(GetParam());
        link_.setModuleAddress(simtest::uniqueLoopback());
        // Shortened link waits so that a silent or late module fails quickly in each fault case.
        link_.tcp().setTimings({3000, 300, 200});
        // The serial path is set even in TCP mode; the mode set above is what each test's
        // parameter chooses.
        link_.setSerialPort(sim_->serialPath());
        link_.serial().setTimings({300, 100});
    }
    bool serial() const { return GetParam() == LinkMode::Serial; }

    // What the Connect page does: open (serial), exchange, close in every case.
    int read(std::string_view user, std::string_view password) {
        // -1 keeps a port that would not open apart from the exchange's own 0 for failure.
        if (serial() && !link_.openSerial())
            return -1;
        const int result =
            static_cast<int>(readConfiguration(link_, user, password, info_, config_));
        // Closing after a failed exchange too is what the descriptor counts in the tests compare
        // against.
        serial() ? link_.closeSerial() : link_.closeModule();
        // Waiting until the simulator is idle lets the test read requests() and record() without
        // racing the simulator.
        EXPECT_TRUE(sim_->waitUntilIdle());
        return result;
    }
    int write(const ModuleConfigBytes& payload) {
        if (serial() && !link_.openSerial())
            return -1;
        // writeConfiguration returns a bool, mapped to 1 or 0 to match read's integers.
        const int result = writeConfiguration(link_, payload) ? 1 : 0;
        serial() ? link_.closeSerial() : link_.closeModule();
        EXPECT_TRUE(sim_->waitUntilIdle());
        return result;
    }

    std::unique_ptr<modulesim::ModuleSimulator> sim_;
    ModuleLink link_;
    ModuleInfo info_;
    ModuleConfig config_;
};

} // namespace

// Each case differs from the stored login in one way: letter case, one character more or less, or
// emptiness. A wrong user ID is reported even when the password is also wrong, as the "nobody" and
// empty cases show, and a prefix or extension of either text does not match.
TEST(LoginMatches, ComparesUserIdFirstThenPasswordExactly) {
    const Bytes reply = curReply(simtest::loginConfig("admin", "Secret1"));
    struct Case {
        const char* user;
        const char* password;
        ReadResult expected;
    };
    constexpr ReadResult ok = ReadResult::Succeeded;
    constexpr ReadResult user = ReadResult::WrongUserId;
    constexpr ReadResult password = ReadResult::WrongPassword;
    const Case cases[] = {
        {"admin", "Secret1", ok},        {"admin", "secret1", password}, {"Admin", "Secret1", user},
        {"admin", "", password},         {"nobody", "wrong", user},      {"", "", user},
        {"admin", "Secret12", password}, {"admi", "Secret1", user},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loginMatches(reply, c.user, c.password), c.expected)
            << c.user << " / " << c.password;

    // All-zero login fields accept empty texts.
    EXPECT_EQ(loginMatches(curReply(simtest::loginConfig("", "")), "", ""), ok);
    // A 32-character ID fills its field with no terminator and still compares whole.
    const std::string full(32, 'u');
    EXPECT_EQ(loginMatches(curReply(simtest::loginConfig(full, "p")), full, "p"), ok);
    // One character more than the field holds must not match, so the comparison cannot stop at the
    // field's end.
    EXPECT_EQ(loginMatches(curReply(simtest::loginConfig(full, "p")), full + "x", "p"), user);
}

TEST(LoginMatches, RepliesThatAreNoRecordAreLeftToTheDecode) {
    Bytes damaged = curReply(simtest::loginConfig("admin", "pw"));
    // Flipping one bit in the payload breaks the checksum without changing the length.
    damaged[400] ^= 0x10;
    const Bytes otherTag =
        sealed(IfTags::IfSuc, encodeModuleConfig(simtest::loginConfig("x", "y")));
    // The right tag, but a 100-byte payload is too short to hold the login fields.
    const Bytes shortCur = sealed(IfTags::IfCur, Bytes(100, 0));
    for (const Bytes* reply : {&std::as_const(damaged), &otherTag, &shortCur})
        EXPECT_EQ(loginMatches(*reply, "someone", "else"), ReadResult::Succeeded);
}

TEST_P(ConfigExchange, ReadTakesInfoAndRecordAndPutsTwoRequestsOnTheWire) {
    const ModuleConfig module = simtest::loginConfig("admin", "pw");
    startSim(module);
    // Counted after the simulator has started, so only descriptors opened by the read itself must
    // be gone afterwards.
    const int before = simtest::openDescriptors();
    ASSERT_EQ(read("admin", "pw"), 1);
    EXPECT_EQ(simtest::openDescriptors(), before);
    EXPECT_EQ(config_, module);
    EXPECT_EQ(info_, modulesim::demoInfo());

    const std::vector<Bytes> requests = sim_->requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first request is compared against a fixed byte sequence rather than one built with
    // sealed.
    const Bytes sysReq{0x5f, 0x5f, 0x5b, 0x49, 0x5f, 0x46, 0x5d, 0x5f, 0x5f, 0x5b,
                       0x53, 0x59, 0x53, 0x5f, 0x52, 0x45, 0x51, 0x5d, 0xde, 0xfa};
    EXPECT_EQ(requests[0], sysReq);
    EXPECT_EQ(requests[1], sealed(IfTags::IfGet));

    if (serial()) {
        // attention, SYS_REQ frame, attention, IF__GET frame
        const Bytes wire = sim_->serialBytesIn();
        // Seven attention bytes and a 44-byte frame per request: the second attention starts at 7
        // + 44 = 51 and the IF__GET frame at 51 + 7 = 58.
        ASSERT_EQ(wire.size(), 7u + 44u + 7u + 44u);
        const auto attention = controlCommand(kAttentionCode);
        EXPECT_TRUE(std::equal(attention.begin(), attention.end(), wire.begin()));
        EXPECT_TRUE(std::equal(attention.begin(), attention.end(), wire.begin() + 51));
        // 64 bytes is room for the 44-byte frame; encodeHexFrame returns the length it wrote.
        std::array<std::uint8_t, 64> frame{};
        ASSERT_EQ(encodeHexFrame(sealed(IfTags::IfGet), frame), 44u);
        EXPECT_TRUE(std::equal(frame.begin(), frame.begin() + 44, wire.begin() + 58));
    } else {
        // Over TCP both requests share one accepted connection.
        EXPECT_EQ(sim_->connectionsAccepted(), 1);
    }
}

TEST_P(ConfigExchange, LoginMismatchesKeepTheRecordButTakeTheInfo) {
    startSim(simtest::loginConfig("admin", "pw"));
    // The fixture's record is still default here, so any change made by a mismatching read would
    // show.
    const ModuleConfig untouched = config_;
    struct Case {
        const char* user;
        const char* password;
        int expected;
    };
    for (const Case& c : {Case{"admin", "PW", 4}, Case{"root", "pw", 3}, Case{"root", "x", 3}}) {
        // Cleared each round so that a match proves this read fetched the info again, even though
        // the login check then fails.
        info_ = {};
        EXPECT_EQ(read(c.user, c.password), c.expected) << c.user;
        EXPECT_EQ(config_, untouched);
        EXPECT_EQ(info_, modulesim::demoInfo());
    }
}

TEST_P(ConfigExchange, EmptyLoginMatchesAModuleWithoutOne) {
    startSim(simtest::loginConfig("", ""));
    EXPECT_EQ(read("", ""), 1);
    // With an empty stored login only empty texts match; a non-empty user ID is reported as the
    // wrong one.
    EXPECT_EQ(read("admin", ""), 3);
}

TEST_P(ConfigExchange, FaultsFailTheReadAndLeaveNothingOpen) {
    struct Case {
        const char* name;
        modulesim::Faults faults;
        bool infoTaken;
    };
    // Returns a copy limited to requests with the given tag, so the fault hits only that step.
    const auto on = [](modulesim::Faults f, const char* tag) {
        f.onlyFor = tag;
        return f;
    };
    modulesim::Faults silence, badSum, wrongTag, drop, shortSys, slow;
    silence.silence = true;
    badSum.badChecksum = true;
    wrongTag.wrongTag = true;
    drop.drop = true;
    shortSys.shortSysRsp = true;
    slow.delayMs = 700; // beyond the 300 ms the test's link waits
    // infoTaken is true exactly when the fault spares SYS_REQ and hits IF__GET: the info comes
    // from the first exchange and the record from the second.
    const Case cases[] = {
        {"silence", silence, false},
        {"silent IF__GET", on(silence, "IF__GET"), true},
        {"bad checksum SYS_RSP", on(badSum, "SYS_REQ"), false},
        {"bad checksum IF__CUR", on(badSum, "IF__GET"), true},
        {"wrong tag SYS_RSP", on(wrongTag, "SYS_REQ"), false},
        {"wrong tag IF__CUR", on(wrongTag, "IF__GET"), true},
        {"dropped at IF__GET", on(drop, "IF__GET"), true},
        {"short SYS_RSP", shortSys, false},
        {"slow", slow, false},
    };
    startSim(simtest::loginConfig("admin", "pw"));
    for (const Case& c : cases) {
        sim_->setFaults(c.faults);
        info_ = {};
        config_ = {};
        // Counted per case so that a leak in any single fault path is caught on its own.
        const int before = simtest::openDescriptors();
        EXPECT_EQ(read("admin", "pw"), 0) << c.name;
        EXPECT_EQ(simtest::openDescriptors(), before) << c.name;
        // A failed read must leave the record default, even when the info was taken.
        EXPECT_EQ(config_, ModuleConfig{}) << c.name;
        EXPECT_EQ(info_ == modulesim::demoInfo(), c.infoTaken) << c.name;
        // The simulator may still be answering the slow request; let it finish.
        if (c.faults.delayMs > 0)
            ::usleep(static_cast<useconds_t>(c.faults.delayMs) * 1000);
    }
}

TEST_P(ConfigExchange, SplitAndSlowRepliesWithinTheLimitsAreTaken) {
    modulesim::Faults split, slow;
    split.splitChunk = 50;
    split.splitGapMs = 20;
    slow.delayMs = 100;
    startSim(simtest::loginConfig("admin", "pw"));
    // The link's real waits, so a busy machine cannot make the slow reply late.
    link_.tcp().setTimings({});
    link_.serial().setTimings({1500, 100});
    // split sends each reply in 50-byte pieces 20 ms apart, and slow delays the whole reply by 100
    // ms. Both stay inside the waits, so each must still yield the full record.
    for (const auto& faults : {split, slow}) {
        sim_->setFaults(faults);
        config_ = {};
        EXPECT_EQ(read("admin", "pw"), 1);
        EXPECT_EQ(config_, simtest::loginConfig("admin", "pw"));
    }
}

TEST_P(ConfigExchange, ASplitReplyWithALongPauseFails) {
    // Longer than the quiet time that ends a reply on either link.
    modulesim::Faults split;
    split.splitChunk = 300;
    split.splitGapMs = 250;
    split.onlyFor = "IF__GET";
    // The pause hits only IF__GET, so SYS_RSP arrives whole: the info is taken but the record is
    // not.
    startSim(simtest::loginConfig("admin", "pw"), split);
    EXPECT_EQ(read("admin", "pw"), 0);
    EXPECT_EQ(info_, modulesim::demoInfo());
    EXPECT_EQ(config_, ModuleConfig{});
}

TEST_P(ConfigExchange, TheSimulatorKeepsOnlyTheLastRequestsAndSerialBytes) {
    const ModuleConfig module = simtest::loginConfig("admin", "pw");
    ModuleConfig changed = module;
    changed.printerName = "Kept";
    const ModuleConfigBytes payload = encodeModuleConfig(changed);
    const Bytes sysReq = sealed(IfTags::SysReq);
    const Bytes ifGet = sealed(IfTags::IfGet);
    const Bytes ifSet = sealed(IfTags::IfSet, payload);
    // Two reads and a write, in this order.
    const std::vector<Bytes> sent{sysReq, ifGet, sysReq, ifGet, ifSet};
    // Twice the message size plus 16 gives room for the hex frame; the vector is then cut to the
    // length actually written.
    std::vector<std::uint8_t> setFrame(2 * ifSet.size() + 16);
    setFrame.resize(encodeHexFrame(ifSet, setFrame));
    constexpr std::size_t kSerialKept = 60;
    // History 1 keeps only IF__SET, 5 keeps exactly the five requests sent, and 6 is more than
    // were sent, so it still keeps five.
    for (std::size_t history : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{6}}) {
        startSim(module, {}, history, kSerialKept);
        ASSERT_EQ(read("admin", "pw"), 1);
        ASSERT_EQ(read("admin", "pw"), 1);
        ASSERT_EQ(write(payload), 1);
        EXPECT_EQ(sim_->record(), payload);
        // kept = min(history, 5); for example, history 2 expects the last two sent, {ifGet,
        // ifSet}.
        const std::size_t kept = std::min(history, sent.size());
        EXPECT_EQ(sim_->requests(),
                  std::vector<Bytes>(sent.end() - static_cast<std::ptrdiff_t>(kept), sent.end()))
            << history;
        // The line's bytes end with the IF__SET frame: the last of them are kept.
        const Bytes wire = sim_->serialBytesIn();
        if (serial()) {
            // The IF__SET frame is far longer than 60 bytes, so every kept byte lies within it.
            ASSERT_EQ(wire.size(), kSerialKept);
            EXPECT_TRUE(std::equal(wire.begin(), wire.end(), setFrame.end() - kSerialKept));
        } else {
            // The TCP link puts nothing on the serial side.
            EXPECT_TRUE(wire.empty());
        }
        // Stopped before the next round's startSim replaces it.
        sim_->stop();
    }
}

TEST_P(ConfigExchange, WriteSendsTheWholeRecordAndNeedsIfSuc) {
    startSim(simtest::loginConfig("admin", "pw"));
    ModuleConfig changed = simtest::loginConfig("admin", "pw");
    changed.printerName = "Shelf 4";
    changed.inactivityTime = 3600;
    const ModuleConfigBytes payload = encodeModuleConfig(changed);

    ASSERT_EQ(write(payload), 1);
    EXPECT_EQ(sim_->record(), payload);
    const std::vector<Bytes> requests = sim_->requests();
    ASSERT_EQ(requests.size(), 1u);
    // A whole-record IF__SET request is 624 bytes long.
    EXPECT_EQ(requests[0].size(), 624u);
    EXPECT_EQ(requests[0], sealed(IfTags::IfSet, payload));
    // 3600 is 0x0E10, so the test expects the high byte first at record offsets 601 and 602, with
    // the record starting 18 bytes into the message.
    EXPECT_EQ(requests[0][18 + 601], 0x0e);
    EXPECT_EQ(requests[0][18 + 602], 0x10);

    // A refusal keeps the module's record; a missing or damaged answer is a failure too,
    // whatever the module did with the request.
    ModuleConfig other = changed;
    other.printerName = "never stored";
    modulesim::Faults refuse, silence, badSum, wrongTag, drop;
    refuse.refuse = true;
    silence.silence = true;
    badSum.badChecksum = true;
    wrongTag.wrongTag = true;
    drop.drop = true;
    for (const auto& faults : {refuse, silence, badSum, wrongTag, drop}) {
        sim_->setFaults(faults);
        const int before = simtest::openDescriptors();
        EXPECT_EQ(write(encodeModuleConfig(other)), 0);
        EXPECT_EQ(simtest::openDescriptors(), before);
        // Only a refusal guarantees the old record; for the other faults the module may have
        // stored the new record before its answer was lost.
        if (faults.refuse) {
            EXPECT_EQ(sim_->record(), payload);
        }
    }
}

// Runs only on the serial link, because attention and hex framing exist only there.
class SerialConfigExchange : public ConfigExchange {};

TEST_P(SerialConfigExchange, AttentionAndHexFaultsFailTheRead) {
    modulesim::Faults badAttention, upper;
    badAttention.badAttention = true;
    upper.uppercaseHex = true;
    startSim(simtest::loginConfig("admin", "pw"));
    for (const auto& faults : {badAttention, upper}) {
        sim_->setFaults(faults);
        const int before = simtest::openDescriptors();
        EXPECT_EQ(read("admin", "pw"), 0);
        EXPECT_EQ(simtest::openDescriptors(), before);
    }
    // A read without an open port fails at once.
    sim_->setFaults({});
    // Called directly, without the helper's openSerial, so the link has no open port.
    EXPECT_EQ(readConfiguration(link_, "admin", "pw", info_, config_), ReadResult::Failed);
}

TEST(ConfigExchangeTcp, NothingListeningFailsAndTheCallersCloseLeavesTheLinkClosed) {
    ModuleLink link;
    link.setMode(LinkMode::Tcp);
    link.setModuleAddress(simtest::uniqueLoopback());
    const int before = simtest::openDescriptors();
    ModuleInfo info;
    ModuleConfig config;
    // Both calls fail with nothing listening at the fresh loopback address. closeModule after each
    // must still leave the link closed and no descriptor behind.
    EXPECT_EQ(readConfiguration(link, "a", "b", info, config), ReadResult::Failed);
    link.closeModule();
    EXPECT_FALSE(writeConfiguration(link, ModuleConfigBytes{}));
    link.closeModule();
    EXPECT_FALSE(link.tcp().isOpen());
    EXPECT_EQ(simtest::openDescriptors(), before);
}

// The name generators give readable suffixes instead of parameter indices.
INSTANTIATE_TEST_SUITE_P(Links, SerialConfigExchange, ::testing::Values(LinkMode::Serial),
                         [](const auto&) { return "Serial"; });
INSTANTIATE_TEST_SUITE_P(Links, ConfigExchange, ::testing::Values(LinkMode::Tcp, LinkMode::Serial),
                         [](const auto& param) {
                             return param.param == LinkMode::Tcp ? "Tcp" : "Serial";
                         });
