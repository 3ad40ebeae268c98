// corvane-cli against module-sim, both run as programs, over TCP and a pseudo-terminal.
#include "corvane/protocol/ConfigFields.h"
#include "corvane/protocol/ConfigText.h"
#include "corvane/protocol/ModuleConfig.h"
#include "tests/corvane/protocol/SimTestSupport.h"
#include "tests/tools/ProcessSupport.h"

#include <ProjectVersion.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace corvane;

namespace {

// Paths of the two programs under test, given to the build as macros; every test starts them as
// separate processes instead of calling their code.
const std::string kCli = CORVANE_CLI_PATH;
const std::string kSim = MODULE_SIM_PATH;

// Each test gets its own loopback address, a password file and a request log, so its simulator and
// command lines are set up apart from the other tests'. SetUp only writes files and starts no
// simulator; a test that needs one calls startSim first.
class CorvaneCli : public ::testing::Test {
protected:
    void SetUp() override {
        address_ = simtest::dotted(simtest::uniqueLoopback());
        passwordFile_ = e2e::tempPath("password");
        // The file holds "s3cret pass" and a newline. expectedConfig expects the password "s3cret
        // pass", so the trailing newline is not part of the password while the inner space is.
        std::ofstream(passwordFile_) << "s3cret pass\n";
        // Only a path is made here; the simulator given --request-log writes the file, and
        // loggedRequests reads it back.
        requestLog_ = e2e::tempPath("requests.log");
    }
    // Both files are removed after every test, even one that never started a simulator; unlink of
    // a path that does not exist just fails and is ignored.
    void TearDown() override {
        ::unlink(passwordFile_.c_str());
        ::unlink(requestLog_.c_str());
    }

    // Starts module-sim on address_ with TCP, its serial side, the login admin and the fixture's
    // password file, and request logging. Options in extra come after these, for example
    // {"--fault", "refuse", "--fault-on", "IF__SET"}.
    void startSim(std::vector<std::string> extra = {}) {
        std::vector<std::string> argv{
            kSim,    "--listen",        address_,      "--serial",      "--user",
            "admin", "--password-file", passwordFile_, "--request-log", requestLog_};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<e2e::Simulator>(argv);
        // ASSERT_TRUE inside a void helper returns only from the helper; the test is marked failed
        // but its own body goes on to the next line.
        ASSERT_TRUE(sim_->ready());
    }
    // The module options for TCP or serial, with the right login.
    std::vector<std::string> cli(bool serial, std::vector<std::string> rest) {
        // The argument list begins with the CLI's path, so it can be passed whole to e2e::run as
        // an argv.
        std::vector<std::string> argv{kCli};
        // The serial branch asks sim_ for its port, so cli(true, ...) needs startSim to have run;
        // the TCP branch uses only address_.
        if (serial)
            argv.insert(argv.end(), {"--serial", sim_->serialPath()});
        else
            argv.insert(argv.end(), {"--host", address_});
        // The login always matches what startSim gave the simulator. Tests that need a wrong user
        // or password build their argv by hand.
        argv.insert(argv.end(), {"--user", "admin", "--password-file", passwordFile_});
        // The command and its options go last, after the link and login options, e.g. {"read",
        // "--text", path}.
        argv.insert(argv.end(), rest.begin(), rest.end());
        return argv;
    }

    // The requests the simulator took of one tag, from its request log.
    int loggedRequests(const std::string& tag) const {
        // The log is read again on every call, so the count covers every request the simulator has
        // logged so far in this test.
        const std::string text = e2e::slurp(requestLog_);
        int count = 0;
        // A match needs a space before the tag and a newline after it, so only a line that ends in
        // that exact tag counts; a tag inside a longer word does not. Each search starts one byte
        // after the last hit, so every line is counted once.
        for (std::size_t at = text.find(" " + tag + "\n"); at != std::string::npos;
             at = text.find(" " + tag + "\n", at + 1))
            ++count;
        return count;
    }

    std::string address_;
    std::string passwordFile_;
    std::string requestLog_;
    // Held by pointer so a test can stop one simulator with reset() and start another with
    // different options.
    std::unique_ptr<e2e::Simulator> sim_;
};

// The simulator's demo record with the login the fixture gives startSim, which is what a read from
// a fixture-started simulator returns; the text-file tests compare whole files against its
// rendering.
ModuleConfig expectedConfig() {
    ModuleConfig c = modulesim::demoConfig();
    c.userId = "admin";
    c.userPassword = "s3cret pass";
    return c;
}

} // namespace

TEST_F(CorvaneCli, ReadsOverBothLinksWithSecretsMasked) {
    startSim();
    // The same read runs once over TCP and once over the pseudo-terminal against one simulator, so
    // both links must give the same output.
    for (bool serial : {false, true}) {
        const e2e::Run r = e2e::run(cli(serial, {"read"}));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("printerName: Corvane Demo Printer\n"), std::string::npos);
        EXPECT_NE(r.out.find("macAddress: 00-1B-2C-3D-4E-5F\n"), std::string::npos);
        // Secrets are masked as eight stars; the next checks also make sure neither real secret
        // appears anywhere on stdout.
        EXPECT_NE(r.out.find("userPassword: ********\n"), std::string::npos);
        EXPECT_NE(r.out.find("pskKey: ********\n"), std::string::npos);
        EXPECT_EQ(r.out.find("s3cret"), std::string::npos);
        EXPECT_EQ(r.out.find("demo-passphrase"), std::string::npos);
        // The connection notice goes to stderr, so stdout holds only the record.
        EXPECT_NE(r.err.find("Succeeded to a printer connection."), std::string::npos);
    }
    // With --show-secrets the real password appears in place of the mask.
    const e2e::Run shown = e2e::run(cli(false, {"read", "--show-secrets"}));
    EXPECT_NE(shown.out.find("userPassword: s3cret pass\n"), std::string::npos);
}

TEST_F(CorvaneCli, JsonUsesTheRecordFieldNames) {
    startSim();
    // --json comes before the command, as a global option.
    const e2e::Run r = e2e::run(cli(false, {"--json", "read"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The JSON is an object with an "info" part and a "config" part; a missing part reads as an
    // empty object, and the checks below then fail.
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    const QJsonObject info = root.value("info").toObject();
    const QJsonObject config = root.value("config").toObject();
    EXPECT_EQ(info.value("macAddress").toString(), "00-1B-2C-3D-4E-5F");
    EXPECT_EQ(config.value("ipAddress").toString(), "127.0.0.1");
    EXPECT_EQ(config.value("portNumber").toInt(), 9100);
    // Numeric fields come out as JSON numbers, not as text.
    EXPECT_EQ(config.value("authentication").toInt(), 3);
    EXPECT_EQ(config.value("eapPassword").toString(), "");
    EXPECT_EQ(config.value("userPassword").toString(), "********");
    // Every field of the editable record, by its own name.
    EXPECT_EQ(config.size(), static_cast<qsizetype>(configFields().size()));
    for (const ConfigField& field : configFields())
        EXPECT_TRUE(config.contains(
            QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()))))
            << field.name;
}

// The --text file over serial must be byte for byte renderConfigText of the expected record, and
// only its owner may read or write it.
TEST_F(CorvaneCli, TextFileIsTheSaveButtonsBytesAndOwnerOnly) {
    startSim();
    const std::string path = e2e::tempPath("config.txt");
    const e2e::Run r = e2e::run(cli(true, {"read", "--text", path}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(e2e::slurp(path), renderConfigText(expectedConfig()));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Masking with 0777 keeps only the permission bits; 0600 is read and write for the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::unlink(path.c_str());
}

// Each row gives an argv, the input for stdin, the expected exit status and a piece of stderr. In
// these rows 0 is success, 1 a link failure, 2 a usage or value error, 3 a wrong user and 4 a
// wrong password.
TEST_F(CorvaneCli, ExitStatusesAndTheSystemsMessages) {
    startSim();
    const std::string wrongPassword = e2e::tempPath("wrong");
    // A wrong password that the module refuses, unlike an unreadable one, which the CLI refuses
    // before connecting.
    std::ofstream(wrongPassword) << "nope\n";
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::string input;
        int status;
        const char* message;
    };
    // In the "unknown field" row the message is empty; find("") always matches at 0, so only its
    // status is checked.
    const Case cases[] = {
        {"wrong user",
         {kCli, "--host", address_, "--user", "root", "--password-file", passwordFile_, "read"},
         "",
         3,
         "Incorrect User ID. \nPlease insert user ID !"},
        {"wrong password",
         {kCli, "--host", address_, "--user", "admin", "--password-file", wrongPassword, "read"},
         "",
         4,
         "Incorrect User password. \nPlease insert user password !"},
        {"password on stdin",
         {kCli, "--host", address_, "--user", "admin", "--password-stdin", "read"},
         "s3cret pass\n",
         0,
         "Succeeded to a printer connection."},
        {"both links",
         {kCli, "--host", "127.0.0.1", "--serial", "x", "read"},
         "",
         2,
         "exclude each other"},
        {"no such port",
         {kCli, "--serial", "/nonexistent/tty", "read"},
         "",
         1,
         "Failed a port open!"},
        {"not a terminal",
         {kCli, "--serial", "/dev/null", "read"},
         "",
         1,
         "Connect Failed. DCB Setting Error"},
        {"password on the command line",
         {kCli, "--host", address_, "--password", "x", "read"},
         "",
         2,
         "never given on the command line"},
        {"password file that never ends its line",
         {kCli, "--host", address_, "--user", "admin", "--password-file", "/dev/zero", "read"},
         "",
         2,
         "too long"},
        {"no link", {kCli, "read"}, "", 2, "needs --host"},
        {"bad address", {kCli, "--host", "300.1.1.1", "read"}, "", 2, "IPv4"},
        {"no command", {kCli, "--host", address_}, "", 2, "no command"},
        {"unknown field",
         {kCli, "--host", address_, "--user", "admin", "--password-file", passwordFile_, "write",
          "--set", "colour=red"},
         "",
         2,
         ""},
        {"above the limit",
         {kCli, "--host", address_, "--user", "admin", "--password-file", passwordFile_, "write",
          "--set", "inactivityTime=3601"},
         "",
         2,
         "Maximum Inactivity Time : 3600"},
        {"WEP length rule",
         {kCli, "--host", address_, "--user", "admin", "--password-file", passwordFile_, "write",
          "--set", "authentication=0", "--set", "cryptograph=1", "--set", "wepKey=abcdef"},
         "",
         2,
         "WEP Key is incorrect!"},
    };
    // c.input is passed to the run; only the "password on stdin" row gives any.
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv, c.input);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
    }
    ::unlink(wrongPassword.c_str());
}

// No startSim: nothing listens on address_, so the connection fails with status 1 rather than a
// usage error.
TEST_F(CorvaneCli, NothingListeningIsAFailure) {
    // No simulator on this process's address at all.
    const e2e::Run r = e2e::run({kCli, "--host", address_, "read"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Is not connected with the printer."), std::string::npos);
}

// Writes over one link and reads back over the other, so the change must be held by the simulator
// itself, shared by its TCP and serial sides. 3600 is accepted, while 3601 is refused in the
// exit-status table.
TEST_F(CorvaneCli, WriteChangesTheModuleAndAReadShowsIt) {
    startSim();
    for (bool serial : {false, true}) {
        const std::string name = serial ? "Over serial" : "Over tcp";
        const e2e::Run w = e2e::run(
            cli(serial, {"write", "--set", "printerName=" + name, "--set", "inactivityTime=3600"}));
        ASSERT_EQ(w.status, 0) << w.err;
        // The write's summary on stdout uses labels such as "Printer Name:", unlike the
        // "printerName:" lines of a read, and keeps the password masked.
        EXPECT_NE(w.err.find("Completed a configuration. \nReset the printer."), std::string::npos);
        EXPECT_NE(w.out.find("Printer Name: " + name + "\n"), std::string::npos);
        EXPECT_NE(w.out.find("User Password: ********\n"), std::string::npos);
        const e2e::Run r = e2e::run(cli(!serial, {"read"}));
        EXPECT_NE(r.out.find("printerName: " + name + "\n"), std::string::npos);
        EXPECT_NE(r.out.find("inactivityTime: 3600\n"), std::string::npos);
    }
}

// A "read --json" output, edited and fed back with --from, must write the new name while masked
// secrets leave the module's values as they are.
TEST_F(CorvaneCli, WriteFromJsonKeepsMaskedSecrets) {
    startSim();
    const e2e::Run r = e2e::run(cli(false, {"--json", "read"}));
    ASSERT_EQ(r.status, 0);
    const std::string path = e2e::tempPath("config.json");
    std::string json = r.out;
    const std::string from = "\"Corvane Demo Printer\"";
    // The name is replaced inside its quotes, so the edit changes only the value.
    json.replace(json.find(from), from.size(), "\"From JSON\"");
    // The one-star-per-character mask of older files also means "as it is".
    const std::string mask = "\"userPassword\": \"********\"";
    ASSERT_NE(json.find(mask), std::string::npos);
    // Eleven stars, one for each character of "s3cret pass", stand in for the eight-star mask.
    json.replace(json.find(mask), mask.size(), "\"userPassword\": \"***********\"");
    std::ofstream(path) << json;
    // The CLI still logs in with the password file. If the stars had been written as the password,
    // the read that follows would fail.
    const e2e::Run w = e2e::run(cli(false, {"write", "--from", path}));
    EXPECT_EQ(w.status, 0) << w.err;
    // The password was masked in the file and is still the module's: the login still works.
    const e2e::Run again = e2e::run(cli(false, {"read"}));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("printerName: From JSON\n"), std::string::npos);
    // Secrets not named in the file stay masked in the read.
    EXPECT_NE(again.out.find("pskKey: ********\n"), std::string::npos);
    ::unlink(path.c_str());
}

// Each fault is turned on only for IF__SET requests, so the login and reads still work and only
// the write itself is refused or goes unanswered. Both cases must end in status 1 with the same
// message.
TEST_F(CorvaneCli, RefusedOrUnansweredWriteFails) {
    for (const char* fault : {"refuse", "silence"}) {
        startSim({"--fault", fault, "--fault-on", "IF__SET"});
        const e2e::Run w = e2e::run(cli(false, {"write", "--set", "printerName=Refused"}));
        EXPECT_EQ(w.status, 1) << fault;
        EXPECT_NE(w.err.find("Failed a configuration."), std::string::npos) << fault;
        // Removes this simulator so the next iteration starts its own with the other fault.
        sim_.reset();
    }
}

TEST_F(CorvaneCli, ScanListsTheModulesView) {
    // Four scan entries; the fourth entry's address ends in 04.
    startSim({"--bss-count", "4"});
    for (bool serial : {false, true}) {
        const e2e::Run r = e2e::run(cli(serial, {"scan"}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("DemoNet"), std::string::npos);
        EXPECT_NE(r.out.find("02-1B-2C-00-00-04"), std::string::npos);
        // Scan progress goes to stderr and must reach 100%; the list itself goes to stdout.
        EXPECT_NE(r.err.find("scan 100%"), std::string::npos);
    }
    const e2e::Run json = e2e::run(cli(false, {"--json", "scan"}));
    // Scan JSON is an array with one object per entry, keyed "Security", "RSSI" and so on, unlike
    // the object of "read --json".
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toObject().value("Security").toString(), "WPA/WPA2");
    EXPECT_EQ(rows[0].toObject().value("RSSI").toInt(), -40);
}

// A JSON record file may give only some fields. The others keep the simulator's own values, and
// the login comes from --user, so userId reads as admin.
TEST_F(CorvaneCli, SimulatorStartsFromARecordFile) {
    const std::string json = e2e::tempPath("record.json");
    std::ofstream(json) << R"({"printerName": "From file", "networkMode": 1, "adhocChannel": 11,
        "ipAddress": "127.0.0.42", "info": {"firmwareVersion": "V9.9",
        "macAddress": "0A-0B-0C-0D-0E-0F"}})";
    startSim({"--record", json});
    const e2e::Run r = e2e::run(cli(false, {"read"}));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"printerName: From file\n", "networkMode: 1 (Adhoc)\n", "adhocChannel: 11\n",
          "ipAddress: 127.0.0.42\n", "firmwareVersion: V9.9\n", "macAddress: 0A-0B-0C-0D-0E-0F\n",
          "userId: admin\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    // The JSON-started simulator is stopped before the raw-record one starts.
    sim_.reset();

    // A raw 603-byte record is taken as it is, odd values included.
    ModuleConfig odd = expectedConfig();
    odd.printerName = "Raw";
    ModuleConfigBytes bytes = encodeModuleConfig(odd);
    bytes[RecordOffset::networkMode] = 2;
    const std::string raw = e2e::tempPath("record.bin");
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    startSim({"--record", raw});
    const e2e::Run rawRead = e2e::run(cli(true, {"read"}));
    EXPECT_EQ(rawRead.status, 0) << rawRead.err;
    EXPECT_NE(rawRead.out.find("printerName: Raw\n"), std::string::npos);
    // The test expects the read to show networkMode as 1 (Adhoc) even though the byte written was
    // 2.
    EXPECT_NE(rawRead.out.find("networkMode: 1 (Adhoc)\n"), std::string::npos);
    sim_.reset();

    // A record the pages would refuse stops the simulator before it listens.
    std::ofstream(json) << R"({"inactivityTime": 4000})";
    // Started directly, not through startSim, because the simulator must exit with status 2 before
    // it listens, naming the field.
    const e2e::Run refused = e2e::run({kSim, "--listen", address_, "--record", json});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("inactivityTime"), std::string::npos);
    ::unlink(json.c_str());
    ::unlink(raw.c_str());
}

// Every row must fail with status 2 before anything is written; after the rows, one file of
// acceptable values must go through.
TEST_F(CorvaneCli, WriteFromJsonTakesOnlyValuesOfTheField) {
    startSim();
    const std::string path = e2e::tempPath("values.json");
    struct Case {
        const char* json;
        const char* message;
    };
    // Out-of-range numbers, including 1e300 and -1e300, get the field's own limit notice rather
    // than a wrapped value. Fractions, text, booleans, null and arrays are refused with the
    // field's name.
    const Case cases[] = {
        // Far out of range: no cast of the double, the field's own notice.
        {R"({"portNumber": 1e300})", "Maximum m_Tcp_port_num Time : 65535"},
        {R"({"portNumber": -1e300})", "Maximum m_Tcp_port_num Time : 65535"},
        {R"({"portNumber": 65536})", "Maximum m_Tcp_port_num Time : 65535"},
        {R"({"portNumber": 9100.9})", "portNumber: takes a whole number, not 9100.9"},
        {R"({"adhocChannel": 1.5e-300})", "adhocChannel: takes a whole number"},
        {R"({"portNumber": "9100x"})", "portNumber: not a decimal number"},
        {R"({"dhcp": true})", "dhcp: takes a whole number"},
        {R"({"printerName": 42})", "printerName: takes text, not a number"},
        {R"({"ipAddress": 2130706433})", "ipAddress: takes text, not a number"},
        {R"({"userPassword": 1234})", "userPassword: takes text, not a number"},
        {R"({"config": {"ssid": null}})", "ssid: takes text"},
        {R"({"ssid": ["DemoNet"]})", "ssid: takes text"},
    };
    for (const Case& c : cases) {
        std::ofstream(path) << c.json;
        const e2e::Run w = e2e::run(cli(false, {"write", "--from", path}));
        EXPECT_EQ(w.status, 2) << c.json << "\n" << w.err;
        EXPECT_NE(w.err.find(c.message), std::string::npos) << c.json << "\n" << w.err;
    }
    // Whole numbers still go through, as do choices by number or label.
    std::ofstream(path) << R"({"portNumber": 9101.0, "inactivityTime": 0, "networkMode": "Adhoc",
                              "adhocChannel": 3})";
    const e2e::Run w = e2e::run(cli(false, {"write", "--from", path}));
    EXPECT_EQ(w.status, 0) << w.err;
    const e2e::Run r = e2e::run(cli(false, {"read"}));
    // The read shows the values as the module now holds them, such as 9101 with no fraction.
    for (const char* line : {"portNumber: 9101\n", "inactivityTime: 0\n",
                             "networkMode: 1 (Adhoc)\n", "adhocChannel: 3\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    ::unlink(path.c_str());
}

// What the JSON parser would pass over or change is refused, naming the key, before the module
// is touched: a key given twice (only the last would count), a key "read --json" never writes
// (it would be dropped) and a lone surrogate (it would be sent as "?").
TEST_F(CorvaneCli, WriteFromJsonRefusesWhatWouldBeDroppedOrChanged) {
    startSim();
    const std::string path = e2e::tempPath("keys.json");
    // This read is compared with the one after the loop: every row must leave the module as it
    // was.
    const e2e::Run before = e2e::run(cli(false, {"read"}));
    ASSERT_EQ(before.status, 0) << before.err;
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"inactivityTime": 701, "inactivityTime": 702})", R"("inactivityTime" is given twice)"},
        {R"({"config": {"printerName": "A", "printer\u004eame": "B"}})",
         R"("printerName" is given twice)"},
        {R"({"config": {"printerName": "A"}, "config": {"printerName": "B"}})",
         R"("config" is given twice)"},
        {R"({"info": {"macAddress": "1", "macAddress": "2"}, "config": {}})",
         R"("macAddress" is given twice)"},
        {R"({"config": {"printerName": "A"}, "printerName": "B"})",
         R"("printerName" is not a key "read --json" writes)"},
        {R"({"config": {"printerName": "A"}, "comment": "rollout"})",
         R"("comment" is not a key "read --json" writes)"},
        {R"({"info": {"firmware": "2.0"}, "config": {"printerName": "A"}})",
         R"(info: "firmware" is not a key "read --json" writes)"},
        {R"({"config": [{"printerName": "A"}]})", R"("config" takes the fields as an object)"},
        {R"({"config": {"printerName": "A\ud800B"}})",
         "printerName: holds a lone UTF-16 surrogate"},
        {R"({"ssid": "\udc00"})", "ssid: holds a lone UTF-16 surrogate"},
        {R"({"printer\ud800Name": "A"})", "unknown field: printer"},
    };
    // Each row is tried over both links, and no row may reach the "Completed a configuration."
    // notice.
    for (const bool serial : {false, true}) {
        for (const Case& c : cases) {
            // The explicit truncation makes each row's file hold only that row's JSON.
            std::ofstream(path, std::ios::trunc) << c.json;
            const e2e::Run w = e2e::run(cli(serial, {"write", "--from", path}));
            EXPECT_EQ(w.status, 2) << serial << " " << c.json << "\n" << w.err;
            EXPECT_NE(w.err.find(c.message), std::string::npos) << c.json << "\n" << w.err;
            EXPECT_EQ(w.err.find("Completed a configuration."), std::string::npos) << w.err;
        }
    }
    const e2e::Run after = e2e::run(cli(false, {"read"}));
    // A refused row must send nothing, so both reads give the same output.
    EXPECT_EQ(after.out, before.out);
    ::unlink(path.c_str());
}

// The size limit is checked before any connection, and no simulator is started.
TEST_F(CorvaneCli, JsonFileOverTheReadLimitIsTooLarge) {
    const std::string path = e2e::tempPath("large.json");
    // Valid JSON of just over 1 MiB: refused for its size before any connection.
    std::ofstream(path) << R"({"printerName": "Large", "padding": ")" << std::string(1 << 20, 'x')
                        << "\"}";
    const e2e::Run w = e2e::run({kCli, "--host", address_, "write", "--from", path});
    EXPECT_EQ(w.status, 2);
    // The stderr shown on failure is cut to its first 200 bytes.
    EXPECT_NE(w.err.find("is too large"), std::string::npos) << w.err.substr(0, 200);
    // The error must be the size, not a parse error, so the file is refused before it is parsed.
    EXPECT_EQ(w.err.find("not a JSON object"), std::string::npos);
    ::unlink(path.c_str());
}

TEST_F(CorvaneCli, PasswordComesOnlyFromSomethingReadable) {
    // A module whose password is empty: a password read as empty by mistake logs in.
    e2e::Simulator sim({kSim, "--listen", address_, "--user", "admin"});
    ASSERT_TRUE(sim.ready());
    const std::string folder = e2e::tempPath("folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string sh = "/bin/sh";
    // Shared middle of the shell command lines, with spaces on both sides so it can be pasted
    // between "$0" and the options.
    const std::string read = " --host " + address_ + " --user admin ";
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        int status;
        const char* message;
    };
    // In the shell rows, the argument after the script becomes $0, so "$0" in the script runs the
    // CLI from kCli.
    const Case cases[] = {
        {"a folder",
         {kCli, "--host", address_, "--user", "admin", "--password-file", folder, "read"},
         2,
         "Is a directory"},
        {"a folder on standard input",
         {sh, "-c", "exec \"$0\"" + read + "--password-stdin read < " + folder, kCli},
         2,
         "Is a directory"},
        {"no file name",
         {kCli, "--host", address_, "--user", "admin", "--password-file", "", "read"},
         2,
         "cannot read"},
        // A pipe is read, as from --password-file <(...): a wrong password is refused by the
        // module, an empty line logs in.
        {"a pipe holding a wrong password",
         {sh, "-c", "printf 'wrong\\n' | \"$0\"" + read + "--password-file /dev/stdin read", kCli},
         4,
         "Incorrect User password."},
        {"a pipe holding the empty password",
         {sh, "-c", "printf '\\n' | \"$0\"" + read + "--password-file /dev/stdin read", kCli},
         0,
         "Succeeded to a printer connection."},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
    }
    ::rmdir(folder.c_str());
}

// --text must not reuse an existing file: it ends up with a new owner-only file holding exactly
// the rendered record, so none of the 5000 old bytes remain.
TEST_F(CorvaneCli, TextFileReplacesWhatIsThereOwnerOnly) {
    startSim();
    const std::string expected = renderConfigText(expectedConfig());
    // A file others could read is replaced by an owner-only one, not rewritten in place.
    const std::string readable = e2e::tempPath("readable.txt");
    std::ofstream(readable) << std::string(5000, 'o');
    // Made readable by others so the test can show the 0644 mode is not kept.
    ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
    e2e::Run r = e2e::run(cli(false, {"read", "--text", readable}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(e2e::slurp(readable), expected);
    struct stat st {};
    ASSERT_EQ(::stat(readable.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A symbolic link is replaced, not followed: what it points to stays as it was.
    const std::string victim = e2e::tempPath("victim.txt"), link = e2e::tempPath("link.txt");
    std::ofstream(victim) << "keep";
    // The link points at a file that must keep "keep". lstat then checks the link path itself,
    // which must now be a regular owner-only file.
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    r = e2e::run(cli(false, {"read", "--text", link}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(e2e::slurp(victim), "keep");
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(e2e::slurp(link), expected);

    // A folder is not a file to write.
    const std::string folder = e2e::tempPath("text-folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // A folder is a write failure with status 1, not a usage error with status 2.
    r = e2e::run(cli(false, {"read", "--text", folder}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write " + folder + ": Is a directory"), std::string::npos)
        << r.err;
    for (const std::string& file : {readable, victim, link})
        ::unlink(file.c_str());
    ::rmdir(folder.c_str());
}

TEST_F(CorvaneCli, OptionsKeepTheirOrderAndTheirMessages) {
    startSim();
    // --set and --from apply in the order given: the last word on a field wins.
    const std::string path = e2e::tempPath("name.json");
    std::ofstream(path) << R"({"printerName": "From file"})";
    // The same --set and --from are given in both orders; whichever comes last sets printerName.
    for (const auto& [args, name] :
         {std::pair<std::vector<std::string>, std::string>{
              {"write", "--from", path, "--set", "printerName=From set"}, "From set"},
          {{"write", "--set", "printerName=From set", "--from", path}, "From file"}}) {
        ASSERT_EQ(e2e::run(cli(false, args)).status, 0);
        EXPECT_NE(e2e::run(cli(false, {"read"})).out.find("printerName: " + name + "\n"),
                  std::string::npos)
            << name;
    }
    ::unlink(path.c_str());

    struct Case {
        std::vector<std::string> argv;
        int status;
        std::string message;
    };
    // --version and --help go to stdout with status 0; every error goes to stderr with status 2.
    // Both programs are covered.
    const Case cases[] = {
        {{kCli, "--version"}, 0, "corvane-cli " + std::string(kProjectVersion) + "\n"},
        {{kSim, "--version"}, 0, "module-sim " + std::string(kProjectVersion) + "\n"},
        {{kCli, "--help"}, 0, "discover [--all]"},
        {{kCli, "--host"}, 2, "--host needs an IPv4 address"},
        {{kCli, "--serial", "", "read"}, 2, "--serial needs a port name"},
        {{kCli, "--host", address_, "--user"}, 2, "--user needs an ID"},
        {{kCli, "--password"}, 2, "never given on the command line"},
        {{kCli, "--colour", "read"}, 2, "unknown option --colour"},
        {{kCli, "--host", address_, "read", "--json"}, 2, "read: unexpected --json"},
        {{kCli, "--host", address_, "read", "extra"}, 2, "read: unexpected extra"},
        {{kCli, "--host", address_, "read", "--text"}, 2, "read: --text needs a value"},
        {{kCli, "--host", address_, "write", "--set", "portNumber"}, 2, "--set needs FIELD=VALUE"},
        {{kCli, "--host", address_, "write"}, 2, "nothing to change"},
        {{kCli, "--host", address_, "scan", "--all"}, 2, "scan: unexpected --all"},
        {{kCli, "discover", "--window", "-1"}, 2, "bad --window"},
        {{kCli, "set-printer", "--mac"}, 2, "set-printer: --mac needs a value"},
        {{kCli, "set-printer", "--mac", "001B2C000001", "--port", "x"}, 2, "bad value for --port"},
        {{kCli, "frobnicate"}, 2, "unknown command frobnicate"},
        {{kSim, "--port"}, 2, "module-sim: --port needs a value"},
        {{kSim, "--port", "0"}, 2, "module-sim: bad --port"},
        {{kSim, "--colour"}, 2, "module-sim: unknown option --colour"},
        {{kSim, "extra"}, 2, "module-sim: unknown option extra"},
        {{kSim, "--fault", "sparkle"}, 2, "module-sim: unknown fault sparkle"},
        {{kSim, "--fault", "split=0"}, 2, "module-sim: unknown fault split=0"},
        {{kSim, "--request-history"}, 2, "module-sim: --request-history needs a value"},
        {{kSim, "--request-history", "0"}, 2, "module-sim: bad --request-history"},
        {{kSim, "--request-history", "-3"}, 2, "module-sim: bad --request-history"},
        {{kSim, "--request-history", "many"}, 2, "module-sim: bad --request-history"},
        {{kSim, "--request-history", "12x"}, 2, "module-sim: bad --request-history"},
        {{kSim, "--help"}, 0, "--request-history N"},
        {{kSim, "--help"}, 0, "--fault-on TAG"},
    };
    // argv[1] names the row in failure output, and every row has at least two words.
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        EXPECT_EQ(r.status, c.status) << c.argv[1] << "\n" << r.err;
        // The expected text is looked for on stdout when the status is 0 and on stderr otherwise.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.message), std::string::npos)
            << c.argv[1] << "\n"
            << r.out << r.err;
    }
}

namespace {

// Text that is not a JSON object gives an empty object, so a check of a key then fails instead of
// crashing.
QJsonObject jsonObject(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

} // namespace

// --check reads the module and lists what the write would change, but never sends it. --backup
// still saves the read record, and --verify is skipped since nothing was written.
TEST_F(CorvaneCli, CheckListsWhatWouldChangeAndSendsNothing) {
    const std::string backup = e2e::tempPath("check-backup.json");
    startSim();
    for (bool serial : {false, true}) {
        const e2e::Run c =
            e2e::run(cli(serial, {"write", "--check", "--set", "printerName=Checked", "--set",
                                  "userPassword=n3w secret", "--verify", "--backup", backup}));
        ASSERT_EQ(c.status, 0) << c.err;
        // Only changed fields are listed: a plain field as old -> new, a secret just as "differs".
        EXPECT_EQ(c.out, "printerName: Corvane Demo Printer -> Checked\nuserPassword: differs\n");
        // Neither the new password nor the old one is shown anywhere.
        for (const char* secret : {"n3w secret", "s3cret pass"}) {
            EXPECT_EQ(c.out.find(secret), std::string::npos);
            EXPECT_EQ(c.err.find(secret), std::string::npos);
        }
        // The backup is a read, so a check still writes it; --verify has nothing to read back.
        EXPECT_NE(e2e::slurp(backup).find("\"Corvane Demo Printer\""), std::string::npos);
        EXPECT_EQ(c.err.find("verify"), std::string::npos);
        ::unlink(backup.c_str());
    }
    // The JSON diff of a check has "changed" and "check" true, and no "verified" key, since
    // nothing was read back.
    const e2e::Run j = e2e::run(cli(false, {"--json", "write", "--check", "--set",
                                            "inactivityTime=60", "--set", "pskKey=other key"}));
    ASSERT_EQ(j.status, 0) << j.err;
    EXPECT_EQ(j.out.find("other key"), std::string::npos);
    const QJsonObject diff = jsonObject(j.out);
    EXPECT_EQ(diff.value("changed"), QJsonValue(true));
    EXPECT_EQ(diff.value("check"), QJsonValue(true));
    EXPECT_FALSE(diff.contains("verified"));
    const QJsonArray changes = diff.value("changes").toArray();
    ASSERT_EQ(changes.size(), 2);
    // In record order, numbers as "read --json" prints them.
    EXPECT_EQ(changes[0].toObject(), (QJsonObject{{"field", "pskKey"}, {"secret", true}}));
    EXPECT_EQ(changes[1].toObject(),
              (QJsonObject{{"field", "inactivityTime"}, {"before", 300}, {"after", 60}}));

    // Nothing was written: the module holds its record and the login still works.
    EXPECT_EQ(loggedRequests("IF__SET"), 0);
    EXPECT_GE(loggedRequests("IF__GET"), 3);
    const e2e::Run r = e2e::run(cli(false, {"read"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("printerName: Corvane Demo Printer\n"), std::string::npos);
    EXPECT_NE(r.out.find("inactivityTime: 300\n"), std::string::npos);
}

// A check refuses the same bad fields, values and logins as a write, with the same statuses, and
// prints nothing on stdout.
TEST_F(CorvaneCli, CheckKeepsTheRefusalsOfAWrite) {
    startSim();
    const std::string wrongPassword = e2e::tempPath("wrong");
    std::ofstream(wrongPassword) << "nope\n";
    struct Case {
        std::vector<std::string> argv;
        int status;
        const char* message;
    };
    // An inactivityTime far above its limit is refused with status 2; the message is empty, so
    // only the status is checked.
    const Case cases[] = {
        {cli(false, {"write", "--check", "--set", "noSuchField=1"}), 2, "noSuchField"},
        {cli(false, {"write", "--check", "--set", "inactivityTime=99999999"}), 2, ""},
        {cli(false, {"write", "--check"}), 2, "nothing to change"},
        {{kCli, "--host", address_, "--user", "root", "--password-file", passwordFile_, "write",
          "--check", "--set", "printerName=X"},
         3,
         "Incorrect User ID. \nPlease insert user ID !"},
        {{kCli, "--host", address_, "--user", "admin", "--password-file", wrongPassword, "--json",
          "write", "--check", "--set", "printerName=X"},
         4,
         "Incorrect User password. \nPlease insert user password !"},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        // The last argument names the row in failure output.
        EXPECT_EQ(r.status, c.status) << c.argv.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refusal prints no diff, and no JSON that a caller could take for one.
        EXPECT_EQ(r.out, "") << c.argv.back();
    }
    // No row got as far as sending a change.
    EXPECT_EQ(loggedRequests("IF__SET"), 0);
    ::unlink(wrongPassword.c_str());
}

// A write whose values equal the module's prints "unchanged" and sends no IF__SET, for --set over
// both links and for --from with the module's own read.
TEST_F(CorvaneCli, WriteOfWhatTheModuleHoldsSendsNothing) {
    const std::string backup = e2e::tempPath("same-backup.json");
    startSim();
    // The values it holds, given by --set and by --from the module's own read.
    const e2e::Run read = e2e::run(cli(false, {"--json", "read", "--show-secrets"}));
    ASSERT_EQ(read.status, 0) << read.err;
    const std::string from = e2e::tempPath("same.json");
    std::ofstream(from) << read.out;
    for (bool serial : {false, true}) {
        const e2e::Run w =
            e2e::run(cli(serial, {"write", "--set", "printerName=Corvane Demo Printer", "--set",
                                  "userPassword=s3cret pass", "--verify"}));
        EXPECT_EQ(w.status, 0) << w.err;
        EXPECT_EQ(w.out, "unchanged\n");
        EXPECT_EQ(w.err.find("Completed a configuration."), std::string::npos);
    }
    const e2e::Run j =
        e2e::run(cli(false, {"--json", "write", "--from", from, "--verify", "--backup", backup}));
    ASSERT_EQ(j.status, 0) << j.err;
    EXPECT_EQ(jsonObject(j.out),
              (QJsonObject{{"changed", false}, {"check", false}, {"changes", QJsonArray{}}}));
    EXPECT_NE(e2e::slurp(backup).find("\"s3cret pass\""), std::string::npos);
    EXPECT_EQ(loggedRequests("IF__SET"), 0);

    // One field differing is a write as before, and the JSON says what it changed.
    const e2e::Run changed =
        e2e::run(cli(false, {"--json", "write", "--set", "printerName=Corvane Demo Printer",
                             "--set", "ssid=OtherNet", "--verify"}));
    ASSERT_EQ(changed.status, 0) << changed.err;
    const QJsonObject result = jsonObject(changed.out);
    EXPECT_EQ(result.value("changed"), QJsonValue(true));
    EXPECT_EQ(result.value("check"), QJsonValue(false));
    EXPECT_EQ(result.value("verified"), QJsonValue(true));
    EXPECT_EQ(
        result.value("changes").toArray(),
        (QJsonArray{QJsonObject{{"field", "ssid"}, {"before", "DemoNet"}, {"after", "OtherNet"}}}));
    EXPECT_EQ(loggedRequests("IF__SET"), 1);
    for (const char* file : {backup.c_str(), from.c_str()})
        ::unlink(file);
}

// The lose-write fault makes the read-back differ from what was sent, so --verify ends with status
// 6 and names the first differing field.
TEST_F(CorvaneCli, LostWriteIsReportedAsNotVerified) {
    startSim({"--fault", "lose-write"});
    const e2e::Run w =
        e2e::run(cli(false, {"--json", "write", "--set", "printerName=Lost", "--verify"}));
    EXPECT_EQ(w.status, 6);
    EXPECT_NE(w.err.find("verify: printerName differs"), std::string::npos) << w.err;
    // With --json, stdout still reports the write: "changed" is true and "verified" is false.
    const QJsonObject result = jsonObject(w.out);
    EXPECT_EQ(result.value("changed"), QJsonValue(true));
    EXPECT_EQ(result.value("verified"), QJsonValue(false));
    // Without --json a failed read-back prints nothing on stdout, as before.
    const e2e::Run text = e2e::run(cli(false, {"write", "--set", "printerName=Lost", "--verify"}));
    EXPECT_EQ(text.status, 6);
    EXPECT_EQ(text.out, "");
}
