// Every exchange holds the whole menu and every page until its end is shown, whatever a notice
// in between gives back; the main window's close box stays usable and ends the program, and the
// exchange with it, at once.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/Bssinfo.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CFIRMWARE.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/CUpload.h"
#include "corvane/skin/CGradientProgressCtrl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// The exchanges, each started from its page against a module that answers one request slowly.
enum class Kind { Update, CertificateUpload, BssScan, Firmware };

struct Exchange {
    const char* name;
    Kind kind;
    int menuId;         // the button of the page that runs it
    const char* slowOn; // the request the module answers late
};

constexpr Exchange kExchanges[] = {
    {"update", Kind::Update, MenuId::Authentication, "IF__SET"},
    {"certificate upload", Kind::CertificateUpload, MenuId::Certificate, "CERTEND"},
    {"BSS scan", Kind::BssScan, MenuId::BssInfo, "BSS_REQ"},
    {"firmware", Kind::Firmware, MenuId::Firmware, "FW__END"},
};

class ExchangeHoldTest : public SearchFixture {
protected:
    void SetUp() override {
        SearchFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override {
        SearchFixture::TearDown();
        module_.reset();
    }

    template <class P>
    P& page(WindowRole role) {
        return *qobject_cast<P*>(registeredWindow(role));
    }

    // Logs in to a module on 127.0.19.<last> that answers `slowOn` after `delayMs` and opens
    // the page of `menuId`.
    void openPage(int last, int menuId, const char* slowOn, int delayMs) {
        ModuleSimProcess::Options options;
        options.address = QStringLiteral("127.0.19.%1").arg(last);
        options.faults = {QStringLiteral("slow=%1").arg(delayMs)};
        options.faultOn = QString::fromLatin1(slowOn);
        options.extra = {"--cert-out", dir_.path(), "--firmware-out", dir_.filePath("fw.bin")};
        module_ = std::make_unique<ModuleSimProcess>(options);
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
        hub->moduleLinkTimings().tcp = {3000, 3000, 50};
        logIn(loopbackAddress(19, last));
        click(main(), menuId);
        ASSERT_TRUE(pageForMenu(menuId)->isVisible());
    }
    static QWidget* pageForMenu(int menuId) { return registeredWindow(pageByMenu(menuId)->role); }

    // Presses the button that starts the exchange, after choosing its file where it needs one.
    void start(Kind kind) {
        switch (kind) {
        case Kind::Update:
            click(page<CAuth_Security>(WindowRole::AuthenticationPage), CAuth_Security::IdUpdate);
            break;
        case Kind::CertificateUpload: {
            auto& upload = page<CUpload>(WindowRole::UploadCertificatePage);
            const QString path = writeTestFile(dir_, QStringLiteral("ca.pem"),
                                               "-----BEGIN CERTIFICATE-----\nTUlJQg==\n"
                                               "-----END CERTIFICATE-----\n");
            upload.chooseCertificateFile = [path](QWidget*) { return path; };
            click(upload, CUpload::IdOpenFile);
            dismissNotice();
            click(upload, CUpload::IdUpdate);
            break;
        }
        case Kind::BssScan:
            click(page<Bssinfo>(WindowRole::BssInformationPage), Bssinfo::IdGetInformation);
            break;
        case Kind::Firmware: {
            auto& firmware = page<CFIRMWARE>(WindowRole::FirmwarePage);
            const QString path =
                writeTestFile(dir_, QStringLiteral("WLAN_Mhold.bin"), bytesOfSize(30000, 19));
            firmware.chooseFirmwareFiles = [path](QWidget*) { return QStringList{path}; };
            click(firmware, CFIRMWARE::IdOpenFile);
            dismissNotice();
            click(firmware, CFIRMWARE::IdUpdate);
            break;
        }
        }
        ASSERT_TRUE(hub->exchangeRunning());
    }

    // What a user can reach while the exchange runs: nothing of the menu, no control of a page
    // but the firmware page's "Stop"; the main window itself (and so its close box) stays
    // enabled.
    void expectHeld(Kind kind) {
        for (const PageEntry* entry : menuEntries())
            EXPECT_FALSE(mainControl(entry->menuId)->isEnabled()) << entry->menuId;
        for (const PageEntry& entry : pageTable()) {
            auto* window = qobject_cast<CDialog*>(registeredWindow(entry.role));
            if (!window || entry.role == WindowRole::NoticeBox)
                continue;
            if (kind == Kind::Firmware && entry.role == WindowRole::FirmwarePage)
                continue;
            EXPECT_FALSE(window->client()->isEnabled()) << entry.code;
        }
        if (kind == Kind::Firmware) {
            auto& firmware = page<CFIRMWARE>(WindowRole::FirmwarePage);
            EXPECT_TRUE(firmware.control(CFIRMWARE::IdStop)->isEnabled());
            EXPECT_FALSE(firmware.control(CFIRMWARE::IdUpdate)->isEnabled());
        }
        EXPECT_TRUE(main().isEnabled());
        // Neither the System button nor a page's own way there opens it.
        QTest::mouseClick(mainControl(MenuId::System), Qt::LeftButton);
        hub->goToPage(PageCode::System);
        EXPECT_FALSE(hub->systemPage()->isVisible());
    }

    QTemporaryDir dir_;
    std::unique_ptr<ModuleSimProcess> module_;
};

} // namespace

TEST_F(ExchangeHoldTest, EveryExchangeHoldsTheMenuAndThePagesUntilItsEndIsShown) {
    int last = 1;
    for (const Exchange& e : kExchanges) {
        SCOPED_TRACE(e.name);
        restartHub();
        openPage(last++, e.menuId, e.slowOn, 1400);
        start(e.kind);
        expectHeld(e.kind);

        // A notice in between gives back what it held only at the exchange's end.
        hub->showNotice(QStringLiteral("In between"));
        dismissNotice();
        expectHeld(e.kind);

        ASSERT_TRUE(waitForExchange(20000));
        ASSERT_TRUE(notice().isVisible());
        dismissNotice();
        if (e.kind == Kind::Update)
            click(*hub->resultList(), CResult::kOkId);
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(pageForMenu(e.menuId)->isEnabled());
        ASSERT_TRUE(mainControl(MenuId::System)->isEnabled());
        click(main(), MenuId::System);
        EXPECT_TRUE(hub->systemPage()->isVisible());
        EXPECT_TRUE(hub->systemPage()->isEnabled());
    }
}

TEST_F(ExchangeHoldTest, NoFirmwareUpdateStartsDuringACertificateUpload) {
    openPage(10, MenuId::Certificate, "CERTEND", 1400);
    start(Kind::CertificateUpload);
    QTest::mouseClick(mainControl(MenuId::Firmware), Qt::LeftButton);
    auto& firmware = page<CFIRMWARE>(WindowRole::FirmwarePage);
    EXPECT_FALSE(firmware.isVisible());
    EXPECT_FALSE(firmware.control(CFIRMWARE::IdUpdate)->isEnabled());
    EXPECT_FALSE(notice().isVisible());
    ASSERT_TRUE(waitForExchange(20000));
    EXPECT_EQ(firmware.progressBar()->GetPos(), 0);
    EXPECT_FALSE(hub->firmwareBusy());
}

TEST_F(ExchangeHoldTest, TheCloseBoxEndsTheProgramAndTheExchangeWithinASecond) {
    int last = 20;
    for (const Exchange& e : kExchanges) {
        SCOPED_TRACE(e.name);
        restartHub();
        const int descriptors = openDescriptors();
        // The module would keep the exchange waiting for 20 s.
        openPage(last++, e.menuId, e.slowOn, 20000);
        hub->moduleLinkTimings().tcp = {3000, 25000, 50};
        start(e.kind);
        QThread::msleep(200); // the worker waits for the answer now

        pressCloseBox(main());
        ASSERT_TRUE(notice().isVisible());
        ASSERT_TRUE(notice().isQuestionForm());
        QElapsedTimer clock;
        clock.start();
        click(notice(), CMsgBox::kOkId);
        EXPECT_EQ(programEnds, 1);
        EXPECT_FALSE(hub->exchangeRunning());
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        module_.reset();
        EXPECT_EQ(openDescriptors(), descriptors);
        programEnds = 0;
    }
}
