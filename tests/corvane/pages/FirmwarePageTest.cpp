// The Firmware page against module-sim over TCP and its pseudo-terminal: images of the sizes
// where blocks split, the file checks, the module's refusals and silence, Stop, and closing the
// program while a transfer runs. The module writes what it received, which is compared with the
// file.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/CFIRMWARE.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace {

// Fixture that starts one module-sim per case and drives the Firmware page that SearchFixture
// registers. dir_ holds the images written for the page and the file the module writes from what
// it received.
class FirmwarePageTest : public SearchFixture {
protected:
    void SetUp() override {
        SearchFixture::SetUp();
        // Every image and received.bin live in this folder, so no case can run without it.
        ASSERT_TRUE(dir_.isValid());
        // These settings go to the hub and page that SearchFixture::SetUp builds, so they must
        // follow it. Cases that call restartHub get a new hub and set them again.
        hub->moduleLinkTimings().tcp = {400, 300, 50};
        hub->moduleLinkTimings().serial = {600, 100};
        FirmwareTimings timings;
        timings.serialSettleMs = 100;
        page().setTimings(timings);
    }
    void TearDown() override {
        SearchFixture::TearDown();
        // The simulator is stopped only after the fixture's own teardown, so the program side is
        // torn down while the module is still running.
        module_.reset();
    }

    CFIRMWARE& page() {
        // The page is looked up by its role on every call rather than kept, which lets a case call
        // this again after restartHub.
        return *qobject_cast<CFIRMWARE*>(registeredWindow(WindowRole::FirmwarePage));
    }
    // Given to the simulator with --firmware-out. The module writes the image it received there,
    // and receivedImage() reads it back.
    QString received() const { return dir_.filePath(QStringLiteral("received.bin")); }

    void startModule(int last, bool serial, QStringList faults = {}, QString faultOn = {}) {
        ModuleSimProcess::Options o;
        // Each case passes its own last octet, so each module listens on its own address under
        // 127.0.21. The TCP login in openPage uses loopbackAddress(21, last) for the same octet.
        o.address = QStringLiteral("127.0.21.%1").arg(last);
        o.serial = serial;
        o.faults = std::move(faults);
        o.faultOn = std::move(faultOn);
        o.extra = {QStringLiteral("--firmware-out"), received()};
        module_ = std::make_unique<ModuleSimProcess>(o);
        // On a failed start, the simulator's standard error is printed with the failure.
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
    }
    // Logs in over the link of `serial` and opens the page by its menu button.
    void openPage(int last, bool serial, QStringList faults = {}, QString faultOn = {}) {
        startModule(last, serial, std::move(faults), std::move(faultOn));
        if (serial) {
            // Serial link: picks the serial radio and types the pseudo-terminal path that the
            // simulator printed. It then logs in, waits for the exchange to end and expects the
            // success notice before dismissing it.
            click(connectPage(), CConnect::IdSerialRadio);
            connectPage()
                .control<QComboBox>(CConnect::IdSerialPort)
                ->setEditText(module_->serialPath());
            typeLogin("admin", "secret");
            click(connectPage(), CConnect::IdConnect);
            ASSERT_TRUE(waitForExchange());
            ASSERT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConnectSucceeded)));
            dismissNotice();
        } else {
            logIn(loopbackAddress(21, last));
        }
        // Both links end the same way: the page is opened from its main-menu button and must then
        // be visible.
        click(main(), MenuId::Firmware);
        ASSERT_TRUE(page().isVisible());
    }

    QString writeImage(const QString& name, const QByteArray& content) {
        return writeTestFile(dir_, name, content);
    }
    // "Open file" with the chooser answering `files`; the notice it gave (dismissed), or empty.
    QString pick(const QStringList& files) {
        // Swaps the chooser hook for one that returns `files` without any dialog. The file-check
        // case later sets the hook back to askFirmwareFiles for the real chooser.
        page().chooseFirmwareFiles = [files](QWidget*) { return files; };
        click(page(), CFIRMWARE::IdOpenFile);
        return takeNotice();
    }
    bool menuButtonEnabled(int id) { return mainControl(id)->isEnabled(); }
    bool controlEnabled(int id) { return page().control(id)->isEnabled(); }

    // Presses "Update" and waits for the transfer's end; its notice (dismissed).
    QString update(int boundMs = 30000) {
        click(page(), CFIRMWARE::IdUpdate);
        // These are EXPECT checks, so a timeout is recorded without leaving the helper and the
        // caller still gets a notice to compare. The wait for the hub's exchange comes after the
        // page reports its transfer ended.
        EXPECT_TRUE(waitFor([this] { return !page().transferRunning(); }, boundMs));
        EXPECT_TRUE(waitForExchange());
        return takeNotice();
    }
    QByteArray receivedImage() {
        QFile file(received());
        // An absent or unreadable file gives an empty array, which never equals a non-empty image.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ModuleSimProcess> module_;
};

} // namespace

TEST_F(FirmwarePageTest, ImagesOfEverySizeArriveWholeOverTcp) {
    openPage(1, false);
    // 21120 and 21121 differ by one byte at a block split, 1 is a lone byte, and 1 << 20 (1048576
    // bytes) takes many blocks.
    for (const qsizetype size : {21120, 1, 21121, 1 << 20}) {
        SCOPED_TRACE(size);
        const QByteArray image = bytesOfSize(size, static_cast<quint32>(size) + 5);
        // Removed first, so a file left by the previous size cannot pass the comparison below.
        QFile::remove(received());
        EXPECT_EQ(pick({writeImage(QStringLiteral("WLAN_M%1.bin").arg(size), image)}),
                  QString::fromLatin1(sourceText(Text::FirmwareSelected)));
        // The selected file is loaded whole: the page's image has the file's size.
        EXPECT_EQ(page().image().size(), static_cast<std::size_t>(size));

        // Clicked directly rather than through update(), so the held controls can be checked while
        // the transfer runs.
        click(page(), CFIRMWARE::IdUpdate);
        // The menu and the file controls are held while the transfer runs; Stop is not.
        ASSERT_TRUE(page().transferRunning());
        EXPECT_TRUE(hub->firmwareBusy());
        EXPECT_FALSE(menuButtonEnabled(MenuId::Connect));
        EXPECT_FALSE(menuButtonEnabled(MenuId::Information));
        EXPECT_FALSE(controlEnabled(CFIRMWARE::IdUpdate));
        EXPECT_FALSE(controlEnabled(CFIRMWARE::IdOpenFile));
        EXPECT_TRUE(controlEnabled(CFIRMWARE::IdStop));
        // Right after Update the bar already stands at 1, not 0.
        EXPECT_EQ(page().progressBar()->GetPos(), 1);
        ASSERT_TRUE(waitFor([this] { return !page().transferRunning(); }, 30000));
        EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareCompleted)));
        EXPECT_FALSE(hub->firmwareBusy());
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        EXPECT_TRUE(menuButtonEnabled(MenuId::Firmware));
        EXPECT_TRUE(controlEnabled(CFIRMWARE::IdUpdate));
        EXPECT_FALSE(controlEnabled(CFIRMWARE::IdStop));
        // The module's bytes must equal the file byte for byte, and progress ends at 100 on both
        // the hub and the bar.
        EXPECT_EQ(receivedImage(), image);
        EXPECT_EQ(hub->firmwareProgress(), 100);
        EXPECT_EQ(page().progressBar()->GetPos(), 100);
    }
}

TEST_F(FirmwarePageTest, ImagesAroundOneSerialBlockArriveWholeOverTheCable) {
    openPage(2, true);
    // 15840 fills one serial block exactly and 15841 needs a second one.
    for (const qsizetype size : {15840, 15841}) {
        SCOPED_TRACE(size);
        const QByteArray image = bytesOfSize(size, static_cast<quint32>(size));
        QFile::remove(received());
        EXPECT_EQ(pick({writeImage(QStringLiteral("WLAN_M%1.bin").arg(size), image)}),
                  QString::fromLatin1(sourceText(Text::FirmwareSelected)));
        EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::FirmwareCompleted)));
        EXPECT_EQ(receivedImage(), image);
        EXPECT_EQ(page().progressBar()->GetPos(), 100);
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
    }
    // The port was closed: the next transfer opens it again.
    QFile::remove(received());
    // A one-byte image, sent over the cable after two earlier transfers.
    EXPECT_EQ(pick({writeImage(QStringLiteral("WLAN_Mlast.bin"), "x")}),
              QString::fromLatin1(sourceText(Text::FirmwareSelected)));
    EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::FirmwareCompleted)));
    EXPECT_EQ(receivedImage(), QByteArray("x"));
}

TEST_F(FirmwarePageTest, FileChecksRefuseWhatIsNotAFirmwareImage) {
    // Not connected yet: Update refuses before anything else.
    click(page(), CFIRMWARE::IdUpdate);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::NotConnected)));
    openPage(3, false);

    // Carries the expected name prefix but a .txt extension.
    const QString good = writeImage(QStringLiteral("WLAN_Mgood.txt"), "firmware");
    // The same prefix in lower case. The page refuses it as invalid, so the prefix is matched as
    // written.
    const QString lower = writeImage(QStringLiteral("wlan_mlower.bin"), "x");
    const QString folder = dir_.filePath(QStringLiteral("WLAN_Mfolder"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("WLAN_Mfolder")));
    const QString missing = dir_.filePath(QStringLiteral("WLAN_Mmissing.bin"));
    // Nothing in them to send.
    const QString empty = writeImage(QStringLiteral("WLAN_Mempty.bin"), QByteArray());
    const QString zero = dir_.filePath(QStringLiteral("WLAN_Mzero.bin"));
    // A symbolic link to /dev/zero, which reads as zeros without end. The page refuses it as not
    // selected.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    struct Case {
        QStringList files;
        // notice is the text the pick must give, selected whether an image is then held, and
        // shownPath what the path field must show.
        const char* notice; // nullptr: none
        bool selected;
        QString shownPath;
    };
    // The rows run in order against one page, so each pick replaces the one before. The third row
    // shows that a refused file drops the good image that the second row selected.
    const Case cases[] = {
        // The extension plays no part; several files: the last one counts.
        {{good}, sourceText(Text::FirmwareSelected), true, good},
        {{lower, good}, sourceText(Text::FirmwareSelected), true, good},
        {{good, lower}, sourceText(Text::FirmwareInvalid), false, lower},
        {{folder}, sourceText(Text::FirmwareNotSelected), false, folder},
        {{missing}, sourceText(Text::FirmwareNotSelected), false, missing},
        {{empty}, sourceText(Text::FirmwareNotSelected), false, empty},
        {{good, zero}, sourceText(Text::FirmwareNotSelected), false, zero},
        {{}, nullptr, false, QString()}, // cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(pick(c.files), c.notice ? QString::fromLatin1(c.notice) : QString());
        EXPECT_EQ(page().imageSelected(), c.selected);
        // The path field shows the last file picked, even when it is refused, in native
        // separators. The cancelled row leaves it empty.
        EXPECT_EQ(page().controlText(CFIRMWARE::IdPath), QDir::toNativeSeparators(c.shownPath));
        // After a refused or cancelled pick, Update gives the not-selected notice: no transfer
        // starts and the module writes no file.
        if (!c.selected) {
            click(page(), CFIRMWARE::IdUpdate);
            EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareNotSelected)));
            EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
            EXPECT_FALSE(page().transferRunning());
            EXPECT_FALSE(QFile::exists(received()));
        }
    }

    // The real chooser: several files may be picked from the folder it shows.
    page().chooseFirmwareFiles = &CFIRMWARE::askFirmwareFiles;
    bool dialogSeen = false;
    QTimer driver;
    // The 20 ms timer fires inside the dialog's modal loop that the click below starts. Once a
    // chooser is visible, the timer checks its accept mode, file mode and filter, then types the
    // good file and accepts.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QFileDialog* dialog = visibleFileDialog();
        if (!dialog)
            return;
        dialogSeen = true;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_TRUE(dialog->nameFilters().join(QString()).contains(QLatin1String("(*bin)")));
        EXPECT_TRUE(typeNameAndAccept(*dialog, good));
    });
    driver.start(20);
    click(page(), CFIRMWARE::IdOpenFile);
    // click returns only after the dialog has closed, so the driver can stop here.
    driver.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareSelected)));
    EXPECT_EQ(page().imagePath(), good);
}

TEST_F(FirmwarePageTest, RefusedSummaryEndsWithTheCrcErrorOverBothLinks) {
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        // restartHub builds a new hub and page, so the link and page timings are set on them
        // again.
        restartHub();
        hub->moduleLinkTimings().tcp = {400, 300, 50};
        FirmwareTimings timings;
        timings.serialSettleMs = 100;
        page().setTimings(timings);
        QFile::remove(received());
        // Octet 4 for TCP and 5 for serial keeps the two modules apart.
        openPage(serial ? 5 : 4, serial, {QStringLiteral("crc-summary")});
        pick({writeImage(QStringLiteral("WLAN_Mcrc.bin"), bytesOfSize(30000, 3))});
        // A refused summary ends as the CRC error, and the module keeps no file.
        EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::FirmwareCrcError)));
        EXPECT_FALSE(QFile::exists(received()));
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        EXPECT_FALSE(hub->firmwareBusy());
    }
}

TEST_F(FirmwarePageTest, SilentModuleEndsAsFailedWithinItsBound) {
    struct Case {
        bool serial;
        const char* silentOn;
        int boundMs;
    };
    // TCP: a few fresh connections of 300 ms each; serial: the 6-second watchdog.
    const Case cases[] = {{false, "FW_DATA", 6000}, {true, "START", 6000 + 4000}};
    // The rows take octets 6 and 7.
    int last = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silentOn);
        restartHub();
        hub->moduleLinkTimings().tcp = {400, 300, 50};
        hub->moduleLinkTimings().serial = {600, 100};
        FirmwareTimings timings;
        timings.serialSettleMs = 100;
        page().setTimings(timings);
        // The module goes silent on FW_DATA over TCP and on START over serial.
        openPage(last++, c.serial, {QStringLiteral("silence")}, QString::fromLatin1(c.silentOn));
        pick({writeImage(QStringLiteral("WLAN_Msilent.bin"), bytesOfSize(50000, 4))});
        QElapsedTimer clock;
        clock.start();
        // The helper waits up to 20000 ms, longer than either row's bound, so the elapsed-time
        // check decides the case.
        EXPECT_EQ(update(20000), QString::fromLatin1(sourceText(Text::FirmwareFailed)));
        EXPECT_LT(clock.elapsed(), c.boundMs);
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        EXPECT_FALSE(hub->firmwareBusy());
    }
}

TEST_F(FirmwarePageTest, StopEndsTheTransferBetweenBlocks) {
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        restartHub();
        hub->moduleLinkTimings().tcp = {400, 1500, 50};
        FirmwareTimings timings;
        timings.serialSettleMs = 100;
        page().setTimings(timings);
        QFile::remove(received());
        // With the slow fault on FW_DATA, the 1 MiB image is still being sent when the bar reaches
        // 3.
        openPage(serial ? 9 : 8, serial, {QStringLiteral("slow=150")}, QStringLiteral("FW_DATA"));
        pick({writeImage(QStringLiteral("WLAN_Mstop.bin"), bytesOfSize(1 << 20, 6))});
        click(page(), CFIRMWARE::IdUpdate);
        // Some blocks are taken before the stop, and the bar shows them.
        ASSERT_TRUE(waitFor([this] { return page().progressBar()->GetPos() >= 3; }, 20000));
        click(page(), CFIRMWARE::IdStop);
        // The first Stop gives no notice and only asks the transfer to end. A second Stop while it
        // ends gives the already-stopping notice.
        EXPECT_FALSE(notice().isVisible());
        click(page(), CFIRMWARE::IdStop);
        EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareAlreadyStopping)));
        ASSERT_TRUE(waitFor([this] { return !page().transferRunning(); }, 20000));
        EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareStopped)));
        // A stopped transfer ends below 100, and the module writes no partial image.
        EXPECT_LT(hub->firmwareProgress(), 100);
        EXPECT_FALSE(QFile::exists(received()));
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        EXPECT_FALSE(controlEnabled(CFIRMWARE::IdStop));
    }
}

TEST_F(FirmwarePageTest, ClosingDuringTheTransferEndsItAndLeavesNoDescriptor) {
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        restartHub();
        // Counted after restartHub and before the module starts, so every descriptor opened for
        // the hub, the link and the process must be gone at the end.
        const int descriptors = openDescriptors();
        FirmwareTimings timings;
        timings.serialSettleMs = 100;
        page().setTimings(timings);
        openPage(serial ? 11 : 10, serial, {QStringLiteral("slow=300")}, QStringLiteral("FW_DATA"));
        pick({writeImage(QStringLiteral("WLAN_Mclose.bin"), bytesOfSize(1 << 20, 7))});
        click(page(), CFIRMWARE::IdUpdate);
        ASSERT_TRUE(waitFor([this] { return page().progressBar()->GetPos() >= 3; }, 20000));
        ASSERT_TRUE(page().transferRunning());
        QElapsedTimer clock;
        clock.start();
        // Destroying the hub stands for closing the program mid-transfer. It must return within
        // 2000 ms and leave no override cursor behind.
        hub.reset();
        // Aborted at once, not left to finish the image or to wait for a reply.
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Stopping the simulator closes the process pipes that this process holds, so the count
        // can match.
        module_.reset();
        EXPECT_EQ(openDescriptors(), descriptors);
    }
}

TEST_F(FirmwarePageTest, TheCloseQuestionStaysAQuestionWhenTheTransferEndsMeanwhile) {
    const QString question = QString::fromLatin1(sourceText(Text::ClosesCorvane));
    for (const bool endProgram : {false, true}) {
        SCOPED_TRACE(endProgram);
        restartHub();
        // programEnds counts requests to end the program and starts from zero in each row.
        programEnds = 0;
        hub->moduleLinkTimings().tcp = {400, 1500, 50};
        openPage(endProgram ? 13 : 12, false, {QStringLiteral("slow=300")},
                 QStringLiteral("FW_DATA"));
        // Three blocks of 21120 bytes with the slow fault, so the transfer is still running when
        // the close box is pressed.
        pick({writeImage(QStringLiteral("WLAN_Mask.bin"), bytesOfSize(3 * 21120, 12))});
        click(page(), CFIRMWARE::IdUpdate);
        ASSERT_TRUE(page().transferRunning());
        pressCloseBox(main());
        ASSERT_TRUE(notice().isVisible());
        ASSERT_EQ(notice().text(), question);

        // The transfer ends under the open question.
        ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 20000));
        // Lets queued events run, so a completion notice that could replace the question has had
        // its chance.
        QTest::qWait(50);
        EXPECT_TRUE(notice().isQuestionForm());
        EXPECT_EQ(notice().text(), question);
        EXPECT_TRUE(notice().control(CMsgBox::kCancelId)->isVisible());

        if (endProgram) {
            // OK ends the program once, and the completion notice must not appear afterwards.
            click(notice(), CMsgBox::kOkId);
            EXPECT_EQ(programEnds, 1);
            QTest::qWait(50);
            EXPECT_EQ(notice().text(), question) << "no notice after the answer to end";
        } else {
            // "Cancel" answers the question; then the end of the work is shown on its own.
            click(notice(), CMsgBox::kCancelId);
            ASSERT_TRUE(notice().isVisible());
            EXPECT_FALSE(notice().isQuestionForm());
            EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FirmwareCompleted)));
            EXPECT_EQ(programEnds, 0);
            EXPECT_TRUE(main().isEnabled());
            EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        }
    }
}

TEST_F(FirmwarePageTest, ModuleOutOfReachEndsBeforeAnyBlock) {
    struct Case {
        bool serial;
        QString notice;
    };
    // A path in the test folder that is never created.
    const QString missingPort = dir_.filePath(QStringLiteral("no-such-port"));
    const Case cases[] = {{false, QString::fromLatin1(sourceText(Text::NotConnected))},
                          // The port's own reason follows the notice.
                          {true, QString::fromLatin1(sourceText(Text::PortOpenFailed)) + "\n" +
                                     missingPort +
                                     " does not exist. Check the cable and the port name."}};
    // The image is picked before any login. Only Update needs the link.
    pick({writeImage(QStringLiteral("WLAN_Mreach.bin"), bytesOfSize(100, 8))});
    // As after a login to a module that has gone since.
    hub->setConnected(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        if (c.serial) {
            click(connectPage(), CConnect::IdSerialRadio);
            connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(missingPort);
        } else {
            click(connectPage(), CConnect::IdWlanRadio);
            hub->setModuleAddress(loopbackAddress(21, 200)); // nobody listens there
        }
        // Counted just before Update, so a failed open or connect must leave no descriptor behind.
        const int descriptors = openDescriptors();
        EXPECT_EQ(update(), c.notice);
        EXPECT_TRUE(menuButtonEnabled(MenuId::Connect));
        EXPECT_TRUE(controlEnabled(CFIRMWARE::IdUpdate));
        EXPECT_FALSE(hub->firmwareBusy());
        EXPECT_EQ(openDescriptors(), descriptors);
    }
}
