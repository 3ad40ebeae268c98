// The Information page's profiles against module-sim over TCP: Export writes the record as read
// in corvane-cli's form, Import fills the pages for Update, Compare lists what differs, and a
// file that cannot be taken changes nothing.
#include "WalkFixture.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/ProfileWindows.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/texts/Texts.h"
#include "tests/support/AccessibleTree.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {
namespace {

// The secrets module A is given; none may appear in a file exported without them.
constexpr char kPskKey[] = "warehouse-psk-0042";
constexpr char kPassword[] = "secret";

class ProfilesTest : public WalkFixture {
protected:
    void SetUp() override {
        WalkFixture::SetUp();
        ASSERT_TRUE(files_.isValid());
    }

    CInformation& information() { return *hub->informationPage(); }
    QString file(const QString& name) const { return files_.filePath(name); }

    // A module-sim of its own on 127.0.4.<last>, beside the fixture's.
    std::unique_ptr<ModuleSimProcess> startModule(int last, const QString& printerName) {
        ModuleSimProcess::Options options;
        options.address = walkAddressText(last);
        options.printerName = printerName;
        auto module = std::make_unique<ModuleSimProcess>(options);
        EXPECT_TRUE(module->ready()) << module->errors().toStdString();
        return module;
    }
    // corvane-cli against `module` on 127.0.4.<last>: its standard output.
    static QByteArray cliOn(ModuleSimProcess& module, int last, const QStringList& arguments) {
        return cliAt(walkAddressText(last), module, arguments);
    }
    // Logs the window in to the module on 127.0.4.<last>; the success notice is dismissed.
    void login(int last) {
        chooseWlan(walkAddress(last));
        typeLogin("admin", kPassword);
        click(connectPage(), CConnect::IdConnect);
        ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 10000));
        ASSERT_TRUE(hub->connected()) << notice().text().toStdString();
        dismissNotice();
    }
    // Presses `id` on the Information page with `path` as the file the user picks.
    void press(int id, const QString& path) {
        information().chooseFile = [path](QWidget*, const FileQuestion&) { return path; };
        click(information(), id);
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    static QByteArray readAll(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QJsonObject configOf(const QByteArray& json) {
        return QJsonDocument::fromJson(json).object().value("config").toObject();
    }

    QTemporaryDir files_;
};

// Module A gets settings of its own, so that an import into B has something to carry.
const QStringList kSettingsOfA = {"write",
                                  "--set",
                                  "printerName=Front Desk",
                                  "--set",
                                  "ssid=Warehouse",
                                  "--set",
                                  "authentication=3",
                                  "--set",
                                  "cryptograph=4",
                                  "--set",
                                  QStringLiteral("pskKey=%1").arg(kPskKey),
                                  "--set",
                                  "portNumber=9101",
                                  "--set",
                                  "inactivityTime=600",
                                  "--set",
                                  "telnetState=1",
                                  "--set",
                                  "communityRead=shelf"};

TEST_F(ProfilesTest, ExportFromOneModuleImportIntoAnotherAndUpdateMakesThemAgree) {
    auto a = startModule(201, "Module A");
    auto b = startModule(202, "Module B");
    ASSERT_FALSE(cliOn(*a, 201, kSettingsOfA).isNull());

    // Nothing to export and no pages to fill before a read.
    for (int id : {CInformation::kExportId, CInformation::kImportId, CInformation::kCompareId})
        EXPECT_FALSE(information().control(id)->isEnabled()) << id;

    login(201);
    for (int id : {CInformation::kExportId, CInformation::kImportId, CInformation::kCompareId})
        EXPECT_TRUE(information().control(id)->isEnabled()) << id;
    information().askSecrets = [](QWidget*) { return ExportSecrets::Include; };
    const QString profile = file("a.json");
    press(CInformation::kExportId, profile);
    EXPECT_EQ(takeNotice(), text(Text::ProfileExported));
    // Exactly what corvane-cli prints for the same module, and for its owner only.
    EXPECT_EQ(readAll(profile), cliOn(*a, 201, {"--json", "read", "--show-secrets"}));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(profile).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    login(202);
    EXPECT_EQ(system().controlText(CSystem::IdPrinterName), "Module B");
    press(CInformation::kImportId, profile);
    EXPECT_EQ(takeNotice(), text(Text::ProfileImported));
    // In the controls, and nothing sent yet.
    EXPECT_EQ(system().controlText(CSystem::IdPrinterName), "Front Desk");
    EXPECT_EQ(auth().pskKey, kPskKey);
    EXPECT_EQ(configOf(cliOn(*b, 202, {"--json", "read"})).value("printerName"), "Module B");

    pressUpdate();
    EXPECT_EQ(takeNotice(), text(Text::ConfigCompleted));
    const QJsonObject ofA = configOf(cliOn(*a, 201, {"--json", "read", "--show-secrets"}));
    const QJsonObject ofB = configOf(cliOn(*b, 202, {"--json", "read", "--show-secrets"}));
    ASSERT_EQ(ofA.size(), static_cast<qsizetype>(configFields().size()));
    for (auto it = ofA.begin(); it != ofA.end(); ++it)
        EXPECT_EQ(ofB.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(ProfilesTest, ExportWithoutSecretsHoldsNoneAndImportLeavesThePagesOwn) {
    auto a = startModule(203, "Module A");
    ASSERT_FALSE(cliOn(*a, 203, kSettingsOfA).isNull());
    login(203);

    // The question's own window: the close box cancels, "Leave out" answers.
    information().askSecrets = CProfileSecrets::ask;
    int exported = 0;
    information().chooseFile = [&](QWidget*, const FileQuestion& question) {
        EXPECT_TRUE(question.save);
        ++exported;
        return file("none.json");
    };
    QTimer::singleShot(0, [] {
        auto* question = qobject_cast<CProfileSecrets*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        pressCloseBox(*question);
    });
    click(information(), CInformation::kExportId);
    EXPECT_EQ(exported, 0);
    // Its own close box, not the program's close question.
    EXPECT_FALSE(notice().isVisible());
    EXPECT_FALSE(QFile::exists(file("none.json")));
    QTimer::singleShot(0, [] {
        auto* question = qobject_cast<CProfileSecrets*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->control(CProfileSecrets::IdLeaveOut), question->focusWidget());
        EXPECT_EQ(testsupport::nameDisagreements(question), QStringList());
        EXPECT_EQ(testsupport::unnamedControls(question), QStringList());
        question->control<QPushButton>(CProfileSecrets::IdLeaveOut)->click();
    });
    click(information(), CInformation::kExportId);
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(takeNotice(), text(Text::ProfileExported));

    const QByteArray json = readAll(file("none.json"));
    EXPECT_EQ(json, cliOn(*a, 203, {"--json", "read"}));
    EXPECT_FALSE(json.contains(kPskKey));
    EXPECT_FALSE(json.contains(QByteArray("\"") + kPassword + "\""));

    // Into pages with secrets of their own: the masked ones are left as the pages hold them.
    auth().pskKey = "the-pages-own-key";
    type(system(), CSystem::IdPrinterName, "Typed Over");
    press(CInformation::kImportId, file("none.json"));
    EXPECT_EQ(takeNotice(), text(Text::ProfileImported));
    EXPECT_EQ(auth().pskKey, "the-pages-own-key");
    EXPECT_EQ(hub->buildRecord().userPassword, kPassword);
    EXPECT_EQ(system().controlText(CSystem::IdPrinterName), "Front Desk");
}

TEST_F(ProfilesTest, AFileThePagesCannotTakeIsNamedAndChangesNothing) {
    connectTo(204);
    struct Refused {
        QByteArray content;
        QByteArray named;
        bool byCompareToo; // a value no field takes; the rules between fields are Import's
    };
    const Refused cases[] = {
        {R"({"config": {"printerName": "X", "colour": 3}})", "colour", true},
        {R"({"config": {"ssid": "New", "portNumber": 70000}})", "portNumber", true},
        {R"({"printerName": "X", "portNumber": "ninety"})", "portNumber", true},
        {R"({"config": {"ssid": "A", "ssid": "B"}})", "ssid", true},
        {R"({"config": {"printerName": ""}})", sourceText(Text::SettingsPrinterName), false},
        {R"({"config": {"networkMode": 1, "adhocChannel": 0}})",
         sourceText(Text::SettingsAdhocChannel), false},
    };
    for (const Refused& refused : cases) {
        writeFile("refused.json", refused.content);
        const ModuleConfig before = hub->buildRecord();
        for (int id : {CInformation::kImportId, CInformation::kCompareId}) {
            if (id == CInformation::kCompareId && !refused.byCompareToo)
                continue;
            bool shown = false;
            information().showComparison = [&](CProfileCompare&) { shown = true; };
            press(id, file("refused.json"));
            const QString said = takeNotice();
            EXPECT_TRUE(said.contains(QString::fromUtf8(refused.named))) << said.toStdString();
            EXPECT_FALSE(shown) << refused.content.constData();
            EXPECT_TRUE(hub->buildRecord() == before) << refused.content.constData();
        }
    }

    // Files that are not profiles at all: the notice says the file cannot be read.
    writeFile("empty.json", "");
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("fifo.json")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", file("zero.json")));
    writeFile("list.json", "[1, 2]");
    for (const char* name : {"empty.json", "fifo.json", "zero.json", "list.json", "missing.json"}) {
        const ModuleConfig before = hub->buildRecord();
        press(CInformation::kImportId, file(name));
        const QString said = takeNotice();
        EXPECT_TRUE(said.startsWith(text(Text::ProfileUnreadable).section('\n', 0, 0))) << name;
        EXPECT_TRUE(said.contains(file(name))) << said.toStdString();
        EXPECT_TRUE(hub->buildRecord() == before) << name;
    }

    // A user who cancels the file dialog changes nothing and is told nothing.
    press(CInformation::kImportId, QString());
    EXPECT_FALSE(notice().isVisible());
    // An export where nothing can be written says so.
    information().askSecrets = [](QWidget*) { return ExportSecrets::LeaveOut; };
    press(CInformation::kExportId, file("no-such-folder/out.json"));
    EXPECT_TRUE(takeNotice().startsWith(text(Text::ProfileExportFailed).section('\n', 0, 0)));
}

TEST_F(ProfilesTest, ImportTakesTheFieldsInRecordOrderAndLeavesTheOthers) {
    connectTo(205);
    // Into ad hoc mode, then back out with an automatic address: "dhcp" sorts before
    // "networkMode", and ad hoc refuses an automatic address, so the order matters.
    writeFile("adhoc.json", R"({"networkMode": 1, "adhocChannel": 6})");
    press(CInformation::kImportId, file("adhoc.json"));
    EXPECT_EQ(takeNotice(), text(Text::ProfileImported));
    EXPECT_EQ(hub->buildRecord().networkMode, 1);
    EXPECT_EQ(hub->buildRecord().dhcp, 0);
    const std::string printerName = hub->buildRecord().printerName;
    writeFile("back.json", R"({"config": {"dhcp": 1, "networkMode": 0}})");
    press(CInformation::kImportId, file("back.json"));
    EXPECT_EQ(takeNotice(), text(Text::ProfileImported));
    EXPECT_EQ(hub->buildRecord().networkMode, 0);
    EXPECT_EQ(hub->buildRecord().dhcp, 1);
    EXPECT_EQ(hub->buildRecord().adhocChannel, 6);
    EXPECT_EQ(hub->buildRecord().printerName, printerName);
}

TEST_F(ProfilesTest, CompareListsExactlyTheFieldsThatDifferAndSecretsOnlyAsDiffering) {
    connectTo(206);
    // What the pages hold: module-sim's record, with a name typed on the System page.
    type(system(), CSystem::IdPrinterName, "Typed Name");
    const ModuleConfig pages = hub->buildRecord();
    writeFile("other.json", QStringLiteral(R"({"info": {"firmwareVersion": "V1"}, "config": {
        "printerName": "Typed Name", "ssid": "Elsewhere", "authentication": "WPA2-PSK",
        "cryptograph": %1, "portNumber": 9100, "userPassword": "another", "pskKey": "********",
        "eapPassword": "", "carriedByte": 7}})")
                                .arg(pages.cryptograph)
                                .toUtf8());
    QStringList rows;
    bool sameShown = true;
    information().showComparison = [&](CProfileCompare& popUp) {
        EXPECT_TRUE(popUp.isModal());
        popUp.show();
        EXPECT_EQ(testsupport::nameDisagreements(&popUp), QStringList());
        EXPECT_EQ(testsupport::unnamedControls(&popUp), QStringList());
        const auto* list = popUp.control<QTreeWidget>(CProfileCompare::IdList);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << QStringList{list->topLevelItem(row)->text(0), list->topLevelItem(row)->text(1),
                                list->topLevelItem(row)->text(2)}
                        .join('|');
        sameShown = popUp.control(CProfileCompare::IdSame)->isVisibleTo(&popUp);
    };
    press(CInformation::kCompareId, file("other.json"));
    EXPECT_FALSE(notice().isVisible());
    const QString authentication =
        QString::fromStdString(getFieldLabel(pages, *findConfigField("authentication")));
    // In record order; the carried byte is the module's own and the masked key stays as it is.
    QStringList expected{"ssid|Elsewhere|" + QString::fromStdString(pages.ssid)};
    if (pages.authentication != 3)
        expected << "authentication|WPA2-PSK|" + authentication;
    expected << "userPassword|" + text(Text::CompareDiffers) + "|";
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(sameShown);
    EXPECT_TRUE(hub->buildRecord() == pages);

    // A file that holds what the pages hold: no rows, and the pop-up says so.
    rows.clear();
    writeFile("same.json", R"({"config": {"printerName": "Typed Name"}})");
    press(CInformation::kCompareId, file("same.json"));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(sameShown);
}

} // namespace
} // namespace corvane::test
