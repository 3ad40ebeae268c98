// corvane-screenshots: draws Corvane's real windows offscreen and saves them as PNG pictures
// for the documentation. Runs in a settings folder of its own, so nothing of the user's is read
// or written.
//
//   corvane-screenshots OUTPUT_FOLDER
#include "corvane/fleet/ModuleSteps.h"
#include "corvane/pages/AgingChart.h"
#include "corvane/pages/Bssinfo.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CDownloadCertificate.h"
#include "corvane/pages/CFIRMWARE.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CRollOut.h"
#include "corvane/pages/CTest.h"
#include "corvane/pages/CUpload.h"
#include "corvane/pages/ProfileWindows.h"
#include "corvane/pages/ReportList.h"
#include "corvane/pages/Services.h"
#include "corvane/shell/CCorvaneApp.h"
#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/CTabCtrlEx.h"
#include "corvane/texts/Texts.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Runs the event loop for about ms milliseconds in 10 ms steps so that layouts, paints and queued
// signals land before a picture is grabbed; settle(100), for example, makes ten rounds.
void settle(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// grab() renders the widget as it currently is; each written path is printed to stdout, and a
// failure goes to stderr and returns false for main to fold into the exit code.
bool save(QWidget* window, const QString& path) {
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "corvane-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The row builders return std::string; each byte is taken as one Latin-1 character.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A scan as a shop's module would report it, listed by the page's own row builder.
void fillBssPage(corvane::Bssinfo& page) {
    using corvane::BssEntry;
    // One scanned cell with the BssEntry fields set below.
    struct Cell {
        const char* ssid;
        std::array<std::uint8_t, 6> bssid;
        std::uint8_t mode;
        std::int16_t rssi;
        std::uint8_t security;
    };
    // The cells go through bssRows, the page's own row builder, so the picture's texts are
    // formatted as in a real scan.
    const Cell cells[] = {
        {"Shop Floor", {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, 0, -48, 0x0C},
        {"Warehouse", {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x60}, 0, -63, 0x08},
        {"Guest", {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x61}, 0, -71, 0x00},
        {"Printer-Cell", {0x02, 0x00, 0x00, 0x00, 0x00, 0x07}, 1, -55, 0x01},
        {"Office", {0x00, 0x24, 0x01, 0x9A, 0x10, 0x22}, 0, -80, 0x30},
    };
    std::vector<BssEntry> table;
    for (const Cell& c : cells) {
        BssEntry entry;
        entry.setSsid(c.ssid);
        entry.bssid = c.bssid;
        entry.mode = c.mode;
        entry.rssi = c.rssi;
        entry.security = c.security;
        table.push_back(entry);
    }
    for (const corvane::BssRow& row : corvane::bssRows(table))
        corvane::addReportRow(page.list(), {text(row.no), text(row.ssid), text(row.bssid),
                                            text(row.mode), text(row.rssi), text(row.security)});
    // The first row is selected so the picture shows a highlighted row, and the progress bar is
    // full as after a finished scan.
    page.list()->topLevelItem(0)->setSelected(true);
    page.progressBar()->SetPos(100);
}

// A search that found a few printers, listed by the search's own row builder.
void fillPrinterSearch(corvane::CPrint& search) {
    corvane::DiscoveryTable table;
    for (std::uint8_t i = 0; i < 4; ++i) {
        // Records are filled in place by index; only the first four are set.
        corvane::PrinterRecord& r = table.records[i];
        r.macAddress = {0x00, 0x1B, 0x2C, 0x00, 0x00, static_cast<std::uint8_t>(0x11 + i)};
        r.ipAddress = 0xC0A80114u + i; // 192.168.1.20 ...
        r.subnetMask = 0xFFFFFF00u;
        r.gateway = 0xC0A80101u;
        r.portNumber = 9100;
        r.versionMajor = 1;
        // The values differ between printers so that each column of the picture shows variety: two
        // printers report minor version 5, two report 4.
        r.versionMinor = static_cast<std::uint8_t>(i < 2 ? 5 : 4);
        // Only printer 1 has dhcpDisabled 0; the HTTPS state alternates 0, 1, 0, 1 by i % 2.
        r.dhcpDisabled = i == 1 ? 0 : 1;
        r.inactivityTime = 300;
        r.httpsState = i % 2;
    }
    search.addRows(corvane::printerRows(table));
    // Row 1 is selected while rows 0 and 2 are ticked, so selection and ticks are seen apart.
    search.list()->topLevelItem(1)->setSelected(true);
    // Two of them ticked for a roll-out.
    search.list()->topLevelItem(0)->setCheckState(corvane::CPrint::ColNo, Qt::Checked);
    search.list()->topLevelItem(2)->setCheckState(corvane::CPrint::ColNo, Qt::Checked);
    search.progressBar()->SetPos(corvane::CPrint::kProgressRange);
}

// An aging run of a few minutes as the page lists it: successes, one refusal, one lost answer.
bool shootRollOut(corvane::CCorvaneDlg& hub, corvane::CPrint& search, corvane::CRollOut& rollOut,
                  const QString& out) {
    // The temporary folder and everything written in it (profile, backups, report) are removed
    // when the function returns.
    QTemporaryDir work;
    std::vector<std::unique_ptr<modulesim::ModuleSimulator>> sims;
    std::vector<corvane::TickedPrinter> printers;
    for (std::uint8_t i = 0; i < 4; ++i) {
        modulesim::Settings s;
        s.listenAddress = "127.77.0." + std::to_string(i + 1);
        s.agingPort = 0;
        corvane::ModuleConfig config = modulesim::demoConfig();
        config.userId = "admin";
        config.userPassword = "secret";
        // The simulators hold the same user id and password the roll-out is given below, so each
        // login succeeds.
        s.record = corvane::encodeModuleConfig(config);
        corvane::ModuleInfo info = modulesim::demoInfo();
        info.macAddress[5] = static_cast<std::uint8_t>(0x11 + i);
        s.info = corvane::encodeModuleInfo(info);
        // Only the third simulator (i == 2) loses its write, which gives the failed line in the
        // report.
        s.faults.loseWrite = i == 2;
        sims.push_back(std::make_unique<modulesim::ModuleSimulator>(s));
        // A simulator that cannot start ends the shot with false; those already made are destroyed
        // with the vector.
        if (!sims.back()->start())
            return false;
        printers.push_back(
            {QString::fromStdString(s.listenAddress), text(corvanecli::macText(info.macAddress))});
    }
    const QString profile = QDir(work.path()).filePath(QStringLiteral("shop.json"));
    QFile file(profile);
    // A profile that cannot be written also ends the shot with false, so no picture is taken.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"config": {"printerName": "Shop Printer", "inactivityTime": 600,
                      "ipAddress": "192.168.1.20", "ssid": "SHOP-FLOOR"}})") < 0)
        return false;
    file.close();
    search.hide();
    // The roll-out receives the four printers built above, each with its address and MAC text.
    hub.openRollOut(printers);
    rollOut.setControlText(corvane::CRollOut::IdProfilePath, profile);
    rollOut.setControlText(corvane::CRollOut::IdUserId, QStringLiteral("admin"));
    rollOut.setControlText(corvane::CRollOut::IdPassword, QStringLiteral("secret"));
    rollOut.setControlText(corvane::CRollOut::IdBackupPath,
                           QDir(work.path()).filePath(QStringLiteral("backups")));
    rollOut.setControlText(corvane::CRollOut::IdReportPath,
                           QDir(work.path()).filePath(QStringLiteral("rollout.json")));
    // The Start button is pressed through its click slot, as a user would press it.
    QMetaObject::invokeMethod(rollOut.control(corvane::CRollOut::IdStart), "click");
    // Polls every 50 ms for up to 20 seconds; a run still going after that makes the final check
    // fail and no picture is saved.
    for (int waited = 0; rollOut.running() && waited < 20000; waited += 50)
        settle(50);
    // The temporary folder's name would date the picture: the documentation's own paths.
    const auto shown = [&](int id, const char* path) {
        // Only the text: the profile stays read as it was.
        const QSignalBlocker quiet(rollOut.control(id));
        // Every occurrence of the temporary folder's path in the field is replaced, leaving the
        // rest of the text as it is.
        rollOut.setControlText(
            id, rollOut.controlText(id).replace(work.path(), QString::fromLatin1(path)));
    };
    shown(corvane::CRollOut::IdProfilePath, "~/profiles");
    shown(corvane::CRollOut::IdBackupPath, "~/profiles");
    shown(corvane::CRollOut::IdReportPath, "~/profiles");
    shown(corvane::CRollOut::IdCommand, "~/profiles");
    // The cursor goes back to the start so the long command line shows its beginning.
    rollOut.control<QLineEdit>(corvane::CRollOut::IdCommand)->setCursorPosition(0);
    settle(100);
    // The picture is taken only once the run has ended.
    return !rollOut.running() &&
           save(&rollOut, QDir(out).filePath(QStringLiteral("corvane-rollout.png")));
}

// Twelve rows whose counters below agree with the statuses: ten successes, one checksum error and
// one receive error.
void fillAgingPage(corvane::CTest& page) {
    const char* statuses[] = {"SUCCESS", "SUCCESS", "SUCCESS", "Checksum Error",
                              "SUCCESS", "SUCCESS", "SUCCESS", "Receive Error",
                              "SUCCESS", "SUCCESS", "SUCCESS", "SUCCESS"};
    int second = 5;
    for (int i = 0; i < 12; ++i) {
        const QString send = QStringLiteral("2026/12/14 10:2:%1").arg(second);
        // The clock advances one second per row, but two at row 7, the Receive Error row: row 7 is
        // sent at second 12 and answered at 14, and row 8 is sent at 14.
        second += i == 7 ? 2 : 1;
        const QString response = QStringLiteral("2026/12/14 10:2:%1").arg(second);
        corvane::addReportRow(page.list(), {QString::number(i), QStringLiteral("TXRX"), send,
                                            response, QString::fromLatin1(statuses[i])});
    }
    page.setControlText(corvane::CTest::IdDataSize, QStringLiteral("8"));
    page.setControlText(corvane::CTest::IdSuccess, QStringLiteral("10"));
    page.setControlText(corvane::CTest::IdChecksumError, QStringLiteral("1"));
    page.setControlText(corvane::CTest::IdReceiveError, QStringLiteral("1"));
    page.setControlText(corvane::CTest::IdApDisconnected, QStringLiteral("0"));
    page.setControlText(corvane::CTest::IdRunningTime, QStringLiteral("00dd: 00:00:16"));
    page.enableControl(corvane::CTest::IdSave, true);
}

// A run of a few minutes in the chart: round trips of about 20 ms, a slow spell, two refusals
// and a lost answer; the run still going.
void fillAgingChart(corvane::AgingChart& chart) {
    const QDateTime start(QDate(2026, 12, 14), QTime(10, 2, 5));
    // Eighty rows sent 530 ms apart, so the last one leaves 79 × 530 = 41870 ms after the first.
    for (int i = 0; i < 80; ++i) {
        // The round trip is 18 ms plus (i·37 mod 11)·0.9: row 1 gives 18 + 4·0.9 = 21.6. Rows 41
        // to 47 add 60 + (i mod 3)·12, so row 42 gives 18 + 3·0.9 + 60 = 80.7.
        corvane::AgingRow row;
        row.number = i;
        row.sentAt = start.addMSecs(i * 530);
        // A fixed wobble, so that every picture is the same.
        row.roundTripMs =
            18.0 + (i * 37 % 11) * 0.9 + (i >= 41 && i <= 47 ? 60.0 + (i % 3) * 12 : 0);
        row.status = corvane::AgingStatus::Success;
        // Rows 23 and 58 are the two checksum errors.
        if (i == 23 || i == 58)
            row.status = corvane::AgingStatus::ChecksumError;
        // Row 44 lies inside the slow spell; its time is set after the wobble, so 1500.4 replaces
        // the computed value.
        if (i == 44) {
            row.status = corvane::AgingStatus::ReceiveError;
            row.roundTripMs = 1500.4;
        }
        chart.addRow(row);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display the windows are drawn offscreen, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The argument count is checked after QApplication has been made, which takes its own options
    // out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir settings;
    // Native user-scope settings are redirected into a temporary folder before the app is created,
    // so the user's own settings are neither read nor written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    // The app is given a fresh temporary folder of its own, so a Corvane the user already runs
    // does not affect this one.
    QTemporaryDir lock;
    corvane::CCorvaneApp corvane(lock.path());
    if (!corvane.InitInstance())
        return 1;
    corvane::CCorvaneDlg& hub = *corvane.hub();
    hub.show();
    settle(300);
    corvane::CMenuShortCut* main = hub.mainWindow();
    if (!main)
        return 1;
    main->move(0, 0);
    hub.connectPage()->setAddress(0xC0A8010Au); // 192.168.1.10
    hub.connectPage()->setControlText(corvane::CConnect::IdUserId, QStringLiteral("admin"));
    hub.connectPage()->setControlText(corvane::CConnect::IdPassword, QStringLiteral("secret"));
    // The WLAN radio is pressed through its click slot, so the page reacts as it would to a user.
    QMetaObject::invokeMethod(hub.connectPage()->control(corvane::CConnect::IdWlanRadio), "click");
    settle(100);
    bool ok = save(main, QDir(out).filePath(QStringLiteral("corvane-connect.png")));

    hub.showNotice(corvane::text(corvane::Text::ConnectSucceeded));
    settle(100);
    // save is called before && ok, so every picture is still attempted after an earlier one
    // failed.
    ok = save(hub.noticeBox(), QDir(out).filePath(QStringLiteral("corvane-notice.png"))) && ok;
    // Confirming closes the notice; while it is up, the main window and the pages listed by
    // windowsHeldByNotice stay disabled.
    QMetaObject::invokeMethod(hub.noticeBox()->control(corvane::CMsgBox::kConfirmId), "click");
    settle(50);

    // The walk's pages as a read of a typical module fills them.
    corvane::ModuleConfig record;
    record.printerName = "Front Desk";
    record.portNumber = 9100;
    record.userId = "admin";
    record.userPassword = "secret";
    record.httpsState = 1;
    record.snmpState = 1;
    record.communityRead = "public";
    record.communityWrite = "private";
    record.trapCommunity = "trap";
    record.trapIpAddress = 0xC0A80101u;
    record.ssid = "Shop";
    record.inactivityTime = 300;
    record.dhcp = 0;
    record.ipAddress = 0xC0A8010Au;
    record.subnetMask = 0xFFFFFF00u;
    record.gateway = 0xC0A80101u;
    record.authentication = 3; // WPA2-PSK
    record.cryptograph = 4;    // AES
    record.pskKey = "correct horse battery";
    record.region = corvane::kDefaultRegion;
    // The same record is loaded into all four configuration pages, as a read of the module would
    // fill them.
    for (corvane::CConfigPage* page :
         {static_cast<corvane::CConfigPage*>(hub.systemPage()),
          static_cast<corvane::CConfigPage*>(hub.protocolPage()),
          static_cast<corvane::CConfigPage*>(hub.networkPage()),
          static_cast<corvane::CConfigPage*>(hub.authenticationPage())})
        page->loadRecord(record);
    corvane::ModuleInfo info;
    info.firmwareVersion = "V2.0.7";
    info.updateDate = "2026-11-30";
    info.macAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    hub.informationPage()->refreshInformationPage(info);
    hub.setConnected(true);

    struct Shot {
        int code;
        const char* file;
    };
    const Shot shots[] = {
        {corvane::PageCode::System, "corvane-system.png"},
        {corvane::PageCode::Protocol, "corvane-protocol.png"},
        {corvane::PageCode::Network, "corvane-network.png"},
        {corvane::PageCode::Authentication, "corvane-authentication.png"},
        {corvane::PageCode::Information, "corvane-information.png"},
    };
    // All six docked pages are hidden before each shot so only the marked page shows, then its
    // button is marked and the page shown.
    for (const Shot& shot : shots) {
        for (QWidget* page :
             {static_cast<QWidget*>(hub.connectPage()), static_cast<QWidget*>(hub.systemPage()),
              static_cast<QWidget*>(hub.protocolPage()), static_cast<QWidget*>(hub.networkPage()),
              static_cast<QWidget*>(hub.authenticationPage()),
              static_cast<QWidget*>(hub.informationPage())})
            page->hide();
        hub.markMenuPage(shot.code);
        hub.showPage(shot.code);
        settle(100);
        ok = save(main, QDir(out).filePath(QString::fromLatin1(shot.file))) && ok;
    }

    (void)hub.collectSettings();
    // The Result list is a pop-up of its own, so it is grabbed by itself and then hidden.
    hub.showPage(corvane::PageCode::ResultList);
    settle(100);
    ok = save(hub.resultList(), QDir(out).filePath(QStringLiteral("corvane-result.png"))) && ok;
    if (corvane::CResult* result = hub.resultList())
        result->hide();

    // The Information page's profile pop-ups: the export's question, and Compare with a
    // technician's profile of another shop that differs in its network and its password.
    {
        // These pop-ups and the profile folder live only in this block and are destroyed at its
        // end.
        corvane::CProfileSecrets question(main);
        question.show();
        settle(100);
        ok =
            save(&question, QDir(out).filePath(QStringLiteral("corvane-export-secrets.png"))) && ok;
        QTemporaryDir profiles;
        const QString profile = QDir(profiles.path()).filePath(QStringLiteral("shop-north.json"));
        QFile file(profile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"config": {"printerName": "Shop North", "ssid": "North-Floor",
                "authentication": 3, "cryptograph": 4, "portNumber": 9100,
                "userPassword": "another", "pskKey": "********", "inactivityTime": 600}})");
            file.close();
        }
        // The hub's current record is compared with the fields read from the written profile; the
        // pop-up lists the differences.
        const corvane::ProfileComparison comparison =
            corvane::compareProfile(hub.buildRecord(), corvane::readProfile(profile).fields);
        corvane::CProfileCompare popUp(profile, comparison.differences, main);
        popUp.show();
        settle(100);
        ok = save(&popUp, QDir(out).filePath(QStringLiteral("corvane-compare.png"))) && ok;
    }

    // The BSS information page after a scan, in the main window.
    hub.setConnected(true);
    // When no window is registered for a role its picture is skipped, and ok keeps its value.
    if (auto* bss = qobject_cast<corvane::Bssinfo*>(
            corvane::registeredWindow(corvane::WindowRole::BssInformationPage))) {
        QMetaObject::invokeMethod(main->control(corvane::MenuId::BssInfo), "click");
        fillBssPage(*bss);
        settle(100);
        ok = save(main, QDir(out).filePath(QStringLiteral("corvane-bss.png"))) && ok;
        // Each block ends back on the Connect page, so the next one starts from the same state.
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Connect), "click");
    }

    // The Upload Certificate page with a client certificate sent.
    if (auto* upload = qobject_cast<corvane::CUpload*>(
            corvane::registeredWindow(corvane::WindowRole::UploadCertificatePage))) {
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Certificate), "click");
        // The third tab is shown for the picture.
        upload->tabs()->setCurrentIndex(2);
        upload->setControlText(corvane::CUpload::IdPath,
                               QStringLiteral("/home/ana/certificates/printer-07.pem"));
        upload->progressBar()->SetPos(100);
        settle(100);
        ok = save(main, QDir(out).filePath(QStringLiteral("corvane-upload.png"))) && ok;
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Connect), "click");
    }

    // The Firmware and Download Certificate pages after a transfer.
    if (auto* firmware = qobject_cast<corvane::CFIRMWARE*>(
            corvane::registeredWindow(corvane::WindowRole::FirmwarePage))) {
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Firmware), "click");
        firmware->setControlText(corvane::CFIRMWARE::IdPath,
                                 QStringLiteral("/home/anna/firmware/WLAN_M_V2.1.0.bin"));
        firmware->progressBar()->SetPos(100);
        settle(100);
        ok = save(main, QDir(out).filePath(QStringLiteral("corvane-firmware.png"))) && ok;
        // The bar goes back to 0 once the picture is taken.
        firmware->progressBar()->SetPos(0);
    }
    if (auto* download = qobject_cast<corvane::CDownloadCertificate*>(
            corvane::registeredWindow(corvane::WindowRole::DownloadCertificatePage))) {
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Download), "click");
        // The file chooser is replaced by a fixed answer, so no dialog opens offscreen.
        download->chooseTargetFile = [](QWidget*) {
            return QStringLiteral("/home/anna/certificates/server");
        };
        download->chooseCertificateTarget();
        download->progressBar()->SetPos(100);
        settle(100);
        ok = save(main, QDir(out).filePath(QStringLiteral("corvane-download.png"))) && ok;
        download->progressBar()->SetPos(0);
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Connect), "click");
    }

    // The Aging Test page, reached by the service code, after a short run.
    if (auto* aging = qobject_cast<corvane::CTest*>(
            corvane::registeredWindow(corvane::WindowRole::AgingTestPage))) {
        // runWlanTest brings up the Aging Test page, which has no shown menu button.
        hub.runWlanTest();
        fillAgingPage(*aging);
        settle(100);
        ok = save(main, QDir(out).filePath(QStringLiteral("corvane-aging.png"))) && ok;
        // Its chart, mid-run.
        corvane::AgingChart& chart = aging->chart();
        // The chart is filled only after the page's picture, shown as its own window, grabbed,
        // then hidden again.
        fillAgingChart(chart);
        chart.show();
        settle(300);
        ok = save(&chart, QDir(out).filePath(QStringLiteral("corvane-aging-chart.png"))) && ok;
        chart.hide();
        QMetaObject::invokeMethod(main->control(corvane::MenuId::Connect), "click");
    }

    // The Printer Search with what it found, and the quick configuration of one printer.
    auto* search = qobject_cast<corvane::CPrint*>(
        corvane::registeredWindow(corvane::WindowRole::PrinterSearch));
    auto* quick = qobject_cast<corvane::CPrintConf*>(
        corvane::registeredWindow(corvane::WindowRole::QuickConfiguration));
    // Both are needed: the search's Configuration button opens the quick configuration.
    if (search && quick) {
        hub.openPrinterSearch();
        fillPrinterSearch(*search);
        settle(100);
        ok = save(search, QDir(out).filePath(QStringLiteral("corvane-search.png"))) && ok;
        QMetaObject::invokeMethod(search->control(corvane::CPrint::IdConfiguration), "click");
        settle(100);
        ok = save(quick, QDir(out).filePath(QStringLiteral("corvane-quick-config.png"))) && ok;
    }
    // A finished roll-out to four simulated printers on loopback, one of which loses what it
    // was sent.
    auto* rollOut =
        qobject_cast<corvane::CRollOut*>(corvane::registeredWindow(corvane::WindowRole::RollOut));
    // shootRollOut hides the search window, so the roll-out picture is attempted only when the
    // search was found.
    if (search && rollOut)
        ok = shootRollOut(hub, *search, *rollOut, out) && ok;
    // 0 only when every picture was written.
    return ok ? 0 : 1;
}
