// The NV image manager and the NV progress dialog, clicked offscreen against printer-sim over
// TCP and a pseudo-terminal.
#include "BmpWriter.h"
#include "ModalDriver.h"
#include "SettingsSandbox.h"
#include "SimHarness.h"
#include "halvery/commands/BmpRaster.h"
#include "halvery/dialogs/CAddressCodeDlg.h"
#include "halvery/dialogs/CNvImageDlg.h"
#include "halvery/dialogs/CNvProgressDlg.h"
#include "halvery/dialogs/NvImageList.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/DeniedDevice.h"
#include "tests/support/PickFromList.h"
#include "tests/support/SyntheticPhoto.h"
#include "tests/support/WaitFor.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace testsupport {
// Test names and messages show the link by name.
void PrintTo(Link link, std::ostream* os) {
    *os << linkName(link);
}
} // namespace testsupport

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::ModalDriver;
using testsupport::SimHarness;

namespace {

// Dark bands with a light gap and a frame, so that thinning and scaling both show.
QByteArray bandedPicture(int width, int height, int bits) {
    // Builds the BMP bytes from a layout of width, height and bit depth, whose pixel callback
    // answers for each coordinate; the callback is only ever handed a palette index or an RGB
    // value.
    test::BmpLayout shape;
    shape.width = width;
    shape.height = height;
    shape.bits = bits;
    // A pixel is dark on the one-pixel frame, or where (x / 16) % 3 is not 2. That gives 32 dark
    // columns followed by 16 light ones: x = 20 gives 1 and is dark, x = 40 gives 2 and is light,
    // x = 48 gives 0 and is dark again.
    auto dark = [=](int x, int y) {
        return x == 0 || y == 0 || x == width - 1 || y == height - 1 || (x / 16) % 3 != 2;
    };
    // At 8 bits or fewer, pixels are palette indexes, 0 white and 1 near black, so the 1-, 4- and
    // 8-bit pictures in the tests share one palette. Above 8 bits the callback returns the colour
    // itself.
    if (bits <= 8) {
        shape.palette = {qRgb(255, 255, 255), qRgb(20, 20, 20)};
        shape.pixel = [=](int x, int y) { return dark(x, y) ? 1u : 0u; };
    } else {
        shape.pixel = [=](int x, int y) {
            return dark(x, y) ? qRgb(30, 30, 30) : qRgb(240, 250, 255);
        };
    }
    return test::writeBmp(shape);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    // Writes the bytes into the temporary folder under the given name and returns the full path. A
    // failed open is recorded as a test failure, but the path is returned all the same.
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Sockets and terminals this process holds. Qt opens files of its own when a window first
// shows (fonts and the like), so only the kinds a port uses are counted.
std::size_t openLinkDescriptors() {
    // Looks at every open descriptor's link target. A read error leaves the target empty, so that
    // entry is simply not counted.
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // rfind(prefix, 0) == 0 is a starts-with test. Sockets and pseudo-terminal slaves are
        // matched by prefix, the multiplexer only by its exact name.
        if (target.rfind("socket:", 0) == 0 || target.rfind("/dev/pts", 0) == 0 ||
            target == "/dev/ptmx")
            ++count;
    }
    return count;
}

int darkPixels(const QImage& image) {
    int count = 0;
    // Converting to 8-bit grey first lets pictures of any format be compared alike; a grey value
    // below 128 counts as dark.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            count += grey.constScanLine(y)[x] < 128 ? 1 : 0;
    return count;
}

Raster expectedRaster(const QString& path, int maxWidth, int brightness) {
    // Runs the library's own loader and converter on the file, with the same width limit and
    // brightness, to give the raster the dialogs should have sent.
    return convertToRaster(loadBmp(path).image, maxWidth, brightness);
}

QPushButton* button(const QWidget& dialog, int id) {
    // Finds the control with that id through dlg::findControl. The result is null when no control
    // has the id or when it is not a push button.
    return qobject_cast<QPushButton*>(dlg::findControl(&dialog, id));
}

void clickRow(QTableWidget* table, int row) {
    // Clicks the centre of column 1 of the row, the file-name column, on the viewport. The table
    // then changes its selection as it would for a real mouse click.
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void clickKey(QListWidget* list, int row) {
    // Same as clickRow, for an item of the key-code list.
    const QRect cell = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void pageUp(QSlider* slider, int times) {
    // Each PageUp moves the slider by its page step. The tests read 10 per step: six presses reach
    // 60.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
}

// Runs once for each link, TCP and pseudo-terminal. Every test gets a settings sandbox of its own
// and a fresh temporary folder, and fails at once if the folder could not be made.
class NvDialogs : public ::testing::TestWithParam<Link> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Identifies the printer and reads its key codes the way the main dialog's button does.
    void identify(SimHarness& sim, PrinterContext& context, NvImageStore& store) {
        // The simulator must be up before the context is connected. The store needs the context
        // before the progress dialog runs. The modal ReadKeyCodes run must end Accepted; otherwise
        // its error text is printed with the failure.
        ASSERT_TRUE(sim.started()) << sim.error();
        sim.connect(context, 0.1);
        store.context = &context;
        CNvProgressDlg progress(store, NvOperation::ReadKeyCodes);
        ASSERT_EQ(progress.exec(), QDialog::Accepted) << progress.errorText().toStdString();
    }

    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
};

TEST_P(NvDialogs, managerAddsPreviewsDownloadsPrintsDeletesAndSaves) {
    // A 700-dot, 24-bit picture, wider than the printer takes, and a 200-dot, 8-bit one.
    const QString a = writeFile(dir, QStringLiteral("wide.bmp"), bandedPicture(700, 120, 24));
    const QString b = writeFile(dir, QStringLiteral("small.bmp"), bandedPicture(200, 90, 8));
    // A K600 printer without faults, reached over the link under test. Each test in this file uses
    // its own loopback address.
    SimHarness sim(makeDevice(ModelClass::K600), {}, GetParam(), "127.0.0.61");
    PrinterContext context;
    NvImageStore store;
    identify(sim, context, store);
    // Made before any dialog opens, so that its 10 ms polling already runs when the first modal
    // chooser appears.
    ModalDriver driver;
    CNvImageDlg manager(context, store);
    manager.show();
    auto* images = manager.control<QTableWidget>(CNvImageDlg::kImageListId);
    auto* keys = manager.control<QListWidget>(CNvImageDlg::kKeyListId);
    auto* slider = manager.control<QSlider>(CNvImageDlg::kBrightnessId);

    // Add two pictures through the file chooser.
    // One at a time: the chooser hands several files over in an order of its own.
    driver.chooseFiles(dir.path(), {QStringLiteral("wide.bmp")});
    // The row count is checked right after this click. That relies on the click returning only
    // once the driver has answered the chooser and the picture is in the list.
    button(manager, CNvImageDlg::kAddImageId)->click();
    driver.chooseFiles(dir.path(), {QStringLiteral("small.bmp")});
    button(manager, CNvImageDlg::kAddImageId)->click();
    ASSERT_EQ(images->rowCount(), 2) << driver.texts().join('|').toStdString();
    EXPECT_EQ(images->item(0, 1)->text(), QStringLiteral("wide.bmp"));
    // 200 dots at one bit each make 25 bytes a row; 90 rows give 2250 bytes.
    EXPECT_EQ(images->item(1, 2)->text(), QStringLiteral("%1 Bytes").arg(25 * 90));
    // Memory is 72 × 120 + 25 × 90 = 10890 bytes. The 700-dot picture is counted at 72 bytes (576
    // dots) a row for its 120 rows; the 200-dot one at 25 bytes for 90 rows.
    EXPECT_EQ(manager.controlText(CNvImageDlg::kStatusId),
              QStringLiteral("<Images: 2/0 - Memory: %1/262144 (Byte)>").arg(72 * 120 + 25 * 90));

    // The preview lightens with the brightness; the raster the printer gets thins.
    clickRow(images, 0);
    // The first row reads as entry 1: entries are numbered from 1.
    ASSERT_EQ(manager.selectedEntry(), 1);
    const QImage before = manager.previewFrame()->picture();
    ASSERT_FALSE(before.isNull());
    // The slider's value goes straight into the selected picture's store entry, with no separate
    // apply step.
    pageUp(slider, 6);
    EXPECT_EQ(slider->value(), 60);
    EXPECT_EQ(store.images[0].brightness, 60);
    const QImage after = manager.previewFrame()->picture();
    EXPECT_EQ(after.size(), before.size());
    // Integer arithmetic: the lightened preview must have under 80% of the earlier dark pixels.
    EXPECT_LT(darkPixels(after), darkPixels(before) * 8 / 10);
    // Packs the preview's raster into a Raster, one bit per dot, with (width + 7) / 8 bytes a row.
    // For 200 dots that is 25 bytes. Only those bytes are copied from each scanline, leaving out
    // the padding that QImage adds to align its rows to 4 bytes.
    const Raster shown = [&] {
        const QImage r = manager.preview().raster(kWideWidth, 60);
        Raster out;
        out.width = r.width();
        out.height = r.height();
        out.bytesPerRow = (r.width() + 7) / 8;
        for (int y = 0; y < r.height(); ++y)
            out.bits.insert(out.bits.end(), r.constScanLine(y),
                            r.constScanLine(y) + out.bytesPerRow);
        return out;
    }();
    EXPECT_EQ(shown.bits, expectedRaster(a, kWideWidth, 60).bits);
    // Selecting the second picture shows its own brightness of 0. Raising that one to 30 leaves
    // the first at 60.
    clickRow(images, 1);
    EXPECT_EQ(slider->value(), 0);
    pageUp(slider, 3);
    EXPECT_EQ(store.images[1].brightness, 30);
    EXPECT_EQ(store.images[0].brightness, 60);

    // Download with automatic key codes: the printer holds both rasters.
    manager.control<QCheckBox>(CNvImageDlg::kAutoAddressingId)->click();
    button(manager, CNvImageDlg::kDownloadId)->click();
    EXPECT_TRUE(driver.boxes.empty()) << driver.texts().join('|').toStdString();
    ASSERT_EQ(keys->count(), 2);
    EXPECT_EQ(keys->item(0)->text(), QStringLiteral("10"));
    EXPECT_EQ(keys->item(1)->text(), QStringLiteral("11"));
    {
        // A snapshot of the simulator's memory, keyed by code. The rasters must match the
        // converter's output bit for bit, at each picture's own brightness.
        const DeviceState state = sim.simulator().state();
        ASSERT_EQ(state.nvImages.count("10"), 1u);
        ASSERT_EQ(state.nvImages.count("11"), 1u);
        const Raster wide = expectedRaster(a, kWideWidth, 60);
        const Raster small = expectedRaster(b, kWideWidth, 30);
        // The 700-dot picture reaches the printer 576 dots wide; the 200-dot one keeps its width.
        EXPECT_EQ(state.nvImages.at("10").width, 576);
        EXPECT_EQ(state.nvImages.at("10").raster, wide.bits);
        EXPECT_EQ(state.nvImages.at("11").width, 200);
        EXPECT_EQ(state.nvImages.at("11").raster, small.bits);
    }

    // Print one.
    clickKey(keys, 1);
    button(manager, CNvImageDlg::kPrintId)->click();
    EXPECT_TRUE(driver.boxes.empty()) << driver.texts().join('|').toStdString();
    EXPECT_TRUE(testsupport::waitFor([&] { return !sim.simulator().state().printed.empty(); }));
    EXPECT_EQ(sim.simulator().state().printed, (std::vector<std::string>{"11"}));

    // Delete all.
    button(manager, CNvImageDlg::kRemoveAllId)->click();
    EXPECT_TRUE(driver.boxes.empty()) << driver.texts().join('|').toStdString();
    EXPECT_EQ(keys->count(), 0);
    EXPECT_TRUE(sim.simulator().state().nvImages.empty());

    // Save as a print file: the same bytes as halvery-cli writes for the same pictures.
    const QString saved = dir.filePath(QStringLiteral("pictures.prn"));
    driver.chooseFiles(dir.path(), {QStringLiteral("pictures")});
    button(manager, CNvImageDlg::kSaveAsId)->click();
    ASSERT_EQ(driver.texts(), QStringList{QStringLiteral("Saving print files are finished.")});
    const QString cliFile = dir.filePath(QStringLiteral("cli.prn"));
    // The command-line tool gets the model, the version read during identify, automatic codes and
    // each picture's brightness before its path. The two files must then be identical. The 60 s
    // wait covers the tool's start-up and conversion.
    QProcess cli;
    cli.start(QStringLiteral(HALVERY_CLI_PATH),
              {QStringLiteral("nv"), QStringLiteral("save"), cliFile, QStringLiteral("--model"),
               QStringLiteral("K600"), QStringLiteral("--version"),
               QString::number(context.version), QStringLiteral("--auto"),
               QStringLiteral("--brightness"), QStringLiteral("60"), a,
               QStringLiteral("--brightness"), QStringLiteral("30"), b});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile ours(saved);
    QFile theirs(cliFile);
    ASSERT_TRUE(ours.open(QIODevice::ReadOnly));
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    const QByteArray ourBytes = ours.readAll();
    // More than the wide picture's raster alone, which is 72 × 120 = 8640 bytes.
    EXPECT_GT(ourBytes.size(), 72 * 120);
    EXPECT_EQ(ourBytes, theirs.readAll());
    // Nothing left beside it.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pictures")),
        QStringList());

    // Exit hides the manager. The port stays with the context and is closed here.
    button(manager, CNvImageDlg::kExitId)->click();
    EXPECT_FALSE(manager.isVisible());
    context.port.close();
}

TEST_P(NvDialogs, askedKeyCodesRefuseCodesInUseAndCancelSendsNothing) {
    // A 1-bit and a 4-bit picture, both small enough for a K500.
    writeFile(dir, QStringLiteral("a.bmp"), bandedPicture(64, 32, 1));
    writeFile(dir, QStringLiteral("b.bmp"), bandedPicture(48, 16, 4));
    DeviceState state = makeDevice(ModelClass::K500);
    // Code 20 is taken on the printer before the test begins: one row of 8 dots, all black.
    state.nvImages["20"] = printersim::NvImage{8, 1, {0xFF}};
    SimHarness sim(state, {}, GetParam(), "127.0.0.62");
    PrinterContext context;
    NvImageStore store;
    identify(sim, context, store);
    ModalDriver driver;
    CNvImageDlg manager(context, store);
    manager.show();
    // Both names are given at once, so the driver types them as a quoted list into one chooser.
    driver.chooseFiles(dir.path(), {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    button(manager, CNvImageDlg::kAddImageId)->click();
    ASSERT_EQ(store.images.size(), 2u);

    // The printer's 20 is refused, then 21; the second picture cannot take 21 again.
    driver.enterCode(QStringLiteral("20"));
    driver.enterCode(QStringLiteral("21"));
    driver.enterCode(QStringLiteral("21"));
    driver.enterCode(QStringLiteral("22"));
    button(manager, CNvImageDlg::kDownloadId)->click();
    EXPECT_EQ(driver.texts(),
              (QStringList{QStringLiteral("Exists address!"), QStringLiteral("Exists address!")}));
    const auto stored = sim.simulator().state().nvImages;
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.count("21"), 1u);
    EXPECT_EQ(stored.count("22"), 1u);

    // Cancelling the second code sends nothing at all.
    driver.boxes.clear();
    const std::size_t received = sim.simulator().state().received.size();
    driver.enterCode(QStringLiteral("30"));
    driver.enterCode(QString());
    button(manager, CNvImageDlg::kDownloadId)->click();
    EXPECT_EQ(driver.texts(), QStringList{QStringLiteral("Cancel to download image.")});
    QTest::qWait(100);
    EXPECT_EQ(sim.simulator().state().received.size(), received);
    // The manager was only shown, never run with exec, so done() closes it.
    manager.done(QDialog::Accepted);
    context.port.close();
}

// version: an empty string keeps the model class's own version text. faultAfterIdentify: the
// faults are switched on only after model and version have been read, so they hit a later step.
// noPrinter: the simulator is stopped and the port points where nothing answers. expected: the
// progress dialog's exact error text.
struct FailureCase {
    const char* name;
    NvOperation operation;
    ModelClass model;
    const char* version; // empty: the class's own
    Faults faults;
    bool faultAfterIdentify;
    bool noPrinter;
    const char* expected;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class NvProgressFailures : public ::testing::TestWithParam<std::tuple<Link, FailureCase>> {};

// Runs each failure case over each link. The dialog must end Rejected, with the case's text, and
// every socket or terminal it opened must be closed again.
TEST_P(NvProgressFailures, endCancelledWithTheStepsText) {
    testsupport::SettingsSandbox settings;
    const auto [link, c] = GetParam();
    DeviceState state = makeDevice(c.model);
    if (*c.version)
        state.versionText = c.version;
    // Faults meant for later are held back here; otherwise the model read itself would fail.
    SimHarness sim(state, c.faultAfterIdentify ? Faults{} : c.faults, link, "127.0.0.63");
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    NvImageStore store;
    sim.connect(context, 0.1);
    store.context = &context;
    // With no printer, the simulator is stopped. The TCP form of the port name is the address
    // after "NET"; the terminal form is a path that does not exist.
    if (c.noPrinter) {
        sim.simulator().stop();
        context.portName = link == Link::Tcp ? "NET127.0.0.63" : "/nonexistent/tty";
        context.applyPortSettings();
    }
    // Counted before the port opens: every failure below closes it again.
    const std::size_t descriptors = openLinkDescriptors();
    // Opens the port and reads model and version (0 means success), then marks the store
    // identified before switching the faults on. The dialog then starts from the step that is
    // meant to fail.
    if (c.faultAfterIdentify) {
        ASSERT_TRUE(context.port.open());
        ASSERT_EQ(context.readModel(), 0);
        ASSERT_EQ(context.readVersion(), 0);
        store.identified = true;
        sim.simulator().setFaults(c.faults);
    }
    CNvProgressDlg progress(store, c.operation);
    // Gives the dialog a key code, so operations that work on a single code have one.
    progress.setKey(QStringLiteral("10"), 0);
    EXPECT_EQ(progress.exec(), QDialog::Rejected);
    QString expected = QString::fromUtf8(c.expected);
    // On the terminal link a missing device adds a second line, naming the path.
    if (c.noPrinter && link == Link::Pty) // a device that is not there says so on a line of its own
        expected += "\n/nonexistent/tty does not exist. Check the cable and the port name.";
    EXPECT_EQ(progress.errorText(), expected);
    context.port.close();
    // The simulator's end of a TCP connection lives in this process too.
    testsupport::waitForSimulatorIdle(sim.simulator());
    EXPECT_EQ(openLinkDescriptors(), descriptors);
}

// A fault set in which only the silent flag is on.
Faults silent() {
    Faults f;
    f.silent = true;
    return f;
}
// A fault set in which only the malformed flag is on.
Faults malformed() {
    Faults f;
    f.malformed = true;
    return f;
}

// Each row runs on both links: 7 cases × 2 = 14 tests. The expected texts are compared exactly,
// leading spaces and CR LF included.
const FailureCase kFailures[] = {
    {"noPrinter",
     NvOperation::ReadKeyCodes,
     ModelClass::K500,
     "",
     {},
     false,
     true,
     "Port open error!"},
    {"silentModel", NvOperation::ReadKeyCodes, ModelClass::K500, "", silent(), false, false,
     "Printer model is not matched!"},
    {"malformedModel", NvOperation::PrintAll, ModelClass::K500, "", malformed(), false, false,
     "Printer model is not matched!"},
    {"malformedKeyCodes", NvOperation::ReadKeyCodes, ModelClass::K500, "", malformed(), true, false,
     "Failed to read NV image address!"},
    {"silentKeyCodes", NvOperation::ReadKeyCodes, ModelClass::K600, "", silent(), true, false,
     "Failed to read NV image address!"},
    {"printAllWithoutCodes",
     NvOperation::PrintAll,
     ModelClass::K500,
     "",
     {},
     false,
     false,
     " Failed to write data!\r\nPlease check your printer."},
    {"shortFamilyDeleteOne",
     NvOperation::DeleteSelected,
     ModelClass::HB880,
     "",
     {},
     false,
     false,
     " Not supported operation!"},
};

// gtest names need letters and digits only. This gives the link's name followed by the case's
// name, such as linkName(Link::Tcp) + "silentModel".
std::string failureName(const ::testing::TestParamInfo<std::tuple<Link, FailureCase>>& info) {
    return std::string(testsupport::linkName(std::get<0>(info.param))) +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Links, NvProgressFailures,
                         ::testing::Combine(::testing::Values(Link::Tcp, Link::Pty),
                                            ::testing::ValuesIn(kFailures)),
                         failureName);

std::string linkParamName(const ::testing::TestParamInfo<Link>& param) {
    return testsupport::linkName(param.param);
}

INSTANTIATE_TEST_SUITE_P(Links, NvDialogs, ::testing::Values(Link::Tcp, Link::Pty), linkParamName);

// Without a port the user may not open, the test is skipped rather than failed.
TEST(NvProgress, aPortTheUserMayNotOpenAsksForTheDialoutGroup) {
    testsupport::DeniedDevice device;
    if (device.path().empty())
        GTEST_SKIP() << "needs root and device nodes to make a port a user may not open";
    testsupport::SettingsSandbox settings;
    PrinterContext context;
    NvImageStore store;
    context.portName = device.path();
    context.applyPortSettings();
    store.context = &context;
    // The dialog is built before the test acts as another user. Only exec, which opens the port,
    // runs as that user.
    CNvProgressDlg progress(store, NvOperation::ReadKeyCodes);
    {
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        EXPECT_EQ(progress.exec(), QDialog::Rejected);
    }
    // A refused open gives the open error, then a second line naming the device and the dialout
    // group. The port must not be left open.
    EXPECT_EQ(progress.errorText(),
              "Port open error!\nYou do not have permission to use " +
                  QString::fromStdString(device.path()) +
                  ". Ask your administrator to add your user to the \"dialout\" group, then log "
                  "out and in again.");
    EXPECT_FALSE(context.port.isOpen());
}

// Escape while a command waits for a silent printer: the window stays responsive while it waits,
// and the dialog ends cancelled with its opening text (the command is cut short, not awaited).
TEST(NvProgress, escapeDuringACommandCancelsOnceItReturns) {
    testsupport::SettingsSandbox settings;
    // The printer never answers. The connect value is 0.5 here, against 0.1 elsewhere.
    SimHarness sim(makeDevice(ModelClass::K500), silent(), Link::Tcp, "127.0.0.65");
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    NvImageStore store;
    sim.connect(context, 0.5);
    store.context = &context;
    CNvProgressDlg progress(store, NvOperation::ReadKeyCodes);
    // The ticker counts every 20 ms while the dialog runs. Escape is pressed at about 400 ms; if
    // the event loop never stopped, that is near 20 ticks, and the test asks for at least 10.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    int ticksAtEscape = 0;
    QTimer::singleShot(400, &progress, [&] {
        ticksAtEscape = ticks;
        QTest::keyClick(&progress, Qt::Key_Escape);
    });
    // Escape ends the run as Rejected, with the cancel text rather than a read-failure text.
    EXPECT_EQ(progress.exec(), QDialog::Rejected);
    EXPECT_EQ(progress.errorText(), QStringLiteral("Download process is stoped..."));
    // The model read was still waiting at the Escape; the event loop ran all along (a window
    // blocked in the read would have counted one tick at most).
    EXPECT_GE(ticksAtEscape, 10);
    context.port.close();
}

TEST(NvManager, openingShowsTheReadFailureUnderTheProgramsCaptionAndClosesThePort) {
    testsupport::SettingsSandbox settings;
    // A silent K500 makes the model read fail as soon as the manager opens.
    SimHarness sim(makeDevice(ModelClass::K500), silent(), Link::Tcp, "127.0.0.64");
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    NvImageStore store;
    sim.connect(context, 0.1);
    ModalDriver driver;
    // The store gets no context here; the opener is handed the context itself. The failure must
    // appear as exactly one box, under the program's caption, and the port must be closed
    // afterwards.
    openNvImageManager(context, store, nullptr);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].caption, QStringLiteral("Halvery"));
    EXPECT_EQ(driver.boxes[0].text, QStringLiteral("Printer model is not matched!"));
    EXPECT_FALSE(context.port.isOpen());
}

TEST(NvManager, theImageListSurvivesARestartAndDropsWhatCannotBeRead) {
    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
    // The comma in "a,1.bmp" tests that the stored "path,brightness" value splits at its last
    // comma only.
    const QString a = writeFile(dir, QStringLiteral("a,1.bmp"), bandedPicture(40, 20, 24));
    const QString b = writeFile(dir, QStringLiteral("b.bmp"), bandedPicture(30, 10, 8));
    // The file starts with the BMP signature but holds no picture.
    const QString junk = writeFile(dir, QStringLiteral("junk.bmp"), QByteArray("BMnot a picture"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.bmp"));
    // A named pipe with a .bmp name. Opening it for reading would wait for a writer, so the dialog
    // must refuse it.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    PrinterContext context; // never opened: the list needs no printer
    {
        NvImageStore store;
        store.context = &context;
        ModalDriver driver;
        CNvImageDlg manager(context, store);
        manager.show();
        // Refused with the load-failure text: not a picture, and a FIFO that would block.
        driver.chooseFiles(dir.path(), {QStringLiteral("a,1.bmp"), QStringLiteral("junk.bmp"),
                                        QStringLiteral("fifo.bmp"), QStringLiteral("b.bmp")});
        // Four names in one chooser: the junk file and the pipe each give the load-failure box,
        // and the two real pictures are kept in order.
        button(manager, CNvImageDlg::kAddImageId)->click();
        EXPECT_EQ(driver.texts(), (QStringList{QStringLiteral("Failed to load image file!"),
                                               QStringLiteral("Failed to load image file!")}));
        ASSERT_EQ(store.images.size(), 2u);
        auto* images = manager.control<QTableWidget>(CNvImageDlg::kImageListId);
        clickRow(images, 1);
        // Four PageUp steps make 40, and one Right arrow adds a single step, making 41.
        pageUp(manager.control<QSlider>(CNvImageDlg::kBrightnessId), 4);
        QTest::keyClick(manager.control<QSlider>(CNvImageDlg::kBrightnessId), Qt::Key_Right);
        EXPECT_EQ(store.images[1].brightness, 41);
        button(manager, CNvImageDlg::kExitId)->click();
    }
    // Reads back what the closed manager wrote: each value is the path, a comma and the brightness
    // as three digits, numbered from 001. Only the two pictures that loaded are written.
    QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    EXPECT_EQ(stored.value(QStringLiteral("NV/image001")).toString(), a + QStringLiteral(",000"));
    EXPECT_EQ(stored.value(QStringLiteral("NV/image002")).toString(), b + QStringLiteral(",041"));
    EXPECT_FALSE(stored.contains(QStringLiteral("NV/image003")));

    // A picture that has gone since is dropped without a word, and from the list at closing.
    ASSERT_TRUE(QFile::remove(a));
    NvImageStore store;
    store.context = &context;
    ModalDriver driver;
    CNvImageDlg manager(context, store);
    manager.show();
    EXPECT_TRUE(driver.boxes.empty());
    // The missing picture is left out without a box. The remaining one becomes entry 1 and keeps
    // its brightness of 41.
    ASSERT_EQ(store.images.size(), 1u);
    EXPECT_EQ(store.images[0].number, 1);
    EXPECT_EQ(QString::fromStdString(store.images[0].path), b);
    EXPECT_EQ(store.images[0].brightness, 41);
    manager.done(QDialog::Accepted);
    // sync() reloads what the second manager wrote after this QSettings object was made. The list
    // then starts at 001 with b, and 002 is gone.
    stored.sync();
    EXPECT_EQ(stored.value(QStringLiteral("NV/image001")).toString(), b + QStringLiteral(",041"));
    EXPECT_FALSE(stored.contains(QStringLiteral("NV/image002")));
}

// Mean grey of a preview, 0 black to 255 white.
double meanGrey(const QImage& image) {
    // Sums the 8-bit grey of every pixel and divides by the pixel count.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            sum += grey.constScanLine(y)[x];
    return sum / (grey.width() * grey.height());
}

TEST(NvManager, eachPictureKeepsItsConversionAndTheAsPrintedPreviewShowsIt) {
    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.bmp"));
    // A generated 192 × 128 photograph, saved as BMP so that it has greys a conversion can keep or
    // lose.
    const QImage picture = test::syntheticPhoto(192, 128);
    ASSERT_TRUE(picture.save(photo, "BMP"));
    const QString logo = writeFile(dir, QStringLiteral("logo.bmp"), bandedPicture(96, 40, 24));
    {
        // The second picture as older settings left it: no conversion stored.
        QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        // Only the first picture has a stored conversion. The second must read as Logo, and the
        // preview starts in As printed mode.
        stored.setValue(QStringLiteral("NV/image001"), photo + QStringLiteral(",000"));
        stored.setValue(QStringLiteral("NV/conversion001"), QStringLiteral("Photo"));
        stored.setValue(QStringLiteral("NV/image002"), logo + QStringLiteral(",000"));
        stored.setValue(QStringLiteral("NV/PreviewAsPrinted"), true);
    }
    PrinterContext context;
    NvImageStore store;
    store.context = &context;
    {
        ModalDriver driver;
        CNvImageDlg manager(context, store);
        manager.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
        auto* images = manager.control<QTableWidget>(CNvImageDlg::kImageListId);
        auto* choice = manager.control<QComboBox>(CNvImageDlg::kConversionId);
        ASSERT_NE(choice, nullptr);
        ASSERT_EQ(images->rowCount(), 2);
        // Column 3 shows each picture's conversion.
        EXPECT_EQ(images->horizontalHeaderItem(3)->text(), QStringLiteral("Type"));
        EXPECT_EQ(images->item(0, 3)->text(), QStringLiteral("Photo"));
        EXPECT_EQ(images->item(1, 3)->text(), QStringLiteral("Logo"));
        ASSERT_EQ(store.images.size(), 2u);
        EXPECT_EQ(store.images[0].conversion, Conversion::Photo);
        EXPECT_EQ(store.images[1].conversion, Conversion::Logo);
        // Beside the brightness slider, inside the window.
        const QRect slider = manager.control(CNvImageDlg::kBrightnessId)->geometry();
        EXPECT_GE(choice->x(), slider.right());
        EXPECT_LT(choice->y(), slider.bottom());
        EXPECT_GT(choice->geometry().bottom(), slider.top());

        // As printed, the photograph keeps its greys; the Logo conversion prints it nearly
        // solid black.
        clickRow(images, 0);
        ASSERT_EQ(manager.selectedEntry(), 1);
        EXPECT_EQ(choice->currentText(), QStringLiteral("Photo"));
        const QImage dithered = manager.previewFrame()->picture();
        ASSERT_FALSE(dithered.isNull());
        const double pictureGrey = meanGrey(picture);
        // Dithered as a photo, the printed preview's mean grey stays within 10 of the picture's.
        EXPECT_NEAR(meanGrey(dithered), pictureGrey, 10.0);
        // Index 0 of the choice is Logo and index 1 is Photo. Under Logo, the mean falls below a
        // quarter of the picture's.
        testsupport::pickFromList(choice, 0);
        EXPECT_EQ(store.images[0].conversion, Conversion::Logo);
        EXPECT_EQ(images->item(0, 3)->text(), QStringLiteral("Logo"));
        EXPECT_LT(meanGrey(manager.previewFrame()->picture()), pictureGrey / 4);
        testsupport::pickFromList(choice, 1);
        EXPECT_EQ(store.images[0].conversion, Conversion::Photo);
        // Going back to Photo gives the same image as before, pixel for pixel.
        EXPECT_EQ(manager.previewFrame()->picture(), dithered);

        // The other picture shows its own choice, and changing it leaves the first alone.
        clickRow(images, 1);
        EXPECT_EQ(choice->currentText(), QStringLiteral("Logo"));
        // Row 1 switches to Photo while row 0 keeps its own Photo. It is set back to Logo
        // afterwards, which the stored values below check.
        testsupport::pickFromList(choice, 1);
        EXPECT_EQ(store.images[1].conversion, Conversion::Photo);
        EXPECT_EQ(store.images[0].conversion, Conversion::Photo);
        testsupport::pickFromList(choice, 0);

        // A new picture takes the choice shown.
        clickRow(images, 0);
        driver.chooseFiles(dir.path(), {QStringLiteral("logo.bmp")});
        button(manager, CNvImageDlg::kAddImageId)->click();
        ASSERT_EQ(store.images.size(), 3u);
        EXPECT_EQ(store.images[2].conversion, Conversion::Photo);
        button(manager, CNvImageDlg::kExitId)->click();
    }
    // image002 keeps the plain path,000 form. The conversions are stored under keys of their own,
    // and readStoredImages returns the same three.
    QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    // The path and brightness values keep their form; the choice is kept beside them.
    EXPECT_EQ(stored.value(QStringLiteral("NV/image002")).toString(),
              logo + QStringLiteral(",000"));
    EXPECT_EQ(stored.value(QStringLiteral("NV/conversion001")).toString(), QStringLiteral("Photo"));
    EXPECT_EQ(stored.value(QStringLiteral("NV/conversion002")).toString(), QStringLiteral("Logo"));
    EXPECT_EQ(stored.value(QStringLiteral("NV/conversion003")).toString(), QStringLiteral("Photo"));
    const std::vector<StoredImage> again = readStoredImages();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].conversion, Conversion::Photo);
    EXPECT_EQ(again[1].conversion, Conversion::Logo);
    EXPECT_EQ(again[2].conversion, Conversion::Photo);
}

TEST(NvImageList, onlyAStoredPhotoReadsAsPhoto) {
    // Only the exact text "Photo" reads as Photo. Another case, a trailing space, an empty text or
    // a digit all read as Logo. Each conversion's stored text reads back as itself.
    const std::pair<const char*, Conversion> cases[] = {
        {"Photo", Conversion::Photo}, {"Logo", Conversion::Logo},   {"", Conversion::Logo},
        {"photo", Conversion::Logo},  {"Photo ", Conversion::Logo}, {"1", Conversion::Logo},
    };
    for (const auto& [value, conversion] : cases)
        EXPECT_EQ(parseConversion(QString::fromUtf8(value)), conversion) << value;
    for (const Conversion c : {Conversion::Logo, Conversion::Photo})
        EXPECT_EQ(parseConversion(conversionValue(c)), c);
}

TEST(NvImageList, storedValuesSplitAtTheirBrightnessTail) {
    // The brightness is taken only from exactly three digits after the last comma, and it is
    // capped at 100 (250 reads as 100). Four digits, or no digits, leave the whole value as the
    // path, with brightness 0.
    struct Case {
        const char* value;
        const char* path;
        int brightness;
    } cases[] = {
        {"/p/a.bmp,045", "/p/a.bmp", 45},    {"/p/a.bmp", "/p/a.bmp", 0},
        {"/p/a,b.bmp,007", "/p/a,b.bmp", 7}, {"/p/a,b.bmp", "/p/a,b.bmp", 0},
        {"/p/a.bmp,250", "/p/a.bmp", 100},   {"/p/a.bmp,1234", "/p/a.bmp,1234", 0},
    };
    for (const Case& c : cases) {
        const StoredImage stored = parseStoredImage(QString::fromUtf8(c.value));
        EXPECT_EQ(stored.path, QString::fromUtf8(c.path)) << c.value;
        EXPECT_EQ(stored.brightness, c.brightness) << c.value;
    }
}

TEST(NvPreview, sizeFollowsTheFrameOrThe384DotScale) {
    // A picture wider than the frame is scaled down to the frame's width, keeping its proportions:
    // 400 × 100 becomes 200 × 50. One of the same width is unchanged.
    EXPECT_EQ(NvPreview::previewSize(200, {400, 100}), QSize(200, 50));
    EXPECT_EQ(NvPreview::previewSize(200, {200, 100}), QSize(200, 100));
    // Narrower pictures are drawn at the frame-per-384-dots scale: 192 / 384 halves 96 × 40 to 48
    // × 20. A zero-width frame gives a null size.
    EXPECT_EQ(NvPreview::previewSize(192, {96, 40}), QSize(48, 20));
    EXPECT_EQ(NvPreview::previewSize(0, {96, 40}), QSize());
}

// The preview's black outline shows on all four sides whatever the display's scale, also where
// the frame starts between two device pixels (a logical pixel at 1.5x).
TEST(NvPreview, outlineIsWholeAtEveryScale) {
    // The frame is drawn one logical pixel in from the corner, onto red, at each scale.
    CNvPreviewFrame frame;
    frame.resize(217, 182);
    const QPoint place(1, 1);
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QImage drawn(QSize(qCeil((frame.width() + 2) * scale), qCeil((frame.height() + 2) * scale)),
                     QImage::Format_RGB32);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::red);
        frame.render(&drawn, place);
        // The device pixels the outline's logical pixel touches, counted from each edge.
        const int depth = qCeil(scale) + 1;
        const int left = qFloor(place.x() * scale);
        const int top = qFloor(place.y() * scale);
        const int right = qCeil((place.x() + frame.width()) * scale) - 1;
        const int bottom = qCeil((place.y() + frame.height()) * scale) - 1;
        const int midX = drawn.width() / 2;
        const int midY = drawn.height() / 2;
        struct Side {
            const char* name;
            QPoint edge;
            QPoint inward;
        };
        const Side sides[] = {{"top", {midX, top}, {0, 1}},
                              {"left", {left, midY}, {1, 0}},
                              {"right", {right, midY}, {-1, 0}},
                              {"bottom", {midX, bottom}, {0, -1}}};
        for (const Side& side : sides) {
            bool outlined = false;
            for (int i = 0; i < depth; ++i)
                outlined = outlined || drawn.pixelColor(side.edge + i * side.inward) == Qt::black;
            EXPECT_TRUE(outlined) << side.name << " at " << scale;
        }
        // The middle of an empty frame must be white.
        EXPECT_EQ(drawn.pixelColor(midX, midY), QColor(Qt::white)) << scale;
    }
}

TEST(NvDialogsLayout, everyControlCarriesItsAccessibleName) {
    testsupport::SettingsSandbox settings;
    PrinterContext context;
    NvImageStore store;
    store.context = &context;
    CNvImageDlg manager(context, store);
    CNvProgressDlg progress(store, NvOperation::ReadKeyCodes);
    // An address-code dialog built with an empty argument.
    CAddressCodeDlg ask({});
    // Each dialog must have at least two id-tagged controls. The support helpers must report no
    // unnamed control and no name that disagrees.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&manager, &progress, &ask}) {
        int controls = 0;
        for (const QWidget* w : dialog->findChildren<QWidget*>()) {
            if (w->property(dlg::kControlIdProperty).isValid())
                ++controls;
        }
        EXPECT_GE(controls, 2) << dialog->metaObject()->className();
        EXPECT_EQ(testsupport::unnamedControls(dialog), QStringList())
            << dialog->metaObject()->className();
        EXPECT_EQ(testsupport::nameDisagreements(dialog), QStringList())
            << dialog->metaObject()->className();
    }
    auto name = [&](int id) {
        return QAccessible::queryAccessibleInterface(manager.control(id))->text(QAccessible::Name);
    };
    // The brightness name keeps its trailing space, so it matches the control's text exactly.
    EXPECT_EQ(name(CNvImageDlg::kBrightnessId), QStringLiteral("Brightness "));
    EXPECT_EQ(name(CNvImageDlg::kKeyListId), QStringLiteral("NV Image List"));
}

// The preview is the picture scaled into the frame, each colour value lightened by 2.55 per
// step of the slider up to 255; "As printed" shows the printer's raster instead (a dark grey
// prints as black dots), and the choice is there again at the next opening.
TEST(NvManager, thePreviewShowsThePictureOrWhatPrints) {
    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
    // Bands 32 dots dark (30, 30, 30), 16 light (240, 250, 255).
    const QString path = writeFile(dir, QStringLiteral("bands.bmp"), bandedPicture(192, 96, 24));
    {
        QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        stored.setValue(QStringLiteral("NV/image001"), path + QStringLiteral(",000"));
    }
    PrinterContext context;
    context.modelClass = ModelClass::K600;
    NvImageStore store;
    store.context = &context;
    struct Sample {
        int slider;
        bool asPrinted;
        QRgb dark;  // the middle of the first dark band
        QRgb light; // the middle of the first light band
    };
    // At slider 40, 30 + 2.55 × 40 = 132, while 240 + 102 is capped at 255. Slider 100 adds 255,
    // so everything is white. As printed at 0, the dark band prints black and the light band
    // white.
    const Sample samples[] = {
        {0, false, qRgb(30, 30, 30), qRgb(240, 250, 255)},
        {40, false, qRgb(132, 132, 132), qRgb(255, 255, 255)},
        {100, false, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {0, true, qRgb(0, 0, 0), qRgb(255, 255, 255)},
    };
    // The first opening starts with As printed off. Its last sample turns it on, and that choice
    // is saved, so the second opening must start with it on.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "first opening");
        CNvImageDlg manager(context, store);
        manager.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
        auto* box = manager.control<QCheckBox>(CNvImageDlg::kAsPrintedId);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("As printed"));
        EXPECT_EQ(box->isChecked(), reopened);
        // Under the preview, above the brightness.
        EXPECT_GE(box->y(), manager.previewFrame()->geometry().bottom());
        EXPECT_LT(box->geometry().bottom(), manager.control(CNvImageDlg::kBrightnessId)->y());
        clickRow(manager.control<QTableWidget>(CNvImageDlg::kImageListId), 0);
        ASSERT_EQ(manager.selectedEntry(), 1);
        auto* slider = manager.control<QSlider>(CNvImageDlg::kBrightnessId);
        for (const Sample& sample : samples) {
            SCOPED_TRACE(sample.slider);
            if (box->isChecked() != sample.asPrinted)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_EQ(box->isChecked(), sample.asPrinted);
            // PageDown until at or below the target, then PageUp by the rest in steps of 10.
            while (slider->value() > sample.slider)
                QTest::keyClick(slider, Qt::Key_PageDown);
            pageUp(slider, (sample.slider - slider->value()) / 10);
            ASSERT_EQ(slider->value(), sample.slider);
            const QImage shown = manager.previewFrame()->picture();
            // 192 dots are half of the 384 that fill the frame.
            ASSERT_EQ(shown.width(), manager.previewFrame()->innerWidth() / 2);
            ASSERT_EQ(shown.height(), shown.width() / 2);
            const int y = shown.height() / 2;
            // scale100 is the preview's width per 100 source dots, used to map x = 16 (dark band)
            // and x = 40 (light band) into the preview.
            const int scale100 = shown.width() * 100 / 192;
            EXPECT_EQ(shown.pixel(16 * scale100 / 100, y), sample.dark);
            EXPECT_EQ(shown.pixel(40 * scale100 / 100, y), sample.light);
        }
        EXPECT_TRUE(QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"))
                        .value(QStringLiteral("NV/PreviewAsPrinted"))
                        .toBool());
        manager.close();
    }
}

// Every text fits its control, every control lies inside the window, and the preview shows
// the selected picture. With HALVERY_SCREENSHOT_DIR set, the windows are also saved there
// (docs/screenshots holds them).
TEST(NvDialogsLayout, textsFitAndTheWindowsShowWhatTheyHold) {
    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
    // A logo at brightness 40 and a 576-dot coupon at 0, with three codes already on the printer,
    // so both lists have something to show.
    const QString a = writeFile(dir, QStringLiteral("logo.bmp"), bandedPicture(380, 160, 24));
    const QString b = writeFile(dir, QStringLiteral("coupon.bmp"), bandedPicture(576, 200, 8));
    {
        QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        stored.setValue(QStringLiteral("NV/image001"), a + QStringLiteral(",040"));
        stored.setValue(QStringLiteral("NV/image002"), b + QStringLiteral(",000"));
    }
    PrinterContext context;
    context.modelClass = ModelClass::K600;
    NvImageStore store;
    store.context = &context;
    store.keyCodes = {"10", "11", "12"};
    CNvImageDlg manager(context, store);
    manager.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
    auto* images = manager.control<QTableWidget>(CNvImageDlg::kImageListId);
    ASSERT_EQ(images->rowCount(), 2);
    clickRow(images, 0);
    clickKey(manager.control<QListWidget>(CNvImageDlg::kKeyListId), 0);
    const QImage shown = manager.previewFrame()->picture();
    ASSERT_FALSE(shown.isNull());
    // Lightened by its brightness of 40, the dark bands still show as grey.
    const QImage grey = shown.convertToFormat(QImage::Format_Grayscale8);
    int greyPixels = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            greyPixels += grey.constScanLine(y)[x] < 200 ? 1 : 0;
    EXPECT_GT(greyPixels, 0);

    // A progress dialog filled in by hand with a step text and 45% on the bar. stopWindowTimer(1)
    // then holds it at its first step, so it never starts running.
    CNvProgressDlg progress(store, NvOperation::Download);
    progress.setControlText(CNvProgressDlg::kStepLineId,
                            QStringLiteral("logo.bmp") +
                                CNvProgressDlg::text(CNvProgressDlg::Text::Downloading));
    progress.control<QProgressBar>(CNvProgressDlg::kProgressId)->setValue(45);
    progress.show();
    // Held at its first step: only the picture is wanted here.
    progress.stopWindowTimer(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));

    for (const dlg::CDialog* dialog :
         std::initializer_list<const dlg::CDialog*>{&manager, &progress}) {
        const QRect client = dialog->client()->rect();
        for (const QWidget* w : dialog->client()->findChildren<QWidget*>()) {
            // Only visible, id-tagged controls are checked. Each must lie inside the client area.
            // A button or label with text must be at least as wide as its size hint and as tall as
            // its minimum size hint.
            if (!w->property(dlg::kControlIdProperty).isValid() || !w->isVisible())
                continue;
            const QRect place(w->mapTo(dialog->client(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(place)) << w->objectName().toStdString();
            const bool hasText =
                qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w);
            if (hasText && !testsupport::shownText(w).isEmpty()) {
                EXPECT_LE(w->sizeHint().width(), w->width())
                    << testsupport::shownText(w).toStdString();
                EXPECT_LE(w->minimumSizeHint().height(), w->height())
                    << testsupport::shownText(w).toStdString();
            }
        }
    }
    // Saves the two windows only when the variable is set; without it the test checks layout
    // alone.
    const QString folder = qEnvironmentVariable("HALVERY_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(manager.grab().save(QDir(folder).filePath(QStringLiteral("halvery-nv.png"))));
        EXPECT_TRUE(
            progress.grab().save(QDir(folder).filePath(QStringLiteral("halvery-progress.png"))));
    }
    // Neither dialog was run with exec, so both are closed with done().
    progress.done(QDialog::Rejected);
    manager.done(QDialog::Rejected);
}

} // namespace
