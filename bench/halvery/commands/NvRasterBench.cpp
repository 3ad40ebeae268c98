// The BMP-to-raster conversion of a large picture (4000 x 3000, 24 bits, about 36 MB) beside a
// plain read of the same file with QImage, in one run. BM_RasterVsPlainRead times both in
// each iteration and reports their ratio as the counter "ratio".
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

const QString& largePicture() {
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                line[x] =
                    ((x / 7 + y / 5) % 3 == 0) ? qRgb(x % 256, y % 256, 40) : qRgb(240, 240, 240);
        }
        const QString file = dir.filePath(QStringLiteral("large.bmp"));
        if (!image.save(file, "BMP"))
            std::abort();
        return file;
    }();
    return path;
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
    using Clock = std::chrono::steady_clock;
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
        read += std::chrono::duration<double>(t1 - t0).count();
        convert += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = read > 0 ? convert / read : 0;
    state.counters["read_ms"] = 1000 * read / static_cast<double>(state.iterations());
    state.counters["raster_ms"] = 1000 * convert / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BmpToRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterVsPlainRead)->Unit(benchmark::kMillisecond);
