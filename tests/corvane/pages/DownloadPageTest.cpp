// The Download Certificate page against module-sim: reached by the main window's hidden
// "Download" button without a login, the target chosen with the save chooser, the bundle saved
// only when it came whole, and every failure reported as one with an earlier file untouched.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/CDownloadCertificate.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace {

// Every module in this file listens on 127.0.22.x, so each test and each case picks its own last
// octet to keep one module from answering for another.
constexpr int kSubnet = 22;

class DownloadPageTest : public SearchFixture {
protected:
    void SetUp() override {
        SearchFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // These link timings are set before any page opens, so every exchange here uses them
        // unless a test overrides them, as the closing test does.
        hub->moduleLinkTimings().tcp = {400, 300, 50};
    }
    // The fixture's own teardown runs first and the module process is stopped after it; reset()
    // does nothing when a test never started a module.
    void TearDown() override {
        SearchFixture::TearDown();
        module_.reset();
    }

    CDownloadCertificate& page() {
        return *qobject_cast<CDownloadCertificate*>(
            registeredWindow(WindowRole::DownloadCertificatePage));
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Opening WriteOnly truncates, so a second call with the same name replaces the content; the
    // full path is returned even if the open failed, and EXPECT lets the test go on.
    QString write(const QString& name, const QByteArray& content) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    // A file that cannot be opened reads as an empty array, so a missing target compares unequal
    // to any non-empty expected content.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // module-sim serving `bundle` on 127.0.22.<last>; the hub aims at it without a login.
    void startModule(int last, const QByteArray& bundle, QStringList faults = {}) {
        ModuleSimProcess::Options o;
        o.address = QStringLiteral("127.0.%1.%2").arg(kSubnet).arg(last);
        o.faults = std::move(faults);
        // The faults apply only to the DL_CERT request, and only when a test gives some.
        if (!o.faults.isEmpty())
            o.faultOn = QStringLiteral("DL_CERT");
        // The bundle is always written to bundle.bin, so each start replaces the bundle of the
        // previous module.
        o.extra = {QStringLiteral("--cert-bundle"), write(QStringLiteral("bundle.bin"), bundle)};
        module_ = std::make_unique<ModuleSimProcess>(o);
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
        // Only the address is set; no login happens, which is what the page must work without.
        hub->setModuleAddress(loopbackAddress(kSubnet, last));
    }
    // The hidden "Download" button is the way in; it asks for no login.
    void openPage() {
        mainControl(MenuId::Download)->click();
        ASSERT_TRUE(page().isVisible());
    }
    void target(const QString& file) {
        // The real chooser is replaced by one that ignores its parent and returns `file`, so an
        // empty string stands for a cancelled dialog.
        page().chooseTargetFile = [file](QWidget*) { return file; };
        click(page(), CDownloadCertificate::IdSaveAs);
    }
    // Returns the notice text, or an empty string when no notice appeared, so a missing notice
    // fails the caller's comparison; the text is read before confirming, and the page must be
    // enabled again only after the confirm.
    QString download() {
        click(page(), CDownloadCertificate::IdDownload);
        EXPECT_FALSE(page().isEnabled());
        EXPECT_TRUE(waitForExchange());
        if (!notice().isVisible())
            return {};
        const QString text = notice().text();
        click(notice(), CMsgBox::kConfirmId);
        EXPECT_TRUE(page().isEnabled());
        return text;
    }

    QTemporaryDir dir_;
    std::unique_ptr<ModuleSimProcess> module_;
};

} // namespace

TEST_F(DownloadPageTest, BundleIsSavedWhereTheUserChose) {
    const QByteArray bundle = bytesOfSize(2085, 1);
    startModule(1, bundle);
    ASSERT_FALSE(hub->connected());
    openPage();
    // Before any choice, the target is server.p12 in the current directory, and the path control
    // shows it with native separators.
    EXPECT_EQ(page().targetPath(), QDir::current().filePath(QStringLiteral("server.p12")));
    EXPECT_EQ(page().controlText(CDownloadCertificate::IdPath),
              QDir::toNativeSeparators(page().targetPath()));

    // The extension is added once: a name that has it keeps it as it is.
    target(path(QStringLiteral("module")));
    // "module" has no extension, so it becomes "module.p12".
    EXPECT_EQ(page().targetPath(), path(QStringLiteral("module.p12")));
    target(path(QStringLiteral("server.p12")));
    EXPECT_EQ(page().targetPath(), path(QStringLiteral("server.p12")));
    target(QString()); // cancelled: the target stays
    EXPECT_EQ(page().targetPath(), path(QStringLiteral("server.p12")));

    EXPECT_EQ(download(), QString::fromLatin1(sourceText(Text::DownloadFinished)));
    EXPECT_EQ(read(page().targetPath()), bundle);
    EXPECT_EQ(page().progressBar()->GetPos(), 100);
    // The saved bundle must not be readable by group or others.
    EXPECT_EQ(QFile(page().targetPath()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    // Again over the file it wrote, through the real save chooser.
    page().chooseTargetFile = &CDownloadCertificate::askTargetFile;
    bool dialogSeen = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QFileDialog* dialog = visibleFileDialog();
        if (!dialog)
            return;
        dialogSeen = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(sourceText(Text::SaveFileTitle)));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(typeNameAndAccept(*dialog, path(QStringLiteral("again"))));
    });
    driver.start(20);
    click(page(), CDownloadCertificate::IdSaveAs);
    driver.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(page().targetPath(), path(QStringLiteral("again.p12")));
    EXPECT_EQ(download(), QString::fromLatin1(sourceText(Text::DownloadFinished)));
    EXPECT_EQ(read(path(QStringLiteral("again.p12"))), bundle);
}

TEST_F(DownloadPageTest, FailuresLeaveAnEarlierFileUntouchedAndSaySo) {
    const QByteArray earlier("the bundle saved last week");
    struct Case {
        const char* what;
        QStringList faults;
        bool moduleUp;
        const char* notice;
    };
    const Case cases[] = {
        {"bad checksum", {QStringLiteral("bad-checksum")}, true, sourceText(Text::DownloadFailed)},
        {"more than the buffer",
         {QStringLiteral("oversize-bundle")},
         true,
         sourceText(Text::DownloadFailed)},
        {"silent", {QStringLiteral("silence")}, true, sourceText(Text::DownloadFailed)},
        {"nobody listening", {}, false, sourceText(Text::DownloadCannotOpenSocket)},
    };
    // Octet 1 belongs to the first test; the three cases with a module take 2, 3 and 4, the
    // unlistened case uses 200, and the unwritable target takes the next free one, 5.
    int last = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's module is stopped first, so the "nobody listening" case truly has
        // nothing behind it.
        module_.reset();
        if (c.moduleUp)
            startModule(last++, bytesOfSize(2085, 2), c.faults);
        else
            hub->setModuleAddress(loopbackAddress(kSubnet, 200));
        openPage();
        // The earlier file is rewritten each case, so a case sees its own result, not the previous
        // case's.
        const QString file = write(QStringLiteral("kept.p12"), earlier);
        target(file);
        // Descriptors and directory entries are snapshotted before the download, so a leaked
        // socket, file handle or leftover temporary shows as a difference afterwards.
        const int descriptors = openDescriptors();
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(download(), QString::fromLatin1(c.notice));
        EXPECT_EQ(read(file), earlier);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files)
            << "no temporary file is left beside the target";
        EXPECT_EQ(openDescriptors(), descriptors);
    }

    // A target that cannot be written.
    startModule(last, bytesOfSize(100, 3));
    target(QStringLiteral("/nonexistent-folder/server"));
    EXPECT_EQ(download(), QString::fromLatin1(sourceText(Text::CannotOpenFileToSave)));
}

TEST_F(DownloadPageTest, ClosingDuringTheDownloadLeavesTheTargetAndNoDescriptor) {
    // Counted before the module starts, so the module's own descriptors must be gone by the end
    // too.
    const int descriptors = openDescriptors();
    startModule(9, bytesOfSize(2085, 4), {QStringLiteral("slow=3000")});
    // The timings are widened so the hub is still waiting for the slow answer when it is
    // destroyed.
    hub->moduleLinkTimings().tcp = {400, 5000, 50};
    openPage();
    const QString file = write(QStringLiteral("kept.p12"), "earlier");
    target(file);
    click(page(), CDownloadCertificate::IdDownload);
    ASSERT_TRUE(hub->exchangeRunning());
    // The short pause lets the worker reach its wait for the answer before the hub goes.
    QThread::msleep(200);
    QElapsedTimer clock;
    clock.start();
    // Destroying the hub must end the running exchange within 2 s, with the earlier file unchanged
    // and no descriptor left.
    hub.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    module_.reset();
    EXPECT_EQ(read(file), QByteArray("earlier"));
    EXPECT_EQ(openDescriptors(), descriptors);
}
