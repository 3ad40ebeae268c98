// The roll-out from the Printer Search against module-sim's fleets over loopback: the window's
// run ends with the report corvane-cli's fleet gives for the same change, the command line it
// shows resumes a stopped roll-out, closing asks and stops, and every refusal comes before
// anything is sent.
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CRollOut.h"
#include "corvane/texts/Texts.h"
#include "tests/corvane/shell/HubFixture.h"
#include "tests/tools/FleetTestSupport.h"
#include "tests/tools/ProcessSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QTreeWidget>
#include <map>
#include <sstream>
#include <sys/stat.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// The command-line tool and the printer simulator come in as build-time paths; the simulator
// serves the fleets, and the tool both checks printers and reruns the command the window shows.
const std::string kCli = CORVANE_CLI_PATH;
const std::string kSim = MODULE_SIM_PATH;

// Second octets 150-199.
std::string address(int block, int index) {
    // Each test passes its own block (0 to 4), so the fleets of tests that run at the same time
    // never share addresses.
    return e2e::fleetAddress(150, block, index);
}

using e2e::parseObject;

using e2e::byAddress;

// What a module's entry says, without the times a second run cannot share.
QJsonObject outcome(QJsonObject entry) {
    // Only the per-step fields started, ms, file and kept and the entry's skipped count are
    // dropped; status, step names and results stay, so two runs of the same change compare equal.
    // The entry is taken by value, so the caller's map is left untouched.
    QJsonArray steps;
    for (const QJsonValue& v : entry.value("steps").toArray()) {
        QJsonObject step = v.toObject();
        step.remove("started");
        step.remove("ms");
        step.remove("file");
        step.remove("kept");
        steps.append(step);
    }
    entry.insert("steps", steps);
    entry.remove("skipped");
    return entry;
}

// Splits on whitespace only, so this works only while the shown command has no argument containing
// a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// Each test gets its own temporary folder with a password file and a profile; the simulators
// started in it live until TearDown.
class RollOutTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        dir_ = e2e::tempPath("rollout");
        ::mkdir(dir_.c_str(), 0700);
        // The fleet, the window's password field and the command's standard input all use this
        // same "pw".
        passwordFile_ = write("password", "pw\n");
        // A profile as "read --json" writes it; its address is one printer's own.
        profile_ = write("profile.json", R"({"info": {"firmwareVersion": "1.5"},
            "config": {"printerName": "Rolled Out", "inactivityTime": 600,
                       "ipAddress": "10.1.2.3", "userPassword": "pw"}})");
    }
    // The hub fixture is torn down first; clearing sims_ then destroys the simulators, and the
    // folder holding their password file goes last.
    void TearDown() override {
        HubFixture::TearDown();
        sims_.clear();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Opened in binary mode, so an existing file is overwritten byte for byte and no line endings
    // are converted; the full path is returned for use in arguments.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }
    // The fleet's printers take `count` consecutive addresses from address(block, 0). Extra
    // arguments such as faults go last, so they add to the defaults above. The ASSERT ends only
    // this helper, not the calling test.
    void startFleet(int count, int block, std::vector<std::string> extra = {}) {
        std::vector<std::string> argv{
            kSim,     "--fleet", std::to_string(count), "--listen-base", address(block, 0),
            "--user", "admin",   "--password-file",     passwordFile_,   "--aging-port",
            "0"};
        // The fleet answers printer searches on an address of its own block, so a search other
        // tests run at the same time on 127.255.255.255 never finds these printers.
        argv.insert(argv.end(), {"--discovery-address", address(block, 254)});
        argv.insert(argv.end(), extra.begin(), extra.end());
        sims_.push_back(std::make_unique<e2e::Simulator>(argv));
        ASSERT_TRUE(sims_.back()->ready());
    }
    // Reads the printer through the command-line tool rather than the window, so it shows what
    // actually reached the printer.
    std::string printerName(const std::string& host) const {
        const e2e::Run r = e2e::run({kCli, "--user", "admin", "--password-file", passwordFile_,
                                     "--host", host, "--json", "read"});
        EXPECT_EQ(r.status, 0) << r.err;
        return parseObject(r.out)
            .value("config")
            .toObject()
            .value("printerName")
            .toString()
            .toStdString();
    }

    CPrint& search() { return *qobject_cast<CPrint*>(registeredWindow(WindowRole::PrinterSearch)); }
    CRollOut& rollOut() { return *qobject_cast<CRollOut*>(registeredWindow(WindowRole::RollOut)); }
    // The Printer Search listing `count` printers of `block`, as a search finds them, the
    // first `ticked` of them ticked.
    void listPrinters(int count, int block, int ticked) {
        // The WLAN choice has to be made before the Printer Search button opens the search window.
        click(connectPage(), CConnect::IdWlanRadio);
        click(connectPage(), CConnect::IdPrinterSearch);
        ASSERT_TRUE(search().isVisible());
        std::vector<PrinterRow> rows;
        for (int i = 0; i < count; ++i) {
            PrinterRow row;
            row.no = std::to_string(i + 1);
            // The index is zero-padded to two digits, so i = 3 gives "00904C000003" and i = 12
            // gives "00904C000012".
            row.macAddress = "00904C0000" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            // Rows past the fleet's size get addresses where no simulator listens; the first test
            // lists 9 rows against 8 printers.
            row.ipAddress = address(block, i);
            rows.push_back(row);
        }
        search().addRows(rows);
        QTreeWidget* list = search().list();
        // Ticks go in the No column, the one that carries each row's check box.
        for (int i = 0; i < ticked; ++i)
            list->topLevelItem(i)->setCheckState(CPrint::ColNo, Qt::Checked);
    }
    void openRollOut() {
        // The Roll-out button is enabled only once at least one row is ticked, as the first test
        // checks.
        ASSERT_TRUE(search().control(CPrint::IdRollOut)->isEnabled());
        click(search(), CPrint::IdRollOut);
        ASSERT_TRUE(rollOut().isVisible());
    }
    // Sets every input a valid run needs; the backup folder sits inside the test folder, and
    // `parallel` is the number of printers worked on at once.
    void fill(const std::string& report, int parallel) {
        rollOut().setControlText(CRollOut::IdProfilePath, QString::fromStdString(profile_));
        rollOut().setControlText(CRollOut::IdUserId, "admin");
        rollOut().setControlText(CRollOut::IdPassword, "pw");
        rollOut().setControlText(CRollOut::IdBackupPath, QString::fromStdString(path("backup")));
        rollOut().setControlText(CRollOut::IdReportPath, QString::fromStdString(report));
        rollOut().control<QSpinBox>(CRollOut::IdParallel)->setValue(parallel);
    }
    bool waitForEnd(int boundMs = 60000) {
        // Both must be idle. The window's flag alone can clear before the hub's exchange has
        // ended, and the report may not be complete until it does.
        return waitFor([this] { return !rollOut().running() && !hub->exchangeRunning(); }, boundMs);
    }
    // The command line the window shows, run with the password on standard input.
    e2e::Run runShownCommand(const std::function<void(std::vector<std::string>&)>& edit = {}) {
        // The displayed text is split back into arguments, and its program name is swapped for the
        // real tool path. "--json" goes right after it, so the report comes out on standard
        // output.
        std::vector<std::string> argv =
            words(rollOut().controlText(CRollOut::IdCommand).toStdString());
        EXPECT_FALSE(argv.empty());
        if (argv.empty())
            return {};
        EXPECT_EQ(argv[0], "corvane-cli");
        argv[0] = kCli;
        argv.insert(argv.begin() + 1, "--json");
        if (edit)
            edit(argv);
        return e2e::run(argv, "pw\n");
    }
    // Returns null while no visible stop question exists, which is what the callers' waitFor polls
    // on.
    QMessageBox* question() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->objectName() == "rollOutAskStop")
                return box;
        return nullptr;
    }

    std::string dir_, passwordFile_, profile_;
    std::vector<std::unique_ptr<e2e::Simulator>> sims_;
};

} // namespace

TEST_F(RollOutTest, EightPrintersTwoFaultyEndAsTheCommandLinesFleetEnds) {
    // Printer 2 refuses and printer 5 loses its write. Of the eight printers, these two are
    // expected to fail and six to succeed.
    startFleet(8, 0, {"--fleet-fault", "2:refuse", "--fleet-fault", "5:lose-write"});
    listPrinters(9, 0, 0);
    // Nothing ticked, nothing to roll out to; the described columns are as they were.
    EXPECT_FALSE(search().control(CPrint::IdRollOut)->isEnabled());
    EXPECT_EQ(search().list()->headerItem()->text(CPrint::ColIp), "IP Adddress");
    EXPECT_EQ(search().list()->columnCount(), 11);
    // Each row comes with its tick box, unticked.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(search().list()->topLevelItem(i)->data(CPrint::ColNo, Qt::CheckStateRole),
                  QVariant(int(Qt::Unchecked)));
    // Only the eight rows backed by a simulator are ticked; the ninth stays out of the roll-out,
    // as the 8-row table below shows.
    for (int i = 0; i < 8; ++i)
        search().list()->topLevelItem(i)->setCheckState(CPrint::ColNo, Qt::Checked);
    openRollOut();
    EXPECT_EQ(rollOut().printerTable()->topLevelItemCount(), 8);

    const std::string report = path("window.json");
    fill(report, 3);
    // Every field of the profile but the printer's own address is ticked.
    QListWidget* fields = rollOut().fieldList();
    // Only the four config entries are listed, not the info block. The text before the first space
    // is the field name used as the key.
    ASSERT_EQ(fields->count(), 4);
    std::map<QString, Qt::CheckState> ticks;
    for (int i = 0; i < fields->count(); ++i)
        ticks[fields->item(i)->text().section(' ', 0, 0)] = fields->item(i)->checkState();
    EXPECT_EQ(ticks["printerName"], Qt::Checked);
    EXPECT_EQ(ticks["inactivityTime"], Qt::Checked);
    EXPECT_EQ(ticks["ipAddress"], Qt::Unchecked);
    EXPECT_EQ(ticks["userPassword"], Qt::Checked);
    // A secret is applied but never shown.
    for (int i = 0; i < fields->count(); ++i) {
        const QString shown = fields->item(i)->text();
        if (shown.startsWith("userPassword")) {
            EXPECT_FALSE(shown.contains("pw")) << shown.toStdString();
        }
    }

    // Start and Stop swap their enabled state for the length of the run.
    click(rollOut(), CRollOut::IdStart);
    ASSERT_TRUE(rollOut().running());
    EXPECT_TRUE(rollOut().control(CRollOut::IdStop)->isEnabled());
    EXPECT_FALSE(rollOut().control(CRollOut::IdStart)->isEnabled());
    ASSERT_TRUE(waitForEnd());
    // A clean run leaves no notice, even though two printers failed; the failures appear only in
    // the report and the table.
    EXPECT_EQ(takeNotice(), QString());

    const QJsonObject windowReport = parseObject(e2e::slurp(report));
    const QJsonObject summary = windowReport.value("summary").toObject();
    // 6 done and 2 failed are printers 0, 1, 3, 4, 6 and 7 against the refusing printer 2 and the
    // losing printer 5.
    EXPECT_EQ(summary.value("done").toInt(), 6);
    EXPECT_EQ(summary.value("failed").toInt(), 2);
    // The table shows what the report says, printer by printer.
    QTreeWidget* table = rollOut().printerTable();
    // The refusing printer fails on the write step, while the printer whose write is lost is
    // caught on the verify step that follows.
    EXPECT_EQ(table->topLevelItem(2)->text(CRollOut::ColStep), text(Text::RollOutStepWrite));
    EXPECT_TRUE(
        table->topLevelItem(2)->text(CRollOut::ColResult).startsWith(text(Text::RollOutFailed)));
    EXPECT_EQ(table->topLevelItem(5)->text(CRollOut::ColStep), text(Text::RollOutStepVerify));
    EXPECT_EQ(table->topLevelItem(0)->text(CRollOut::ColResult), text(Text::RollOutDone));
    // Printer 0 now carries the profile's name; printer 2 still has the simulator's default name,
    // so nothing was applied there.
    EXPECT_EQ(printerName(address(0, 0)), "Rolled Out");
    EXPECT_EQ(printerName(address(0, 2)), "Corvane Demo Printer");

    // The command line it shows, resumed, takes the report as its own: only the two failed
    // modules are tried again.
    const e2e::Run resumed = runShownCommand();
    // Exit status 1 because the two faulty printers fail again; the six from the window's report
    // count as done earlier.
    EXPECT_EQ(resumed.status, 1) << resumed.err;
    EXPECT_NE(resumed.err.find("8 modules: 6 done (6 of them earlier), 2 failed"),
              std::string::npos)
        << resumed.err;

    // The same change from the command line afresh ends module by module as the window's did.
    const e2e::Run fresh = runShownCommand([&](std::vector<std::string>& argv) {
        // The shown command ends with the report path followed by --resume. Dropping --resume and
        // pointing the report at cli.json makes a fresh run that leaves window.json as it is.
        argv.pop_back(); // --resume
        argv.back() = path("cli.json");
    });
    EXPECT_EQ(fresh.status, 1) << fresh.err;
    const auto windowModules = byAddress(windowReport);
    const auto cliModules = byAddress(parseObject(fresh.out));
    ASSERT_EQ(windowModules.size(), 8u);
    ASSERT_EQ(cliModules.size(), 8u);
    // Entries are matched by address, so the order in which parallel workers finish does not
    // matter.
    for (const auto& [host, entry] : windowModules) {
        SCOPED_TRACE(host);
        ASSERT_TRUE(cliModules.count(host));
        EXPECT_EQ(outcome(entry), outcome(cliModules.at(host)));
    }

    // The window resumes a report too, but only for the change it records.
    rollOut().setChecked(CRollOut::IdResume, true);
    QListWidgetItem* inactivity = nullptr;
    for (int i = 0; i < fields->count(); ++i)
        if (fields->item(i)->text().startsWith("inactivityTime"))
            inactivity = fields->item(i);
    ASSERT_NE(inactivity, nullptr);
    // Unticking a field makes a change different from the one window.json records, so resuming has
    // to be refused.
    inactivity->setCheckState(Qt::Unchecked);
    const std::string profileKept = e2e::slurp(report + ".profile.json");
    click(rollOut(), CRollOut::IdStart);
    EXPECT_FALSE(rollOut().running());
    // The refusal happens at Start: nothing runs, and the notice names the mismatch.
    EXPECT_TRUE(takeNotice().contains("another change"));
    // The files the command line resumes with stay those of the report's change.
    EXPECT_EQ(e2e::slurp(report + ".profile.json"), profileKept);
    // With the field ticked again the change matches the report. The six done printers are
    // skipped, and only the two failed ones are tried again.
    inactivity->setCheckState(Qt::Checked);
    click(rollOut(), CRollOut::IdStart);
    ASSERT_TRUE(rollOut().running());
    ASSERT_TRUE(waitForEnd());
    const QJsonObject again = parseObject(e2e::slurp(report)).value("summary").toObject();
    EXPECT_EQ(again.value("skipped").toInt(), 6);
    EXPECT_EQ(again.value("failed").toInt(), 2);
    EXPECT_EQ(rollOut().printerTable()->topLevelItem(0)->text(CRollOut::ColResult),
              text(Text::RollOutDoneEarlier));
}

TEST_F(RollOutTest, AStoppedRollOutIsFinishedByTheCommandLineItShows) {
    // Every printer is slowed and worked on one at a time (parallel 1), so Stop lands after the
    // first printer with three still waiting.
    startFleet(4, 1, {"--fault", "slow=150"});
    listPrinters(4, 1, 4);
    openRollOut();
    const std::string report = path("stopped.json");
    fill(report, 1);
    click(rollOut(), CRollOut::IdStart);
    ASSERT_TRUE(rollOut().running());
    // The table follows the step a printer is in while it is in it.
    QTreeWidgetItem* first = rollOut().printerTable()->topLevelItem(0);
    // While the first printer is being read, the table already shows its running state and its
    // current step, before any result comes in.
    EXPECT_TRUE(waitFor(
        [&] {
            return first->text(CRollOut::ColResult) == text(Text::RollOutRunningState) &&
                   first->text(CRollOut::ColStep) == text(Text::RollOutStepRead);
        },
        5000));
    // One printer done, then Stop as the fleet's Ctrl-C.
    ASSERT_TRUE(waitFor(
        [&] {
            return rollOut().printerTable()->topLevelItem(0)->text(CRollOut::ColResult) ==
                   text(Text::RollOutDone);
        },
        30000));
    click(rollOut(), CRollOut::IdStop);
    ASSERT_TRUE(waitForEnd(5000));
    const QJsonObject stopped = parseObject(e2e::slurp(report));
    // 130 is the exit status a shell gives a process ended by Ctrl-C. The three printers not yet
    // reached are counted as stopped.
    EXPECT_EQ(stopped.value("exit").toInt(), 130);
    EXPECT_EQ(stopped.value("summary").toObject().value("stopped").toInt(), 3);
    // The last printer was never touched, so it keeps the default name.
    EXPECT_EQ(printerName(address(1, 3)), "Corvane Demo Printer");

    const e2e::Run finished = runShownCommand();
    // Resuming tries only the three stopped printers and exits 0 once all four are done.
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_NE(finished.err.find("4 modules: 4 done (1 of them earlier)"), std::string::npos)
        << finished.err;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(printerName(address(1, i)), "Rolled Out") << i;
}

TEST_F(RollOutTest, ClosingDuringARollOutAsksThenStops) {
    // Four slow printers one at a time: seconds of work that only a stop ends soon.
    startFleet(4, 2, {"--fault", "slow=400"});
    listPrinters(4, 2, 4);
    openRollOut();
    const std::string report = path("closed.json");
    fill(report, 1);
    click(rollOut(), CRollOut::IdStart);
    ASSERT_TRUE(rollOut().running());

    // "No" leaves it running; the window keeps following it.
    pressCloseBox(rollOut());
    ASSERT_TRUE(waitFor([&] { return question() != nullptr; }));
    question()->button(QMessageBox::No)->click();
    // The short wait gives a wrongly accepted close time to take effect before the window is
    // checked.
    QTest::qWait(50);
    EXPECT_TRUE(rollOut().running());
    EXPECT_TRUE(rollOut().isVisible());

    // The window's own Close button asks the same question as the close box.
    click(rollOut(), CRollOut::IdClose);
    ASSERT_TRUE(waitFor([&] { return question() != nullptr; }));
    question()->button(QMessageBox::Yes)->click();
    ASSERT_TRUE(waitForEnd(5000));
    EXPECT_FALSE(rollOut().isVisible());
    const QJsonObject closed = parseObject(e2e::slurp(report));
    EXPECT_EQ(closed.value("exit").toInt(), 130);
    // At least 3, because with 400 ms per printer the first printer may or may not have finished
    // when Yes is clicked.
    EXPECT_GE(closed.value("summary").toObject().value("stopped").toInt(), 3);
}

TEST_F(RollOutTest, ClosingTheProgramDuringARollOutAsksThenStopsIt) {
    startFleet(4, 3, {"--fault", "slow=400"});
    listPrinters(4, 3, 4);
    openRollOut();
    const std::string report = path("ended.json");
    fill(report, 1);
    click(rollOut(), CRollOut::IdStart);
    ASSERT_TRUE(rollOut().running());
    // The search closed, the main window's close box asks "Closes Corvane?"; OK ends the
    // program's exchange, the roll-out with it.
    pressCloseBox(search());
    pressCloseBox(main());
    ASSERT_TRUE(notice().isVisible());
    ASSERT_EQ(notice().text(), text(Text::ClosesCorvane));
    click(notice(), CMsgBox::kOkId);
    // Clicking OK ends the program and stops the hub's exchange. The report is still completed and
    // marked finished, with the interrupt exit status.
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(hub->exchangeRunning());
    const QJsonObject ended = parseObject(e2e::slurp(report));
    EXPECT_TRUE(ended.value("finished").toBool());
    EXPECT_EQ(ended.value("exit").toInt(), 130);
    EXPECT_GE(ended.value("summary").toObject().value("stopped").toInt(), 3);
}

TEST_F(RollOutTest, RefusalsComeBeforeAnythingIsSent) {
    // A single printer is enough, since every case here must be refused before any contact is
    // made.
    startFleet(1, 4);
    ::mkdir(path("folder").c_str(), 0700);
    ::mkfifo(path("fifo").c_str(), 0600);
    ::symlink("/etc/passwd", path("link").c_str());
    write("empty.json", "");
    // 70000 is above 65535, the largest TCP port number, so the value is refused.
    write("bad-value.json", R"({"config": {"portNumber": 70000}})");
    // The only field is the per-printer address, which is unticked by default, so there is nothing
    // to send.
    write("per-printer.json", R"({"config": {"ipAddress": "10.1.2.3"}})");
    listPrinters(1, 4, 1);
    openRollOut();

    struct Case {
        const char* what;
        std::string profile;
        std::string report;
        std::string backup;
        // Only the first line is compared, because the refusal texts continue with lines that can
        // differ from case to case.
        QString notice; // its first line
    };
    const QString profileRefused = text(Text::RollOutProfileRefused).section('\n', 0, 0);
    const QString reportRefused = text(Text::RollOutReportRefused).section('\n', 0, 0);
    const Case cases[] = {
        {"missing profile", path("none.json"), path("r.json"), "", profileRefused},
        {"profile is a folder", path("folder"), path("r.json"), "", profileRefused},
        {"profile is a FIFO", path("fifo"), path("r.json"), "", profileRefused},
        {"empty profile", path("empty.json"), path("r.json"), "", profileRefused},
        {"refused value", path("bad-value.json"), path("r.json"), "", profileRefused},
        {"only per-printer fields", path("per-printer.json"), path("r.json"), "",
         text(Text::RollOutNothingToDo)},
        {"no report", profile_, "", "", text(Text::RollOutNoReport)},
        {"report in no folder", profile_, path("no/such/r.json"), "", reportRefused},
        {"report is a folder", profile_, path("folder"), "", reportRefused},
        {"backup is a file", profile_, path("r.json"), profile_,
         text(Text::RollOutBackupRefused).section('\n', 0, 0)},
    };
    // All cases use the same window, and the credentials are set again each time, so each case
    // differs from a valid run only in its own paths.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rollOut().setControlText(CRollOut::IdProfilePath, QString::fromStdString(c.profile));
        rollOut().setControlText(CRollOut::IdReportPath, QString::fromStdString(c.report));
        rollOut().setControlText(CRollOut::IdBackupPath, QString::fromStdString(c.backup));
        rollOut().setControlText(CRollOut::IdUserId, "admin");
        rollOut().setControlText(CRollOut::IdPassword, "pw");
        click(rollOut(), CRollOut::IdStart);
        EXPECT_FALSE(rollOut().running());
        EXPECT_EQ(takeNotice().section('\n', 0, 0), c.notice);
    }
    // No printer at all.
    rollOut().setPrinters({});
    rollOut().setControlText(CRollOut::IdProfilePath, QString::fromStdString(profile_));
    rollOut().setControlText(CRollOut::IdReportPath, QString::fromStdString(path("r.json")));
    click(rollOut(), CRollOut::IdStart);
    EXPECT_EQ(takeNotice(), text(Text::RollOutNoPrinter));

    struct stat st {};
    // r.json was never created, and the printer's name is unchanged, so no case got as far as
    // sending anything.
    EXPECT_NE(::stat(path("r.json").c_str(), &st), 0);
    EXPECT_EQ(printerName(address(4, 0)), "Corvane Demo Printer");
}
