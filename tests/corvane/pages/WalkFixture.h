// A hub with its main window up and, on demand, a module-sim to log in to: the fixture of the
// configuration walk's window tests.
#pragma once

#include "ModuleSimProcess.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/Services.h"
#include "tests/corvane/shell/HubFixture.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <memory>

namespace corvane::test {

// 127.0.4.<last>: the walk's tests keep to addresses of their own.
constexpr quint32 walkAddress(int last) {
    return 0x7F000400u | static_cast<quint32>(last);
}
inline QString walkAddressText(int last) {
    return QStringLiteral("127.0.4.%1").arg(last);
}

class WalkFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        hub->moduleLinkTimings().tcp = {400, 300, 50};
    }
    void TearDown() override {
        HubFixture::TearDown();
        module_.reset();
    }

    // Starts module-sim on 127.0.4.<last> and logs in over the WLAN; the success notice is
    // dismissed.
    void connectTo(int last, QStringList faults = {}, QString faultOn = {}) {
        ModuleSimProcess::Options options;
        options.address = walkAddressText(last);
        options.faults = std::move(faults);
        options.faultOn = std::move(faultOn);
        module_ = std::make_unique<ModuleSimProcess>(options);
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
        chooseWlan(walkAddress(last));
        typeLogin("admin", "secret");
        click(connectPage(), CConnect::IdConnect);
        ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 10000));
        ASSERT_TRUE(hub->connected()) << notice().text().toStdString();
        dismissNotice();
    }

    CSystem& system() { return *hub->systemPage(); }
    CProtocol& protocol() { return *hub->protocolPage(); }
    CNetwork& network() { return *hub->networkPage(); }
    CAuth_Security& auth() { return *hub->authenticationPage(); }
    CResult& result() { return *hub->resultList(); }

    // Replaces an edit's text the way a user does: select everything, then type.
    void type(CDialog& page, int id, const QString& text) {
        auto* edit = page.control<QLineEdit>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        if (text.isEmpty())
            edit->del();
        else
            QTest::keyClicks(edit, text);
    }
    // Presses Update and waits for the write, which runs off the UI thread, to end.
    void pressUpdate() {
        click(auth(), CAuth_Security::IdUpdate);
        ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 15000));
    }

    // corvane-cli against the module: its standard output, or empty on failure.
    QByteArray cli(const QStringList& arguments) { return cliAt(hostText_, *module_, arguments); }
    // The same against `module` at `host`.
    static QByteArray cliAt(const QString& host, ModuleSimProcess& module,
                            const QStringList& arguments) {
        QProcess process;
        process.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath("corvane-cli"));
        process.setArguments(QStringList{"--host", host, "--user", "admin", "--password-file",
                                         module.passwordFile()} +
                             arguments);
        process.start();
        if (!process.waitForFinished(15000) || process.exitCode() != 0) {
            ADD_FAILURE() << process.readAllStandardError().toStdString();
            return {};
        }
        return process.readAllStandardOutput();
    }
    void useHost(int last) { hostText_ = walkAddressText(last); }

    std::unique_ptr<ModuleSimProcess> module_;
    QString hostText_;
};

} // namespace corvane::test
