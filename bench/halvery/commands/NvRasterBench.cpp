// NV image work on a large picture (4000 x 3000, 24 bits, about 36 MB), each beside a plain
// read of the same file with QImage in one run:
// - BM_RasterVsPlainRead: reading and converting the picture;
// - BM_NvSaveVsPlainRead: what `nv save` does with it (entry from the header, one decode and
//   conversion, the print file written); the counter "ratio" is save time / plain read time,
//   "cpu_ratio" the same in this thread's processor time, steadier on a busy machine.
// BM_PreviewBrightnessChange is what a brightness change costs a preview 576 dots wide whose
// picture was decoded once: thinning and packing again.
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/commands/NvRecords.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
using Clock = std::chrono::steady_clock;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

const QString& largePicture() {
    static const QString path = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                line[x] =
                    ((x / 7 + y / 5) % 3 == 0) ? qRgb(x % 256, y % 256, 40) : qRgb(240, 240, 240);
        }
        const QString file = scratch().filePath(QStringLiteral("large.bmp"));
        if (!image.save(file, "BMP"))
            std::abort();
        return file;
    }();
    return path;
}

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Processor time this thread has used, in seconds.
double threadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PlainRead(benchmark::State& state) {
    const QString& path = largePicture();
    for (auto _ : state) {
        QImage image(path, "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_BmpToRaster(benchmark::State& state) {
    const QString& path = largePicture();
    for (auto _ : state) {
        const halvery::BmpImage image = halvery::loadBmp(path);
        const halvery::Raster raster =
            halvery::convertToRaster(image.image, halvery::kNarrowWidth, 50);
        benchmark::DoNotOptimize(raster.bits.data());
    }
}

void BM_RasterVsPlainRead(benchmark::State& state) {
    const QString& path = largePicture();
    double read = 0;
    double convert = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        QImage plain(path, "BMP");
        benchmark::DoNotOptimize(plain.constBits());
        const auto t1 = Clock::now();
        const halvery::BmpImage image = halvery::loadBmp(path);
        const halvery::Raster raster =
            halvery::convertToRaster(image.image, halvery::kNarrowWidth, 50);
        benchmark::DoNotOptimize(raster.bits.data());
        const auto t2 = Clock::now();
        read += seconds(t0, t1);
        convert += seconds(t1, t2);
    }
    state.counters["ratio"] = read > 0 ? convert / read : 0;
    state.counters["read_ms"] = 1000 * read / static_cast<double>(state.iterations());
    state.counters["raster_ms"] = 1000 * convert / static_cast<double>(state.iterations());
}

// `nv save OUT.prn --model K600 --version 101050 --key 10 large.bmp`, as the command line
// runs it, beside a plain read.
void BM_NvSaveVsPlainRead(benchmark::State& state) {
    const std::string path = largePicture().toStdString();
    const std::string out = scratch().filePath(QStringLiteral("out.prn")).toStdString();
    halvery::PrinterContext context;
    context.modelClass = halvery::ModelClass::K600;
    context.version = 101050;
    double read = 0;
    double save = 0;
    double readCpu = 0;
    double saveCpu = 0;
    for (auto _ : state) {
        const double c0 = threadSeconds();
        const auto t0 = Clock::now();
        QImage plain(QString::fromStdString(path), "BMP");
        benchmark::DoNotOptimize(plain.constBits());
        const auto t1 = Clock::now();
        const double c1 = threadSeconds();
        halvery::NvImageStore store;
        store.context = &context;
        const auto entry = store.createEntry(1, path, 50);
        if (!entry || store.addEntry(*entry) != 0 || !store.prepareStandard(*entry, "10") ||
            store.saveAsFile(out) != 1)
            std::abort();
        const auto t2 = Clock::now();
        const double c2 = threadSeconds();
        read += seconds(t0, t1);
        save += seconds(t1, t2);
        readCpu += c1 - c0;
        saveCpu += c2 - c1;
    }
    state.counters["ratio"] = read > 0 ? save / read : 0;
    state.counters["read_ms"] = 1000 * read / static_cast<double>(state.iterations());
    state.counters["save_ms"] = 1000 * save / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = readCpu > 0 ? saveCpu / readCpu : 0;
}

// The picture is decoded and shrunk once when it is shown; moving the brightness slider only
// thins and packs the 576-dot-wide darkness again.
void BM_PreviewBrightnessChange(benchmark::State& state) {
    const halvery::BmpImage image = halvery::loadBmp(largePicture());
    const halvery::DarkMap map = halvery::darkMap(image.image, halvery::kWideWidth);
    int brightness = 0;
    for (auto _ : state) {
        brightness = (brightness + 7) % 101;
        const halvery::Raster raster = halvery::thinAndPack(map, brightness);
        benchmark::DoNotOptimize(raster.bits.data());
    }
    state.counters["width"] = map.width;
    state.counters["height"] = map.height;
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BmpToRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterVsPlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NvSaveVsPlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewBrightnessChange)->Unit(benchmark::kMillisecond);
