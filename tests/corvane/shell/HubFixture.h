// A hub with its main window up, in a settings folder of its own, ready for window tests.
#pragma once

#include "corvane/pages/CConnect.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/shell/PageTable.h"
#include "corvane/shell/SecretStore.h"
#include "corvane/skin/CGlobal.h"
#include "tests/support/WaitFor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {

using testsupport::waitFor;

inline int openDescriptors() {
    return static_cast<int>(QDir("/proc/self/fd").count()) - 2;
}

inline void useSettingsFolder(const QString& path) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
}

inline void loadSkin() {
    CGlobal& skin = CGlobal::instance();
    skin.loadSkinBitmaps();
    skin.loadSkinIcons();
    skin.setStandardColours();
    skin.createStandardFonts();
}

class HubFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir_.isValid());
        useSettingsFolder(settingsDir_.path());
        // The password's key stays in the test's folder; no Secret Service is asked.
        SecretStore::Options secrets;
        secrets.keyFilePath = QDir(settingsDir_.path()).filePath("secret.key");
        secrets.useSecretService = false;
        SecretStore::instance().configure(secrets);
        loadSkin();
        prepareSettings();
        startHub();
    }
    // Runs before the first hub starts, with the test's settings folder in place.
    virtual void prepareSettings() {}
    // Writes one setting as the user would find it stored.
    static void storeSetting(const QString& name, const QString& value) {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        raw.setValue("Connect_Info/" + name, value);
        raw.sync();
    }
    void TearDown() override { hub.reset(); }

    void startHub() {
        hub = std::make_unique<CCorvaneDlg>();
        hub->programEnding = [this] { ++programEnds; };
        hub->show();
        ASSERT_TRUE(waitFor([this] {
            return hub->mainWindow() && hub->connectPage()->isVisible() && !hub->isVisible();
        }));
        // The ports are listed beside the first paint; descriptor counts start after that.
        ASSERT_TRUE(waitFor([this] { return hub->serialPortsKnown(); }));
    }
    void restartHub() {
        hub.reset();
        startHub();
    }

    CMenuShortCut& main() { return *hub->mainWindow(); }
    CConnect& connectPage() { return *hub->connectPage(); }
    CMsgBox& notice() { return *hub->noticeBox(); }

    template <class W = QAbstractButton>
    W* mainControl(int id) {
        return main().control<W>(id);
    }
    void click(CDialog& dialog, int id) {
        auto* button = dialog.control<QAbstractButton>(id);
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // The notice's text when one is up (and dismisses it), or empty.
    QString takeNotice() {
        if (!notice().isVisible())
            return {};
        const QString text = notice().text();
        click(notice(), CMsgBox::kConfirmId);
        return text;
    }
    void dismissNotice() {
        ASSERT_TRUE(notice().isVisible());
        click(notice(), CMsgBox::kConfirmId);
    }
    // Presses and releases the mouse on the window's close box, as a user does: a disabled
    // window takes neither.
    static void pressCloseBox(CSkinDialog& window) {
        const QPoint box = window.closeButtonRect().center();
        QTest::mousePress(&window, Qt::LeftButton, {}, box);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, box);
    }
    void typeLogin(const QString& user, const QString& password) {
        connectPage().setControlText(CConnect::IdUserId, user);
        connectPage().setControlText(CConnect::IdPassword, password);
    }
    void chooseWlan(quint32 address) {
        click(connectPage(), CConnect::IdWlanRadio);
        connectPage().setAddress(address);
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CCorvaneDlg> hub;
    int programEnds = 0;
};

} // namespace corvane::test
