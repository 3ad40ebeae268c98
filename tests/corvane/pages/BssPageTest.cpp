// The BSS information page against module-sim: the scan with its progress, the list, Select into
// the Network page, the failure notices, and a window that keeps painting while the module is
// slow to answer.
#include "SearchFixture.h"
#include "corvane/pages/Bssinfo.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/DeniedDevice.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace corvane;
using namespace corvane::test;

namespace {

// Two cells: an access point with WPA/WPA2 and an open ad hoc cell; then a slot with an empty
// BSSID, which ends the list although a valid entry follows.
constexpr char kBssJson[] = R"([
  {"ssid": "Shop Floor", "bssid": "00-1B-2C-3D-4E-5F", "mode": 0, "rssi": -75, "security": 12},
  {"ssid": "Cell-7", "bssid": "02-00-00-00-00-07", "mode": 1, "rssi": -48, "security": 0},
  {"ssid": "", "bssid": "00-00-00-00-00-00", "mode": 0, "rssi": 0, "security": 0},
  {"ssid": "Hidden", "bssid": "02-00-00-00-00-09", "mode": 0, "rssi": -60, "security": 8}
])";

// Each test starts its own module-sim on 127.0.4.N with a distinct N, so no two tests share a
// simulator. The helpers below reach the page, build simulator options, run a scan and read or
// select list rows.
class BssPageTest : public SearchFixture {
protected:
    // Assumes the window registered for the BSS information role is a Bssinfo; qobject_cast
    // returns null for any other type, and that null would be dereferenced here.
    Bssinfo& page() {
        return *qobject_cast<Bssinfo*>(registeredWindow(WindowRole::BssInformationPage));
    }
    CNetwork& network() { return *hub->networkPage(); }

    ModuleSimProcess::Options module(int last, QStringList extra = {}) {
        ModuleSimProcess::Options o;
        o.address = QStringLiteral("127.0.4.%1").arg(last);
        o.extra = extra;
        return o;
    }
    // Logs in and opens the page by its menu button.
    void openPage(int last) {
        logIn(loopbackAddress(4, last));
        click(main(), MenuId::BssInfo);
        ASSERT_TRUE(page().isVisible());
    }
    // Leaves the notice open on purpose so callers can read its text. The notice holds the main
    // window, so callers must call dismissNotice before clicking anything else.
    void scan() {
        click(page(), Bssinfo::IdGetInformation);
        ASSERT_TRUE(waitForExchange());
        ASSERT_TRUE(notice().isVisible());
    }
    // Reads the text of every column of top-level item r. r must be a valid row, because Qt's
    // topLevelItem returns null for an index out of range.
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < page().list()->columnCount(); ++c)
            cells << page().list()->topLevelItem(r)->text(c);
        return cells;
    }
    // Clears the selection first so at most one row ends up selected. A negative r leaves nothing
    // selected, which is how the -1 case below tests Select with no selection.
    void selectRow(int r) {
        page().list()->clearSelection();
        if (r >= 0)
            page().list()->topLevelItem(r)->setSelected(true);
    }
    // Writes kBssJson into the temporary directory and returns its path, which is handed to
    // module-sim through --bss.
    QString writeBssFile() {
        const QString path = dir_.filePath("bss.json");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(kBssJson);
        return path;
    }

    // Lives as long as the fixture and is removed with it. It holds bss.json and the path of the
    // nonexistent serial port.
    QTemporaryDir dir_;
};

} // namespace

// The file has four entries, but only two rows appear because the empty-BSSID slot ends the list.
// The traced values are mode 0 giving "Infrastructure", mode 1 giving "Ad hoc", security 12 giving
// "WPA/WPA2" and security 0 giving "No". The No column counts from 1.
TEST_F(BssPageTest, ScanListsTheModulesCellsAndSelectTakesOneIntoTheNetworkPage) {
    ModuleSimProcess sim(module(11, {"--bss", writeBssFile()}));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openPage(11);
    // Counted before the scan, so an equal count afterwards shows the scan closed its connection.
    const int descriptors = openDescriptors();
    scan();
    EXPECT_EQ(openDescriptors(), descriptors) << "the scan left its connection open";
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::BssSucceeded)));
    EXPECT_FALSE(main().isEnabled()) << "the notice holds the main window";
    EXPECT_FALSE(page().isEnabled());
    EXPECT_EQ(page().progressBar()->GetPos(), 100);

    ASSERT_EQ(page().list()->topLevelItemCount(), 2);
    EXPECT_EQ(row(0), (QStringList{"1", "Shop Floor", "00-1B-2C-3D-4E-5F", "Infrastructure", "-75",
                                   "WPA/WPA2"}));
    EXPECT_EQ(row(1), (QStringList{"2", "Cell-7", "02-00-00-00-00-07", "Ad hoc", "-48", "No"}));
    const QStringList headers{"No", "SSID", "BSSID", "MODE", "RSSI", "Security"};
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(page().list()->headerItem()->text(c), headers[c]);
    dismissNotice();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(page().isEnabled());

    // Each case holds the row to select and what Select must then write into the Network page and
    // show in the notice.
    struct Case {
        int selected; // -1: no selection
        const char* ssid;
        int networkMode;
        int dhcp;
        const char* notice;
    };
    // Order matters. The ad hoc case comes first, so the following no-selection case shows that
    // Select overwrites those values. With nothing selected the expected result equals that of row
    // 0. Ad hoc pairs with kManual; infrastructure pairs with kAutomatic.
    const Case cases[] = {
        {1, "Cell-7", 1, CNetwork::kManual, sourceText(Text::AdhocSelected)},
        {-1, "Shop Floor", 0, CNetwork::kAutomatic, sourceText(Text::InfrastructureSelected)},
        {0, "Shop Floor", 0, CNetwork::kAutomatic, sourceText(Text::InfrastructureSelected)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        selectRow(c.selected);
        click(page(), Bssinfo::IdSelect);
        EXPECT_EQ(notice().text(), QString::fromLatin1(c.notice));
        EXPECT_FALSE(main().isEnabled());
        EXPECT_EQ(network().ssid, c.ssid);
        EXPECT_EQ(network().networkMode, c.networkMode);
        EXPECT_EQ(network().dhcp, c.dhcp);
        dismissNotice();
    }

    // Next shows the Network page; its menu button is the one marked.
    click(page(), Bssinfo::IdNext);
    EXPECT_FALSE(page().isVisible());
    EXPECT_TRUE(network().isVisible());
    // The marked menu button is the disabled one: Network is disabled because its page is showing,
    // and BssInfo is enabled again.
    EXPECT_FALSE(mainControl(MenuId::Network)->isEnabled());
    EXPECT_TRUE(mainControl(MenuId::BssInfo)->isEnabled());
}

TEST_F(BssPageTest, SelectOnAnEmptyListSaysNotSelectedAndEmptiesTheSsid) {
    ModuleSimProcess sim(module(12));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openPage(12);
    // These values are set first so the test can show which fields Select changes on an empty
    // list.
    network().ssid = "Before";
    network().networkMode = 1;
    click(page(), Bssinfo::IdSelect);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ModeNotSelected)));
    EXPECT_EQ(network().ssid, "");
    EXPECT_EQ(network().networkMode, 1) << "an unknown mode changes only the SSID";
    dismissNotice();

    // Reset clears a scan's list and its progress.
    scan();
    dismissNotice();
    // Without --bss the simulator generates its cells itself, so this scan yields three rows.
    EXPECT_EQ(page().list()->topLevelItemCount(), 3); // module-sim's three generated cells
    click(page(), Bssinfo::IdReset);
    EXPECT_EQ(page().list()->topLevelItemCount(), 0);
    EXPECT_EQ(page().progressBar()->GetPos(), 0);
}

TEST_F(BssPageTest, ScanFailuresSayWhyAndLeaveTheListEmpty) {
    // Not logged in: nothing is asked of any module.
    hub->setConnected(true);
    click(main(), MenuId::BssInfo);
    hub->setConnected(false);
    ASSERT_TRUE(page().isVisible());
    click(page(), Bssinfo::IdGetInformation);
    EXPECT_FALSE(hub->exchangeRunning());
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::NotConnected)));
    dismissNotice();

    // A module that answers the login but not the scan, one that answers with another tag,
    // and one that has gone away after the login.
    ModuleSimProcess silent(module(13, {"--fault", "silence", "--fault-on", "BSS_REQ"}));
    ModuleSimProcess wrongTag(module(14, {"--fault", "wrong-tag", "--fault-on", "BSS_REQ"}));
    ASSERT_TRUE(silent.ready()) << silent.errors().toStdString();
    ASSERT_TRUE(wrongTag.ready()) << wrongTag.errors().toStdString();
    hub->moduleLinkTimings().tcp = {1000, 150, 50};
    for (int last : {13, 14}) {
        SCOPED_TRACE(last);
        openPage(last);
        // Cleared first so the zero count checks only what this failed scan left behind.
        page().list()->clear();
        const int descriptors = openDescriptors();
        scan();
        EXPECT_EQ(openDescriptors(), descriptors);
        EXPECT_EQ(notice().text(), QString::fromUtf8(sourceText(Text::BssFailed)));
        EXPECT_EQ(page().list()->topLevelItemCount(), 0);
        dismissNotice();
    }
    // The session last logged into module 14. Pointing it at an address where nothing listens
    // makes the connection itself fail.
    hub->setModuleAddress(loopbackAddress(4, 99)); // nobody listens there
    scan();
    EXPECT_EQ(notice().text(), QString::fromUtf8(sourceText(Text::BssFailed)));
    dismissNotice();
}

TEST_F(BssPageTest, ScanOverTheSerialCableAndAPortThatWillNotOpen) {
    hub->moduleLinkTimings().serial = {1500, 100};
    // With --bss-count 4 the simulator reports four cells, which is the row count checked after
    // the serial scan.
    auto options = module(15, {"--bss-count", "4"});
    options.serial = true;
    ModuleSimProcess sim(options);
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    // Logs in through the serial option of the connect page with the simulator's port path instead
    // of a loopback address.
    click(connectPage(), CConnect::IdSerialRadio);
    connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(sim.serialPath());
    typeLogin("admin", "secret");
    click(connectPage(), CConnect::IdConnect);
    ASSERT_TRUE(waitForExchange());
    ASSERT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConnectSucceeded)));
    dismissNotice();
    click(main(), MenuId::BssInfo);

    const int descriptors = openDescriptors();
    scan();
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::BssSucceeded)));
    EXPECT_EQ(page().list()->topLevelItemCount(), 4);
    EXPECT_EQ(openDescriptors(), descriptors) << "the port stayed open";
    dismissNotice();

    // The notice stays; the next line says why the port did not open.
    const QString missing = dir_.filePath("no-such-port");
    connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(missing);
    scan();
    EXPECT_EQ(notice().text(), QString::fromUtf8(sourceText(Text::BssFailed)) + "\n" + missing +
                                   " does not exist. Check the cable and the port name.");
    EXPECT_EQ(page().list()->topLevelItemCount(), 0);
    dismissNotice();

    // An empty path means the device could not be set up without root. In that case the permission
    // case is skipped and the test ends here.
    testsupport::DeniedDevice denied;
    if (denied.path().empty())
        return; // not root: the missing port above is what can be shown here
    const QString path = QString::fromStdString(denied.path());
    connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(path);
    {
        // Scoped so the scan runs as the unprivileged user and the identity is restored when the
        // block ends. The notice then reports missing permission on the device.
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        scan();
    }
    EXPECT_EQ(notice().text(), QString::fromUtf8(sourceText(Text::BssFailed)) +
                                   "\nYou do not have permission to use " + path +
                                   ". Ask your administrator to add your user to the \"dialout\" "
                                   "group, then log out and in again.");
    dismissNotice();
}

// The simulator delays its scan answer by 1600, so the exchange stays running long enough to watch
// the window. PaintCounter counts the paint events that reach the main window.
TEST_F(BssPageTest, WindowKeepsPaintingWhileTheModuleIsSlowToScan) {
    ModuleSimProcess sim(module(16, {"--bss-delay", "1600"}));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openPage(16);

    PaintCounter counter;
    main().installEventFilter(&counter);
    std::vector<int> positions;
    click(page(), Bssinfo::IdGetInformation);
    ASSERT_TRUE(hub->exchangeRunning());
    EXPECT_FALSE(page().isEnabled()) << "the page is held while the scan runs";
    EXPECT_FALSE(mainControl(MenuId::Network)->isEnabled()) << "so is the menu";
    EXPECT_TRUE(main().isEnabled()) << "its close box ends the program";
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // No second exchange while one runs.
    ExchangeTask other;
    other.work = [](dlg::JobControl&, ModuleLink&) { return std::any(1); };
    EXPECT_FALSE(hub->startExchange(other));

    // Each poll queues a repaint of the main window and records the bar position only when it
    // differs from the last one seen. Polling stops when the exchange ends, or fails after 15000.
    ASSERT_TRUE(waitFor(
        [&] {
            main().update();
            if (positions.empty() || positions.back() != page().progressBar()->GetPos())
                positions.push_back(page().progressBar()->GetPos());
            return !hub->exchangeRunning();
        },
        15000));
    main().removeEventFilter(&counter);
    EXPECT_GT(counter.paints, 5) << "the window froze during the scan";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The bar moved on at each silent receive (12, 24 ...) before the answer.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_GE(positions.size(), 3u);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::BssSucceeded)));
    EXPECT_EQ(page().list()->topLevelItemCount(), 3);
}

TEST_F(BssPageTest, EndingTheProgramDuringAScanAbortsIt) {
    // Combined with the TCP timings below, the worker would still be waiting long after the
    // three-second limit, so only an abort can meet it.
    ModuleSimProcess sim(module(17, {"--bss-delay", "20000"}));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openPage(17);
    hub->moduleLinkTimings().tcp = {3000, 20000, 50}; // would wait 20 s for the answer
    click(page(), Bssinfo::IdGetInformation);
    ASSERT_TRUE(hub->exchangeRunning());
    QThread::msleep(300); // the worker waits for the answer now
    const int descriptors = openDescriptors();
    QElapsedTimer took;
    took.start();
    // Destroying the hub mid-scan must end the worker quickly, close its connection and restore
    // the cursor.
    hub.reset();
    EXPECT_LT(took.elapsed(), 3000) << "the scan was not aborted";
    EXPECT_LT(openDescriptors(), descriptors) << "the connection was left open";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Recreates the hub so the rest of the fixture has one again.
    startHub();
}

// Every listed control must carry an accessible name. The bar must run from 0 to 100, show a
// percentage and use the given colours. The six list columns must have the given widths.
TEST_F(BssPageTest, EveryControlCarriesItsNameAndTheBarItsLook) {
    for (int id : {Bssinfo::IdList, Bssinfo::IdProgress, Bssinfo::IdGetInformation,
                   Bssinfo::IdSelect, Bssinfo::IdReset, Bssinfo::IdBack, Bssinfo::IdNext}) {
        QWidget* w = page().control(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_FALSE(testsupport::nameOf(w).isEmpty()) << id;
    }
    EXPECT_EQ(testsupport::nameOf(page().control(Bssinfo::IdGetInformation)),
              "Get BSS Information");
    const CGradientProgressCtrl* bar = page().progressBar();
    EXPECT_EQ(bar->lower(), 0);
    EXPECT_EQ(bar->upper(), 100);
    EXPECT_TRUE(bar->showsPercent());
    EXPECT_EQ(bar->startColour(), QColor(124, 64, 128));
    EXPECT_EQ(bar->endColour(), QColor(34, 0, 0));
    EXPECT_EQ(bar->bkColour(), QColor(245, 204, 176));
    EXPECT_EQ(bar->textColour(), QColor(255, 255, 255));
    const int widths[] = {30, 120, 120, 80, 50, 100};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(page().list()->columnWidth(c), widths[c]);
}
