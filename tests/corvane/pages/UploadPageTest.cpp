// The Upload Certificate page against module-sim: the file checks with every refusal notice, the
// real file chooser, each certificate kind over TCP and over the pseudo-terminal, the module's
// refusals and silence, and the program closed while a chunk waits for its answer.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/CUpload.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/CTabCtrlEx.h"
#include "corvane/texts/Texts.h"
#include "tests/support/AccessibleTree.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace {

// A PEM file of exactly `size` bytes (at least 60).
QByteArray pem(int size, const char* label = "CERTIFICATE") {
    const QByteArray begin = QByteArray("-----BEGIN ") + label + "-----\n";
    const QByteArray end = QByteArray("\n-----END ") + label + "-----\n";
    QByteArray body;
    // Each pass appends exactly one byte, so the loop stops with the body at exactly the size left
    // over after the two marker lines.
    for (int i = 0; body.size() < size - begin.size() - end.size(); ++i)
        body += (i % 65 == 64)
                    ? '\n'
                    : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[i % 64];
    // The total is begin + body + end, which is `size` whenever `size` leaves room for both marker
    // lines.
    return begin + body + end;
}

// Runs the Upload Certificate page against a module-sim process on 127.0.8.x. Uploaded files are
// written into `dir_`, so each test can compare them byte for byte with what it chose.
class UploadPageTest : public SearchFixture {
protected:
    void SetUp() override {
        SearchFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // The refusal test sets these same timings again after restartHub, so they hold for the
        // new hub as well.
        hub->moduleLinkTimings().tcp = {400, 300, 50};
        page().setTimings({5, 2000, 2000});
    }
    void TearDown() override {
        SearchFixture::TearDown();
        // The module process is stopped only after the base fixture's teardown has run.
        module_.reset();
    }

    CUpload& page() {
        // This assumes the window registered for this role is a CUpload; the result is
        // dereferenced without a check.
        return *qobject_cast<CUpload*>(registeredWindow(WindowRole::UploadCertificatePage));
    }

    QString writeFile(const QString& name, const QByteArray& content) {
        return writeTestFile(dir_, name, content);
    }
    // Chooses `path` through the page's "Open file" and returns the notice (dismissed).
    QString choose(const QString& path) {
        // Replaces the page's chooser with a lambda that returns `path`, so no dialog opens. An
        // empty path plays the part of a cancelled choice.
        page().chooseCertificateFile = [path](QWidget*) { return path; };
        click(page(), CUpload::IdOpenFile);
        // An empty result means no notice appeared, which is what a cancelled choice gives.
        if (!notice().isVisible())
            return {};
        const QString text = notice().text();
        dismissNotice();
        return text;
    }
    void chooseKind(int tab) { page().tabs()->setCurrentIndex(tab); }
    // Presses Update and returns the notice it ends with (dismissed).
    QString update() {
        click(page(), CUpload::IdUpdate);
        // The exchange runs off the UI thread, so this waits up to 30 s for it to end. A timeout
        // or a missing notice comes back as "(no notice)", which then shows up in the failing
        // comparison.
        if (!waitForExchange(30000) || !notice().isVisible())
            return QStringLiteral("(no notice)");
        const QString text = notice().text();
        dismissNotice();
        return text;
    }
    ModuleSimProcess& startModule(int last, bool serial = false, QStringList faults = {}) {
        ModuleSimProcess::Options options;
        options.address = QStringLiteral("127.0.8.%1").arg(last);
        options.serial = serial;
        options.faults = std::move(faults);
        // module-sim writes each received certificate into the test's temporary directory, where
        // uploaded() reads it back.
        options.extra = {"--cert-out", dir_.path()};
        // Assigning a new module ends the one held before.
        module_ = std::make_unique<ModuleSimProcess>(options);
        return *module_;
    }
    // Logs in over TCP and opens the page by its menu button.
    void openPage(int last, QStringList faults = {}) {
        ASSERT_TRUE(startModule(last, false, std::move(faults)).ready())
            << module_->errors().toStdString();
        logIn(loopbackAddress(8, last));
        click(main(), MenuId::Certificate);
        ASSERT_TRUE(page().isVisible());
        // Opening a page disables its own menu button.
        EXPECT_FALSE(mainControl(MenuId::Certificate)->isEnabled()) << "the current page's button";
    }
    QByteArray uploaded(const char* name) {
        QFile file(dir_.filePath(name));
        // Gives an empty array when the file was never written, so a missing upload fails the
        // comparison with the chosen content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ModuleSimProcess> module_;
};

// Indexed by tab: CA, Client Key, Client PEM, in the order of the tab texts checked below.
constexpr const char* kOutNames[] = {"ca.pem", "client-key.pem", "client.pem"};

} // namespace

TEST_F(UploadPageTest, PickedFilesAreCheckedWithTheirNotices) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* notice;
        bool selected;
    };
    // 3071 bytes is accepted and 3072 refused, which pins the size limit at that boundary. The
    // "no-space" case drops the first 11 bytes, "-----BEGIN ", so the marker runs straight into
    // the label. "late-begin" puts one space before the marker.
    const Case cases[] = {
        {"largest.pem", pem(3071), sourceText(Text::CertificateSelected), true},
        {"too-large.pem", pem(3072), sourceText(Text::CertificateTooLarge), false},
        {"huge.pem", pem(200000), sourceText(Text::CertificateTooLarge), false},
        {"no-space.pem", "-----BEGIN" + pem(600).mid(11), sourceText(Text::CertificateInvalid),
         false},
        {"no-end.pem", pem(600).replace("-----END", "-----FIN"),
         sourceText(Text::CertificateInvalid), false},
        {"late-begin.pem", " " + pem(600), sourceText(Text::CertificateInvalid), false},
        {"empty.pem", QByteArray(), sourceText(Text::CertificateInvalid), false},
        {"small.pem", pem(120), sourceText(Text::CertificateSelected), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(c.name, c.content);
        EXPECT_EQ(choose(path), QString::fromLatin1(c.notice));
        EXPECT_EQ(page().certificateSelected(), c.selected);
        // The path field shows the chosen path even when the file is refused.
        EXPECT_EQ(page().controlText(CUpload::IdPath), path);
    }
    // A file that cannot be read at all, and a choice that is cancelled.
    EXPECT_EQ(choose(dir_.filePath("missing.pem")),
              QString::fromLatin1(sourceText(Text::CertificateUnreadable)));
    EXPECT_FALSE(page().certificateSelected());
    EXPECT_EQ(choose(writeFile("ok.pem", pem(300))),
              QString::fromLatin1(sourceText(Text::CertificateSelected)));
    // A cancelled choice shows no notice, clears the selection and empties the path field, even
    // after a valid file was chosen.
    EXPECT_EQ(choose(QString()), QString()) << "a cancelled choice says nothing";
    EXPECT_FALSE(page().certificateSelected());
    EXPECT_EQ(page().controlText(CUpload::IdPath), "");

    // Update refuses before anything is sent: first without a connection, then without a file.
    click(page(), CUpload::IdUpdate);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::NotConnected)));
    dismissNotice();
    // Connected is only marked, with no module behind it, so that the second check, for a chosen
    // file, can be reached.
    hub->setConnected(true);
    click(page(), CUpload::IdUpdate);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::CertificateNotSelected)));
    dismissNotice();
    // Neither refusal starts an exchange.
    EXPECT_FALSE(hub->exchangeRunning());
}

TEST_F(UploadPageTest, TheRealChooserPicksTheLastOfSeveralFiles) {
    const QString first = writeFile("first.pem", pem(700));
    const QString second = writeFile("second.pem", pem(800));
    QStringList filters;
    QStringList picked;
    int ticks = 0;
    QTimer driver;
    // The click below returns only once the file dialog is closed. This timer, polling every 20
    // ms, is what finds the dialog, fills it in and closes it.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QFileDialog* d = visibleFileDialog();
        if (!d)
            return;
        filters = d->nameFilters();
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
        // The two names typed below are relative, so the dialog first has to be showing the test's
        // directory.
        if (d->directory().absolutePath() != QDir(dir_.path()).absolutePath())
            d->setDirectory(dir_.path());
        // Typed into the name field, as a user names several files.
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("\"first.pem\" \"second.pem\""));
        picked = d->selectedFiles();
        // At 20 ms a tick, 200 ticks is about four seconds before the dialog is rejected.
        if (++ticks > 200)
            static_cast<QDialog*>(d)->done(QDialog::Rejected); // never hang the suite
        else if (picked == QStringList{first, second})
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    driver.start(20);
    click(page(), CUpload::IdOpenFile);
    driver.stop();
    EXPECT_EQ(filters, QStringList{"Original Certificate Format (*)"});
    EXPECT_EQ(picked, (QStringList{first, second}));
    ASSERT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::CertificateSelected)));
    dismissNotice();
    // Of several files picked, the page keeps the last one, here the 800-byte second.pem.
    EXPECT_EQ(page().certificatePath(), second);
    EXPECT_EQ(page().certificateSize(), 800u);
}

TEST_F(UploadPageTest, EveryKindGoesUpOverTcp) {
    openPage(50);
    EXPECT_EQ(page().tabs()->count(), 3);
    EXPECT_EQ(page().tabs()->tabText(0), "CA");
    EXPECT_EQ(page().tabs()->tabText(1), "Client Key");
    EXPECT_EQ(page().tabs()->tabText(2), "Client PEM");
    EXPECT_EQ(page().kind(), CertificateKind::Ca);
    // 1300 bytes: 500 + 500 under the kind's tag, 300 under CERTEND; 401: 200 + 200 + 1.
    const int sizes[] = {1300, 401, 3071};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const QByteArray content = pem(sizes[tab], tab == 1 ? "PRIVATE KEY" : "CERTIFICATE");
        chooseKind(tab);
        // Tab 0 is Ca, so the kind is tab + 1: CertificateKind counts from 1.
        EXPECT_EQ(page().kind(), static_cast<CertificateKind>(tab + 1));
        EXPECT_EQ(choose(writeFile(QStringLiteral("kind%1.pem").arg(tab), content)),
                  QString::fromLatin1(sourceText(Text::CertificateSelected)));
        // Counting descriptors before and after shows that the upload closes its connection.
        const int descriptors = openDescriptors();
        EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::UploadCompleted)));
        EXPECT_EQ(openDescriptors(), descriptors) << "the upload left its connection open";
        EXPECT_EQ(uploaded(kOutNames[tab]), content);
        EXPECT_EQ(page().progressBar()->GetPos(), 100);
        EXPECT_TRUE(page().control(CUpload::IdUpdate)->isEnabled());
        EXPECT_TRUE(page().certificateSelected()) << "the file stays chosen for another Update";
    }

    // Another tab clears the path and the progress but keeps the file: it goes up as that kind.
    QFile::remove(dir_.filePath("ca.pem"));
    chooseKind(0);
    EXPECT_EQ(page().controlText(CUpload::IdPath), "");
    EXPECT_EQ(page().progressBar()->GetPos(), 0);
    EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::UploadCompleted)));
    // The file still chosen is the 3071-byte one from the last tab, now sent as a CA.
    EXPECT_EQ(uploaded("ca.pem").size(), 3071);
}

TEST_F(UploadPageTest, EveryKindGoesUpOverTheSerialCableAlsoAt500Bytes) {
    // With serial set, module-sim offers a pseudo-terminal, and its path is typed in as the port.
    ModuleSimProcess& sim = startModule(51, true);
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    ASSERT_FALSE(sim.serialPath().isEmpty());
    click(connectPage(), CConnect::IdSerialRadio);
    connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(sim.serialPath());
    typeLogin("admin", "secret");
    click(connectPage(), CConnect::IdConnect);
    ASSERT_TRUE(waitForExchange(20000));
    ASSERT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConnectSucceeded)));
    dismissNotice();
    click(main(), MenuId::Certificate);
    ASSERT_TRUE(page().isVisible());

    // 500 bytes fit one chunk: the start code still goes first and tells the kind.
    const int sizes[] = {500, 1000, 401};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const QByteArray content = pem(sizes[tab]);
        chooseKind(tab);
        EXPECT_EQ(choose(writeFile(QStringLiteral("serial%1.pem").arg(tab), content)),
                  QString::fromLatin1(sourceText(Text::CertificateSelected)));
        EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::UploadCompleted)));
        EXPECT_EQ(uploaded(kOutNames[tab]), content);
        EXPECT_EQ(page().progressBar()->GetPos(), 100);
    }
}

TEST_F(UploadPageTest, RefusalsAndSilenceEndAsAFailedUpload) {
    struct Case {
        QStringList faults;
    };
    // Four refusals of a chunk in a row exceed its three tries; a silent module gives no reply.
    const Case cases[] = {{{"refuse-block=4"}}, {{"silence"}}};
    int last = 52;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults.join(' ').toStdString());
        // From the second case on, the hub is restarted and the previous module stopped before the
        // next one starts.
        if (last > 52) {
            restartHub();
            hub->moduleLinkTimings().tcp = {400, 300, 50};
            page().setTimings({5, 2000, 2000});
            module_.reset();
        }
        // The login must work: the faults apply to the certificate's chunks only.
        ModuleSimProcess::Options options;
        options.address = QStringLiteral("127.0.8.%1").arg(last);
        options.faults = c.faults;
        options.faultOn = QStringLiteral("CA_CERT");
        module_ = std::make_unique<ModuleSimProcess>(options);
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
        logIn(loopbackAddress(8, last++));
        click(main(), MenuId::Certificate);
        EXPECT_EQ(choose(writeFile("refused.pem", pem(1300))),
                  QString::fromLatin1(sourceText(Text::CertificateSelected)));
        EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::UploadFailed)));
        // A failed upload leaves the progress short of 100 but keeps the file chosen and Open file
        // usable, so another try is possible.
        EXPECT_LT(page().progressBar()->GetPos(), 100);
        EXPECT_TRUE(page().certificateSelected());
        EXPECT_TRUE(page().control(CUpload::IdOpenFile)->isEnabled());
    }
    // No module at all: the connection fails.
    module_.reset();
    EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::NotConnected)));
    // A serial port that is not there: the notice says why.
    click(connectPage(), CConnect::IdSerialRadio);
    const QString missingPort = dir_.filePath(QStringLiteral("no-such-port"));
    connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(missingPort);
    EXPECT_EQ(update(), QString::fromLatin1(sourceText(Text::NotConnected)) + "\n" + missingPort +
                            " does not exist. Check the cable and the port name.");
}

TEST_F(UploadPageTest, ClosingTheProgramMidUploadEndsItAtOnce) {
    // Every answer comes five seconds late.
    ModuleSimProcess::Options options;
    options.address = QStringLiteral("127.0.8.55");
    options.faults = {"slow=5000"};
    options.faultOn = QStringLiteral("CA_CERT");
    module_ = std::make_unique<ModuleSimProcess>(options);
    ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
    logIn(loopbackAddress(8, 55));
    // Set only after logIn, so the login itself ran with the fixture's timings.
    hub->moduleLinkTimings().tcp = {400, 10000, 50};
    click(main(), MenuId::Certificate);
    EXPECT_EQ(choose(writeFile("slow.pem", pem(1300))),
              QString::fromLatin1(sourceText(Text::CertificateSelected)));
    click(page(), CUpload::IdUpdate);
    ASSERT_TRUE(hub->exchangeRunning());
    EXPECT_FALSE(page().control(CUpload::IdUpdate)->isEnabled());
    EXPECT_FALSE(page().control(CUpload::IdOpenFile)->isEnabled());
    // Gives the upload time to send its first chunk and start waiting for the delayed answer.
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    // Destroying the hub has to end the running exchange within 3 s, well before the module's 5 s
    // answer.
    hub.reset();
    EXPECT_LT(clock.elapsed(), 3000) << "closing must not wait for the module's answer";
}

TEST_F(UploadPageTest, EveryControlOfBothPagesHasAnAccessibleName) {
    for (QWidget* page : {registeredWindow(WindowRole::UploadCertificatePage),
                          registeredWindow(WindowRole::AgingTestPage)}) {
        ASSERT_NE(page, nullptr);
        int controls = 0;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // Children with no control id of their own are skipped; every widget with one needs an
            // accessible name.
            if (dlg::controlId(w) <= 0)
                continue;
            ++controls;
            EXPECT_FALSE(testsupport::nameOf(w).isEmpty()) << "control " << dlg::controlId(w);
        }
        // Guards against an empty walk passing vacuously: each page must have at least five named
        // controls.
        EXPECT_GE(controls, 5);
    }
    EXPECT_EQ(testsupport::nameOf(page().control(CUpload::IdPath)), "Certificate file");
}
