// NV image store: the image list, preparing records from BMP files, and every NV command
// against the printer simulator over TCP and a pseudo-terminal.
#include "BmpWriter.h"
#include "NvImagePng.h"
#include "SettingsSandbox.h"
#include "SimHarness.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/port/CommunicationLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using printersim::NvImage;
using testsupport::Link;
using testsupport::settled;
using testsupport::SimHarness;

namespace {

// Returns the path even if opening failed. The EXPECT only marks the test failed, and callers
// carry on with that path.
std::string writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path.toStdString();
}

// A picture with a frame and a diagonal, so that a flipped or shifted raster shows.
QByteArray framePicture(int width, int height) {
    // 24 bits per pixel. A pixel is dark on the border or where x × height / width equals y in
    // integer arithmetic; for 10 × 6 that includes (5, 3), since 5 × 6 / 10 = 3.
    test::BmpLayout shape{width, height, 24, false, {}, [=](int x, int y) {
                              const bool dark = x == 0 || y == 0 || x == width - 1 ||
                                                y == height - 1 || x * height / width == y;
                              return dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                          }};
    return writeBmp(shape);
}

// Each test gets its own settings sandbox and temporary folder, so stored NV counts and written
// pictures do not carry over between tests.
class NvOperations : public ::testing::TestWithParam<Link> {
protected:
    static const char* address() { return "127.0.0.53"; }
    SimHarness make(DeviceState state, Faults faults = {}) {
        return SimHarness(std::move(state), faults, GetParam(), address());
    }
    // Runs both identification queries first, so the store sees the model class and version
    // family. identified is set by hand because the fixture has already done that work.
    void connect(SimHarness& sim, PrinterContext& context, NvImageStore& store) {
        ASSERT_TRUE(sim.started()) << sim.error();
        sim.connect(context, 0.1);
        ASSERT_TRUE(context.port.open());
        ASSERT_EQ(context.readModel(), 0);
        ASSERT_EQ(context.readVersion(), 0);
        store.context = &context;
        store.identified = true;
    }

    testsupport::SettingsSandbox settings;
    QTemporaryDir dir;
};

TEST_P(NvOperations, standardDownloadStoresTheRastersUnderTheirKeyCodes) {
    const std::string wide = writeFile(dir, "wide.bmp", framePicture(1000, 500));
    const std::string small = writeFile(dir, "small.bmp", framePicture(10, 6));
    DeviceState state = makeDevice(ModelClass::K500);
    // A picture already stored under "10", so the automatic key codes must skip it.
    state.nvImages["10"] = NvImage{8, 1, {0xFF}};
    SimHarness sim = make(state);
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);

    ASSERT_EQ(store.readKeyCodes(), 0);
    EXPECT_EQ(store.keyCodes, (std::vector<std::string>{"10"}));
    AutoKeyCode codes;
    std::vector<NvImageEntry> entries;
    for (const std::string& path : {wide, small}) {
        auto entry = store.createEntry(static_cast<int>(store.images.size()) + 1, path, 0);
        ASSERT_TRUE(entry.has_value());
        ASSERT_EQ(store.addEntry(*entry), 0);
        // One AutoKeyCode is reused across the loop, so the two calls give different codes, "11"
        // and "12", as the later key-code read confirms.
        ASSERT_TRUE(store.prepareStandard(*entry, codes.next(store.keyCodes).value()));
    }
    // 24000 is 48 bytes per 384-dot row times the file's 500 rows. The record is 16 bytes plus 48
    // × 192, because scaling 1000 dots to 384 takes 500 rows to 500 × 384 / 1000 = 192. The 10 × 6
    // picture takes 2 bytes per row × 6 rows = 12.
    EXPECT_EQ(store.images[0].size, 24000);
    EXPECT_EQ(store.images[0].fileName, "wide.bmp");
    EXPECT_EQ(store.images[1].size, 12);
    ASSERT_EQ(store.downloads.size(), 2u);
    EXPECT_EQ(store.downloads[0].length(), 16u + 48 * 192);
    for (const NvImageData& record : store.downloads)
        ASSERT_EQ(store.sendImage(record), 0);
    ASSERT_EQ(store.readKeyCodes(), 0);
    EXPECT_EQ(store.keyCodes, (std::vector<std::string>{"10", "11", "12"}));

    // printed collects "11" from this call, then "10", "11", "12" from printAll in key-code order.
    // Codes shorter than two characters are refused with KeyCodeTooShort.
    ASSERT_EQ(store.printImage("11"), 0);
    ASSERT_EQ(store.printAll(), 0);
    ASSERT_EQ(store.deleteImage("10"), 0);
    EXPECT_EQ(store.deleteImage("1"), Result::KeyCodeTooShort);
    EXPECT_EQ(store.printImage(""), Result::KeyCodeTooShort);
    const DeviceState after = settled(sim, context);

    ASSERT_EQ(after.nvImages.size(), 2u);
    // Expected rasters use the same conversion at 384 dots and brightness 0 that the entries were
    // prepared with.
    const Raster wideRaster = convertToRaster(loadBmp(QString::fromStdString(wide)).image, 384, 0);
    const Raster smallRaster =
        convertToRaster(loadBmp(QString::fromStdString(small)).image, 384, 0);
    EXPECT_EQ(after.nvImages.at("11").raster, wideRaster.bits);
    EXPECT_EQ(after.nvImages.at("11").width, 384);
    EXPECT_EQ(after.nvImages.at("11").height, 192);
    EXPECT_EQ(after.nvImages.at("12").raster, smallRaster.bits);
    EXPECT_EQ(after.printed, (std::vector<std::string>{"11", "10", "11", "12"}));

    // What the printer holds, as pictures.
    const QString pngFolder = dir.filePath("png");
    // Renders each stored picture to PNG and returns how many were written.
    ASSERT_EQ(printersim::writeNvImagePngs(after, pngFolder.toStdString()), 2);
    const QImage png(pngFolder + "/nv-11.png");
    ASSERT_EQ(png.size(), QSize(384, 192));
    // Samples every 7th row and 5th column, comparing dark PNG pixels (gray below 128) with set
    // raster dots.
    for (int y = 0; y < 192; y += 7)
        for (int x = 0; x < 384; x += 5)
            ASSERT_EQ(qGray(png.pixel(x, y)) < 128, wideRaster.dot(x, y)) << x << "," << y;
}

TEST_P(NvOperations, wideClassesTake576Dots) {
    const std::string wide = writeFile(dir, "wide.bmp", framePicture(1000, 100));
    SimHarness sim = make(makeDevice(ModelClass::K600));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    // Brightness 40 carries through to the raster, as the comparison below uses the same value.
    const auto entry = store.createEntry(1, wide, 40);
    ASSERT_TRUE(entry.has_value());
    // On the 576-dot class a row is 72 bytes, so 100 rows give 7200.
    EXPECT_EQ(entry->size, 72 * 100);
    ASSERT_TRUE(store.prepareStandard(*entry, "AB"));
    ASSERT_EQ(store.sendImage(store.downloads[0]), 0);
    const DeviceState after = settled(sim, context);
    ASSERT_EQ(after.nvImages.count("AB"), 1u);
    EXPECT_EQ(after.nvImages.at("AB").width, 576);
    EXPECT_EQ(after.nvImages.at("AB").raster,
              convertToRaster(loadBmp(QString::fromStdString(wide)).image, 576, 40).bits);
}

TEST_P(NvOperations, keyCodesComeInBlocksOfFortyWithAcks) {
    DeviceState state = makeDevice(ModelClass::K600);
    std::vector<std::string> expected;
    // i / 10 picks the letter and i % 10 the digit, so the 85 codes run from "A0" to "I4".
    for (int i = 0; i < 85; ++i) {
        const std::string code{static_cast<char>('A' + i / 10), static_cast<char>('0' + i % 10)};
        state.nvImages[code] = NvImage{8, 1, {0x01}};
        expected.push_back(code);
    }
    Faults pieces;
    pieces.pieceSize = 7;
    pieces.pieceDelayMs = 2;
    Faults slow;
    slow.replyDelayMs = 40;
    // The same contents under three line conditions: whole replies, 7-byte pieces 2 ms apart, and
    // a 40 ms delay.
    for (const Faults& faults : {Faults{}, pieces, slow}) {
        SimHarness sim = make(state, faults);
        PrinterContext context;
        NvImageStore store;
        connect(sim, context, store);
        ASSERT_EQ(store.readKeyCodes(), 0);
        EXPECT_EQ(store.keyCodes, expected);
        const DeviceState after = settled(sim, context);
        // 85 codes in blocks of forty are 40 + 40 + 5. That makes three blocks, each answered with
        // one ACK byte (0x06) on every line condition.
        EXPECT_EQ(std::count(after.received.begin(), after.received.end(), std::uint8_t{0x06}), 3);
    }
}

TEST_P(NvOperations, noPictureGives400AndPrintAllRefuses) {
    SimHarness sim = make(makeDevice(ModelClass::K600));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    // A stale list, to show that a read finding nothing empties it.
    store.keyCodes = {"99"};
    EXPECT_EQ(store.readKeyCodes(), Result::NothingStored);
    EXPECT_TRUE(store.keyCodes.empty());
    EXPECT_EQ(store.printAll(), Result::NothingStored);
    // An empty printer is no line failure, so the port stays open.
    EXPECT_TRUE(context.port.isOpen());
}

TEST_P(NvOperations, malformedKeyCodeBlockIsCancelled) {
    Faults malformed;
    DeviceState state = makeDevice(ModelClass::K600);
    state.nvImages["10"] = NvImage{8, 1, {0x01}};
    SimHarness sim = make(state);
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    // Faults are switched on only after identification, so only the key-code read sees malformed
    // replies.
    malformed.malformed = true;
    sim.simulator().setFaults(malformed);
    // Counted with the port open. A lower count afterwards shows the failed read released the
    // port's descriptor.
    const std::size_t before = testsupport::openDescriptors();
    EXPECT_EQ(store.readKeyCodes(), Result::MalformedReply);
    EXPECT_FALSE(context.port.isOpen());
    const DeviceState after = settled(sim, context);
    // The last byte sent is CAN (0x18), the cancel the test name refers to.
    EXPECT_EQ(after.received.back(), 0x18);
    EXPECT_LT(testsupport::openDescriptors(), before);
}

TEST_P(NvOperations, silentPrinterGives109AfterCancel) {
    Faults silent;
    silent.silent = true;
    SimHarness sim = make(makeDevice(ModelClass::K600));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    sim.simulator().setFaults(silent);
    // Silence during the key-code read is also reported as MalformedReply and closes the port, so
    // the next command is refused with PortNotOpen.
    EXPECT_EQ(store.readKeyCodes(), Result::MalformedReply);
    EXPECT_FALSE(context.port.isOpen());
    EXPECT_EQ(store.deleteAll(), Result::PortNotOpen);
}

// The remembered count comes from a settings file anyone may have edited: a count the printer
// cannot hold is damaged settings, read as none, and never drives a loop.
TEST_P(NvOperations, aStoredCountThePrinterCannotHoldReadsAsNone) {
    SimHarness sim = make(makeDevice(ModelClass::HB880));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    QSettings stored(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    // Each text is either too large for the printer, negative, or not a number. All of them read
    // as no count: NothingStored, nvCount 0 and readCount 0.
    for (const char* text : {"2147483647", "3000000", "256", "-1", "many"}) {
        stored.setValue(QStringLiteral("NV/Count"), QString::fromLatin1(text));
        stored.sync();
        store.keyCodes = {"old"};
        EXPECT_EQ(store.readKeyCodesShort(), Result::NothingStored) << text;
        EXPECT_EQ(store.nvCount, 0) << text;
        EXPECT_EQ(store.readCount(), 0) << text;
    }
    // 255 is accepted and yields 255 key codes, the last being "254".
    stored.setValue(QStringLiteral("NV/Count"), 255);
    stored.sync();
    ASSERT_EQ(store.readKeyCodesShort(), Result::Success);
    ASSERT_EQ(store.keyCodes.size(), 255u);
    EXPECT_EQ(store.keyCodes.back(), "254");

    // A count set by hand past the limit prints as an unknown count does: 0 to 77.
    store.nvCount = 3000000;
    ASSERT_EQ(store.printAll(), Result::Success);
    const DeviceState after = settled(sim, context);
    ASSERT_EQ(after.printed.size(), 78u);
}

TEST_P(NvOperations, shortFamilyDownloadCountAndPrintAll) {
    const std::string a = writeFile(dir, "a.bmp", framePicture(500, 40));
    const std::string b = writeFile(dir, "b.bmp", framePicture(16, 16));
    SimHarness sim = make(makeDevice(ModelClass::HB880));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    // HB880 with its default version is in the short family, which the rest of this test relies
    // on.
    ASSERT_TRUE(context.shortFamily());
    EXPECT_EQ(store.readKeyCodesShort(), Result::NothingStored);
    for (const std::string& path : {a, b}) {
        const auto entry = store.createEntry(1, path, 0);
        ASSERT_TRUE(entry.has_value());
        ASSERT_TRUE(store.prepareShort(*entry));
    }
    // The header carries the record count and the total byte length, and goes out before the
    // records.
    ASSERT_EQ(store.writeDownloadHeader(store.downloads.size(), store.downloadTotal()), 0);
    for (const NvImageData& record : store.downloads)
        ASSERT_EQ(store.sendImage(record), 0);
    // The short family's count lives on the host, both in nvCount and in the settings. The key
    // codes "00" and "01" follow from it.
    store.nvCount = 2;
    store.writeCount(2);
    EXPECT_EQ(store.readKeyCodesShort(), 0);
    EXPECT_EQ(store.keyCodes, (std::vector<std::string>{"00", "01"}));
    // Prints "#1", then printAll prints "#0" and "#1", which is why printed[2] is "#1" again.
    ASSERT_EQ(store.printImageShort(1), 0);
    ASSERT_EQ(store.printAll(), 0);
    // Deleting all clears both the in-memory count and the stored one.
    ASSERT_EQ(store.deleteAll(), 0);
    EXPECT_EQ(store.nvCount, 0);
    EXPECT_EQ(store.readCount(), 0);
    // Without a count the short family prints the numbers 0 to 77.
    ASSERT_EQ(store.printAll(), 0);
    const DeviceState after = settled(sim, context);
    EXPECT_TRUE(after.shortNvImages.empty());
    // One single print, two from the counted printAll, and 78 from the uncounted one (#0 to #77).
    ASSERT_EQ(after.printed.size(), 1u + 2 + 78);
    EXPECT_EQ(after.printed[0], "#1");
    EXPECT_EQ(after.printed[2], "#1");
    EXPECT_EQ(after.printed.back(), "#77");
}

// The printer hangs up as the delete-all command reaches it. The write itself was accepted,
// yet the command must not count as done, nor clear the stored count.
TEST_P(NvOperations, deleteAllThatThePrinterHangsUpOnIsNoSuccess) {
    SimHarness sim = make(makeDevice(ModelClass::HB880));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    store.nvCount = 2;
    store.writeCount(2);
    Faults refuse;
    // Identification was answered, so the printer has every byte so far.
    refuse.refuseAfter = static_cast<long long>(sim.simulator().state().received.size());
    sim.simulator().setFaults(refuse);
    // The write was accepted, yet the hang-up makes deleteAll report WriteFailed and close the
    // port, and both counts stay at 2.
    EXPECT_EQ(store.deleteAll(), Result::WriteFailed);
    EXPECT_FALSE(context.port.isOpen());
    EXPECT_EQ(store.nvCount, 2);
    EXPECT_EQ(store.readCount(), 2);
}

TEST_P(NvOperations, shortDownloadArrivesWhole) {
    const std::string a = writeFile(dir, "a.bmp", framePicture(500, 40));
    SimHarness sim = make(makeDevice(ModelClass::HB880));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    // Brightness 25. Scaling the 500-dot picture to 384 dots gives 40 × 384 / 500 = 30.72 rows,
    // kept as 30.
    const auto entry = store.createEntry(1, a, 25);
    ASSERT_TRUE(entry.has_value());
    ASSERT_TRUE(store.prepareShort(*entry));
    ASSERT_EQ(store.writeDownloadHeader(1, store.downloadTotal()), 0);
    ASSERT_EQ(store.sendImage(store.downloads[0]), 0);
    const DeviceState after = settled(sim, context);
    ASSERT_EQ(after.shortNvImages.size(), 1u);
    const Raster expected = convertToRaster(loadBmp(QString::fromStdString(a)).image, 384, 25);
    EXPECT_EQ(after.shortNvImages[0].raster, expected.bits);
    EXPECT_EQ(after.shortNvImages[0].height, 30);
}

TEST_P(NvOperations, printFileIsTheDownloadByteStream) {
    for (ModelClass modelClass : {ModelClass::K500, ModelClass::HB880}) {
        const std::string a = writeFile(dir, "a.bmp", framePicture(300, 20));
        const std::string b = writeFile(dir, "b.bmp", framePicture(5000, 9));
        SimHarness sim = make(makeDevice(modelClass));
        PrinterContext context;
        NvImageStore store;
        connect(sim, context, store);
        for (const std::string& path : {a, b}) {
            // Both entries use number 1. Only the standard family is given key codes here, "K1"
            // and "K2".
            const auto entry = store.createEntry(1, path, 10);
            ASSERT_TRUE(entry.has_value());
            if (context.shortFamily())
                ASSERT_TRUE(store.prepareShort(*entry));
            else
                ASSERT_TRUE(store.prepareStandard(*entry, path == a ? "K1" : "K2"));
        }
        const std::string file = dir.filePath("out.prn").toStdString();
        // Saved from the prepared records before anything is sent.
        ASSERT_TRUE(store.saveAsFile(file));
        // Bytes received during identification are excluded from the comparison.
        const std::size_t sentFrom = sim.simulator().state().received.size();
        // For the short family the download header is part of the stream, so it is sent here as
        // well.
        if (context.shortFamily()) {
            ASSERT_EQ(store.writeDownloadHeader(store.downloads.size(), store.downloadTotal()), 0);
        }
        for (const NvImageData& record : store.downloads)
            ASSERT_EQ(store.sendImage(record), 0);
        const DeviceState after = settled(sim, context);
        QFile saved(QString::fromStdString(file));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const Bytes sent(after.received.begin() + static_cast<long>(sentFrom),
                         after.received.end());
        // The saved file must equal, byte for byte, what went on the line.
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), sent) << modelClassName(modelClass);
        // A folder that does not exist makes saveAsFile return false.
        EXPECT_FALSE(store.saveAsFile(dir.filePath("missing/folder/out.prn").toStdString()));
    }
}

TEST_P(NvOperations, refusedDownloadClosesThePort) {
    const std::string big = writeFile(dir, "big.bmp", framePicture(384, 400));
    Faults refuse;
    // The simulator refuses after 2000 bytes, far short of one 384 × 400 record of 16 + 48 × 400 =
    // 19216 bytes.
    refuse.refuseAfter = 2000;
    SimHarness sim = make(makeDevice(ModelClass::K500), refuse);
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    const auto entry = store.createEntry(1, big, 0);
    ASSERT_TRUE(entry.has_value());
    ASSERT_TRUE(store.prepareStandard(*entry, "10"));
    int result = 0;
    // Sends repeat, up to 50 times, until one returns non-zero. The test only needs the refusal to
    // surface as WriteFailed.
    for (int i = 0; i < 50 && result == 0; ++i)
        result = store.sendImage(store.downloads[0]);
    EXPECT_EQ(result, Result::WriteFailed);
    EXPECT_FALSE(context.port.isOpen());
}

TEST_P(NvOperations, recordsGoOutInBlocksOf4096Bytes) {
    SimHarness sim = make(makeDevice(ModelClass::K600));
    PrinterContext context;
    NvImageStore store;
    connect(sim, context, store);
    const QString log = dir.filePath("log.txt");
    // The log file covers only the two sends; the empty path after them stops logging.
    setCommunicationLogPath(log.toStdString());
    // 4096 + 4096 + 1 bytes, then exactly 4096: four writes in all.
    ASSERT_EQ(store.sendImage({"a", Bytes(8193, 0x41)}), 0);
    ASSERT_EQ(store.sendImage({"b", Bytes(4096, 0x42)}), 0);
    setCommunicationLogPath({});
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each write is one log line: the link tag, the bytes as text, then CR LF.
    const char* tag = GetParam() == Link::Tcp ? "[ETH][==>] " : "[COM][==>] ";
    EXPECT_EQ(text.count(tag), 4);
    EXPECT_EQ(text.count(QByteArray(tag) + QByteArray(4096, 'A') + "\r\n"), 2);
    EXPECT_EQ(text.count(QByteArray(tag) + "A\r\n"), 1);
    EXPECT_EQ(text.count(QByteArray(tag) + QByteArray(4096, 'B') + "\r\n"), 1);
    const DeviceState after = settled(sim, context);
    // All 8193 bytes reach the simulator despite the split.
    EXPECT_EQ(std::count(after.raw.begin(), after.raw.end(), std::uint8_t{0x41}), 8193);
}

INSTANTIATE_TEST_SUITE_P(Links, NvOperations, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

TEST(NvImageList, memoryLimitAndRenumbering) {
    NvImageStore store;
    NvImageEntry entry;
    // Two 100000-byte entries leave 62144 of the 262144-byte limit. One byte more is refused and
    // the list is unchanged; exactly 62144 fills it.
    entry.size = 100000;
    entry.number = 1;
    ASSERT_EQ(store.addEntry(entry), 0);
    entry.number = 2;
    ASSERT_EQ(store.addEntry(entry), 0);
    entry.number = 3;
    entry.size = 262144 - 200000 + 1;
    EXPECT_EQ(store.addEntry(entry), Result::MemoryOverflow);
    EXPECT_EQ(store.images.size(), 2u);
    entry.size = 262144 - 200000;
    EXPECT_EQ(store.addEntry(entry), 0);
    EXPECT_EQ(store.totalSize(), 262144);
    // removeEntry(2) removes the entry numbered 2, the second in the list. The third moves up, is
    // renumbered 2 and keeps its file name.
    store.images[2].fileName = "third";
    store.removeEntry(2);
    ASSERT_EQ(store.images.size(), 2u);
    EXPECT_EQ(store.images[1].number, 2);
    EXPECT_EQ(store.images[1].fileName, "third");
    store.removeAllEntries();
    EXPECT_EQ(store.totalSize(), 0);
}

TEST(NvImageList, entriesFromFiles) {
    QTemporaryDir dir;
    const std::string good = writeFile(dir, "logo.bmp", framePicture(2000, 300));
    const std::string bad = writeFile(dir, "bad.bmp", QByteArray("BM not really"));
    NvImageStore store;
    PictureProblem problem;
    // With no context set, the entry is sized for 384 dots: 48 bytes × 300 rows.
    const auto entry = store.createEntry(4, good, 55, &problem);
    ASSERT_TRUE(entry.has_value()) << static_cast<int>(problem.error);
    EXPECT_EQ(entry->number, 4);
    EXPECT_EQ(entry->fileName, "logo.bmp");
    EXPECT_EQ(entry->path, good);
    EXPECT_EQ(entry->brightness, 55);
    EXPECT_EQ(entry->size, 48 * 300);
    EXPECT_FALSE(store.createEntry(5, bad, 0, &problem).has_value());
    EXPECT_EQ(problem.error, PictureError::Unreadable);
    EXPECT_FALSE(store.createEntry(5, dir.filePath("none.bmp").toStdString(), 0, &problem));
    EXPECT_EQ(problem.error, PictureError::CannotOpen);
    // A failed prepare leaves downloads empty.
    EXPECT_FALSE(store.prepareShort(NvImageEntry{1, 0, "bad.bmp", bad, 0}, &problem));
    EXPECT_EQ(problem.error, PictureError::Unreadable);
    EXPECT_TRUE(store.downloads.empty());
    // A picture too tall for one record is refused, not wrapped into a wrong length.
    const std::string tall = writeFile(dir, "tall.bmp", framePicture(576, 2000));
    PrinterContext context;
    // Setting only the model class is enough for prepareStandard to use 576 dots. The 2000 rows
    // cannot fit one record, and the problem reports the file's own size.
    context.modelClass = ModelClass::K600;
    store.context = &context;
    const auto tallEntry = store.createEntry(1, tall, 0);
    ASSERT_TRUE(tallEntry.has_value());
    EXPECT_FALSE(store.prepareStandard(*tallEntry, "10", &problem));
    EXPECT_EQ(problem.error, PictureError::TooLargeForRecord);
    EXPECT_EQ(problem.width, 576);
    EXPECT_EQ(problem.height, 2000);
}

// A picture cut short is damaged: its missing rows would be whatever memory held, so it is
// refused from its header alone, before anything is decoded. A FIFO or a device is refused
// before it is opened, so nothing blocks.
TEST(NvImageList, truncatedPicturesAndSpecialFilesAreRefused) {
    QTemporaryDir dir;
    const QByteArray whole = framePicture(200, 100);
    // 54 header bytes plus 6000 bytes of pixels. At 200 × 3 = 600 bytes per row, only 10 of the
    // 100 rows are present.
    const std::string cut = writeFile(dir, "cut.bmp", whole.left(54 + 600 * 10));
    const std::string fifo = dir.filePath(QStringLiteral("fifo.bmp")).toStdString();
    // A FIFO with no writer, which a plain open for reading would wait on.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    NvImageStore store;
    struct Case {
        std::string path;
        PictureError error;
    };
    const Case cases[] = {
        {cut, PictureError::Truncated},
        {fifo, PictureError::NotRegularFile},
        {"/dev/zero", PictureError::NotRegularFile},
        {dir.path().toStdString(), PictureError::NotRegularFile},
    };
    // createEntry and prepareShort must both report the same error for each path.
    for (const Case& c : cases) {
        PictureProblem problem;
        EXPECT_FALSE(store.createEntry(1, c.path, 0, &problem).has_value()) << c.path;
        EXPECT_EQ(problem.error, c.error) << c.path;
        problem = {};
        EXPECT_FALSE(store.prepareShort(NvImageEntry{1, 0, "x.bmp", c.path, 0}, &problem));
        EXPECT_EQ(problem.error, c.error) << c.path;
    }
    EXPECT_TRUE(store.downloads.empty());
}

TEST(NvImageList, downloadProgressSharesSeventySteps) {
    // The advance is 70 × sent / total, rounded down. 1000 of 4000 is 17.5, so 17, and a zero
    // total gives 0.
    EXPECT_EQ(downloadAdvance(1000, 4000), 17);
    EXPECT_EQ(downloadAdvance(2000, 4000), 35);
    EXPECT_EQ(downloadAdvance(4000, 4000), 70);
    EXPECT_EQ(downloadAdvance(1, 4000), 0);
    EXPECT_EQ(downloadAdvance(10, 0), 0);
}

TEST(NvImageList, countIsKeptInTheSettings) {
    testsupport::SettingsSandbox sandbox;
    NvImageStore store;
    // Nothing stored reads as 0, and so does a non-numeric value written directly.
    EXPECT_EQ(store.readCount(), 0);
    store.writeCount(7);
    EXPECT_EQ(store.readCount(), 7);
    QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"))
        .setValue(QStringLiteral("NV/Count"), QStringLiteral("many"));
    EXPECT_EQ(store.readCount(), 0);
}

TEST(NvImageList, operationsNeedAnOpenPort) {
    PrinterContext context;
    NvImageStore store;
    store.context = &context;
    // The fresh context's port was never opened, so each operation returns PortNotOpen.
    NvImageData record{"x", {1, 2, 3}};
    EXPECT_EQ(store.sendImage(record), Result::PortNotOpen);
    EXPECT_EQ(store.writeDownloadHeader(1, 3), Result::PortNotOpen);
    EXPECT_EQ(store.readKeyCodes(), Result::PortNotOpen);
    EXPECT_EQ(store.readKeyCodesShort(), Result::PortNotOpen);
    EXPECT_EQ(store.deleteImage("10"), Result::PortNotOpen);
    EXPECT_EQ(store.deleteAll(), Result::PortNotOpen);
    EXPECT_EQ(store.printImage("10"), Result::PortNotOpen);
    EXPECT_EQ(store.printAll(), Result::PortNotOpen);
}

} // namespace
