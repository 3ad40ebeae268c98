// corvane-cli discover and set-printer against module-sim. These bind UDP port 9000, so CTest
// runs them one at a time (resource lock udp9000); requests go to 127.255.255.255 only.
#include "tests/tools/ProcessSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// Both paths are fixed at build time, and each test starts these two programs as child processes
// rather than linking their code.
const std::string kCli = CORVANE_CLI_PATH;
const std::string kSim = MODULE_SIM_PATH;

// Builds a JSON-mode discover command that broadcasts only on loopback with a 300 ms window;
// `extra` goes after the window, so discover({"--all"}) ends "... --window 300 --all".
std::vector<std::string> discover(std::vector<std::string> extra = {}) {
    std::vector<std::string> argv{
        kCli, "--json", "discover", "--broadcast", "127.255.255.255", "--window", "300"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

// Reads the whole stdout as one JSON document; output that is not a JSON array gives an empty
// array, so a broken listing shows up as a size mismatch in the caller's assertion.
QJsonArray printers(const e2e::Run& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array();
}

} // namespace

TEST(CorvaneCliDiscovery, ListsEveryDistinctPrinter) {
    // 150 simulated printers that answer discovery only (no TCP) and report firmware version 2.7.
    e2e::Simulator sim(
        {kSim, "--no-tcp", "--discovery", "--printers", "150", "--printer-version", "2.7"});
    // Requests are sent only after the simulator is ready; a search started earlier could end
    // before any printer answers.
    ASSERT_TRUE(sim.ready());
    const e2e::Run r = e2e::run(discover());
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray rows = printers(r);
    // Without --all, the listing stops at 101 rows even though 150 printers answer.
    ASSERT_EQ(rows.size(), 101);
    // Printers are numbered from zero in the low bytes of the MAC, so the first row ends in
    // 000000.
    EXPECT_EQ(rows[0].toObject().value("macAddress").toString(), "001B2C000000");
    EXPECT_EQ(rows[0].toObject().value("versionMajor").toInt(), 2);
    // The outcome message is written to stderr even in JSON mode, which leaves stdout as pure JSON
    // for printers().
    EXPECT_NE(r.err.find("Succeeded to a printer search !"), std::string::npos);

    // The same search without --json prints a text table, checked here by its header and by the
    // "Ver 2.7" column.
    const e2e::Run text =
        e2e::run({kCli, "discover", "--broadcast", "127.255.255.255", "--window", "300"});
    EXPECT_NE(text.out.find("IP Adddress"), std::string::npos);
    EXPECT_NE(text.out.find("Ver 2.7"), std::string::npos);
}

TEST(CorvaneCliDiscovery, AllListsEveryDistinctPrinterPastTheListsCap) {
    {
        e2e::Simulator sim({kSim, "--no-tcp", "--discovery", "--printers", "150"});
        ASSERT_TRUE(sim.ready());
        // The five copies of the request bring 750 replies; the search takes 500 of them.
        const e2e::Run r = e2e::run(discover({"--all"}));
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonArray rows = printers(r);
        ASSERT_EQ(rows.size(), 150);
        // A set drops duplicates, so a size of 150 shows that the repeated replies produced no
        // repeated row.
        QSet<QString> macs;
        for (const QJsonValue& row : rows)
            macs.insert(row.toObject().value("macAddress").toString());
        EXPECT_EQ(macs.size(), 150);
        // The last row ends in 95, which is 149 in hex: the 150th printer when numbering starts at
        // 0.
        EXPECT_EQ(rows[149].toObject().value("macAddress").toString(), "001B2C000095");
    }

    // A simulator of its own: the first one may still be answering the copies of the last
    // request after that search has taken its 500, and a search started meanwhile would list
    // those late replies first.
    e2e::Simulator sim({kSim, "--no-tcp", "--discovery", "--printers", "150"});
    ASSERT_TRUE(sim.ready());
    const e2e::Run text =
        e2e::run({kCli, "discover", "--all", "--broadcast", "127.255.255.255", "--window", "300"});
    ASSERT_EQ(text.status, 0) << text.err;
    // In the text table rows are numbered from 1, so row 150 holds the printer whose MAC ends in
    // 95.
    EXPECT_NE(text.out.find("\n150  001B2C000095 "), std::string::npos) << text.out;
}

TEST(CorvaneCliDiscovery, NoPrinterOrDamagedReplyFails) {
    {
        // With no printer answering, the search fails: exit 1 and the failure message on stderr.
        e2e::Simulator sim({kSim, "--no-tcp", "--discovery", "--printers", "0"});
        ASSERT_TRUE(sim.ready());
        const e2e::Run r = e2e::run(discover());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Failed to a printer search !"), std::string::npos);
    }
    e2e::Simulator sim(
        {kSim, "--no-tcp", "--discovery", "--printers", "3", "--fault", "discovery-damaged=1"});
    ASSERT_TRUE(sim.ready());
    const e2e::Run r = e2e::run(discover());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(printers(r).size(), 1); // what came before the damage is still shown
}

// A TIMEOUT among the replies hides no printer: those answering after it are listed, and the
// search ends with its window rather than waiting a whole receive time-out (1.5 s) at its end.
TEST(CorvaneCliDiscovery, ATimeoutReplyHidesNoPrinterAndTheWindowBoundsTheSearch) {
    e2e::Simulator sim(
        {kSim, "--no-tcp", "--discovery", "--printers", "2", "--fault", "discovery-timeout"});
    ASSERT_TRUE(sim.ready());
    // The clock covers the whole child process, start-up included, so the 1.5 s bound is also a
    // bound on that overhead.
    const auto start = std::chrono::steady_clock::now();
    const e2e::Run r =
        e2e::run({kCli, "--json", "discover", "--broadcast", "127.255.255.255", "--window", "100"});
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Succeeded to a printer search !"), std::string::npos);
    const QJsonArray rows = printers(r);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value("macAddress").toString(), "001B2C000000");
    EXPECT_EQ(rows[1].toObject().value("macAddress").toString(), "001B2C000001");
    // A search that waited out the receive time-out after the TIMEOUT reply would take at least
    // this long, so staying under it shows that the window ends the search.
    EXPECT_LT(took, std::chrono::milliseconds(1500));
}

TEST(CorvaneCliDiscovery, SetPrinterChangesOnlyWhatWasGiven) {
    e2e::Simulator sim({kSim, "--no-tcp", "--discovery", "--printers", "3"});
    ASSERT_TRUE(sim.ready());
    const e2e::Run set =
        e2e::run({kCli, "set-printer", "--mac", "001b2c000001", "--ip", "127.0.0.77", "--dhcp",
                  "on", "--broadcast", "127.255.255.255", "--window", "300"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_NE(set.err.find("Succeeded to a printer configuration !"), std::string::npos);
    // A fresh discovery is what shows the change: rows[1] is the printer that was configured.
    const QJsonArray rows = printers(e2e::run(discover()));
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject changed = rows[1].toObject();
    EXPECT_EQ(changed.value("ipAddress").toString(), "127.0.0.77");
    // --dhcp on shows up as dhcpDisabled 0; rows[0], which was not addressed, keeps 1.
    EXPECT_EQ(changed.value("dhcpDisabled").toInt(), 0);
    EXPECT_EQ(changed.value("portNumber").toInt(), 9100);    // kept
    EXPECT_EQ(changed.value("inactivityTime").toInt(), 300); // kept
    EXPECT_EQ(rows[0].toObject().value("dhcpDisabled").toInt(), 1);

    struct Case {
        std::vector<std::string> argv;
        int status;
        const char* message;
    };
    // Exit 1 means the run got as far as searching and found no printer with that MAC; exit 2
    // means the arguments were refused. The range cases carry no --broadcast.
    const Case cases[] = {
        {{kCli, "set-printer", "--mac", "0A0B0C0D0E0F", "--broadcast", "127.255.255.255",
          "--window", "300"},
         1,
         "Failed to a printer configuration !"},
        {{kCli, "set-printer", "--mac", "001B2C000001", "--port", "65536"},
         2,
         "Maximum m_Tcp_port_num Time : 65535"},
        {{kCli, "set-printer", "--mac", "001B2C000001", "--inactivity", "3601"},
         2,
         "Maximum Inactivity Time : 3600"},
        {{kCli, "set-printer", "--mac", "001B2C0000"}, 2, "bad value"},
        {{kCli, "set-printer", "--ip", "127.0.0.5"}, 2, "--mac HEX12 is required"},
        {{kCli, "discover", "--broadcast", "nowhere"}, 2, "bad --broadcast"},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        // c.argv[2] is the subcommand, which labels the failing case.
        EXPECT_EQ(r.status, c.status) << c.argv[2];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CorvaneCliDiscovery, PrintersFromAFileAnswerAsListed) {
    const std::string path = e2e::tempPath("printers.json");
    // The second printer has only four fields and a lower-case MAC, so the simulator must fill in
    // the rest and the CLI must upper-case the MAC.
    std::ofstream(path) << R"([
        {"macAddress": "00AA00BB00CC", "ipAddress": "127.0.0.21", "subnetMask": "255.0.0.0",
         "gateway": "127.0.0.1", "portNumber": 9101, "versionMajor": 3, "versionMinor": 0,
         "dhcpDisabled": 1, "httpsState": 1, "baudRateFlag": 1, "inactivityTime": 60},
        {"macAddress": "00aa00bb00cd", "ipAddress": "127.0.0.22", "subnetMask": "255.0.0.0",
         "gateway": "127.0.0.1"}])";
    // --printers-file takes the place of --discovery and --printers: the file alone decides who
    // answers.
    e2e::Simulator sim({kSim, "--no-tcp", "--printers-file", path});
    ASSERT_TRUE(sim.ready());
    const e2e::Run r =
        e2e::run({kCli, "discover", "--broadcast", "127.255.255.255", "--window", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    // An exact match on one whole row pins the column widths and how each field from the file is
    // rendered.
    EXPECT_NE(r.out.find("00AA00BB00CC 127.0.0.21      255.0.0.0       127.0.0.1       9101  -   "
                         "     Ver 3.0   Disable 60             Enable"),
              std::string::npos)
        << r.out;
    // Written in lower case in the file, the MAC is listed in upper case.
    EXPECT_NE(r.out.find("00AA00BB00CD 127.0.0.22"), std::string::npos);
    ::unlink(path.c_str());
}
