// A hub whose printer discovery aims at the loopback broadcast, with helpers to log in to a
// module-sim and to wait for the exchanges that run off the UI thread.
#pragma once

#include "ModuleSimProcess.h"
#include "corvane/pages/SettingNames.h"
#include "corvane/texts/Texts.h"
#include "tests/corvane/shell/HubFixture.h"
#include "tests/support/PaintCounter.h"

#include <QObject>

namespace corvane::test {

constexpr quint32 loopbackAddress(int third, int last) {
    return 0x7F000000u | (static_cast<quint32>(third) << 8) | static_cast<quint32>(last);
}

class SearchFixture : public HubFixture {
protected:
    void prepareSettings() override {
        // Never the real broadcast: every search of these tests stays on loopback.
        storeSetting(QString::fromLatin1(SettingNames::BroadcastAddress),
                     QStringLiteral("127.255.255.255"));
    }
    void SetUp() override {
        HubFixture::SetUp();
        ASSERT_EQ(hub->discoverySettings().broadcastAddress, "127.255.255.255");
    }

    bool waitForExchange(int boundMs = 15000) {
        return waitFor([this] { return !hub->exchangeRunning(); }, boundMs);
    }

    // Logs in over WLAN to the module at `address` and dismisses the success notice.
    void logIn(quint32 address) {
        chooseWlan(address);
        typeLogin("admin", "secret");
        click(connectPage(), CConnect::IdConnect);
        ASSERT_TRUE(waitForExchange());
        ASSERT_TRUE(notice().isVisible());
        ASSERT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConnectSucceeded)));
        dismissNotice();
        ASSERT_TRUE(hub->connected());
    }
};

using testsupport::PaintCounter;

} // namespace corvane::test
