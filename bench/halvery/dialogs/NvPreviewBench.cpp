// The NV image manager's redraw on a brightness change: the kept picture (576 dots wide, as wide
// as a K600 or K700 prints) scaled into the preview frame and lightened, or "as printed" converted
// to the raster and scaled. The goal is one display frame (16 ms).
#include "halvery/dialogs/NvPreview.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kFrameWidth = 217; // the preview frame of the dialog, inside its outline

QString picture(int width, int height, QImage::Format format) {
    static QTemporaryDir dir;
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(255, 255, 255), qRgb(10, 10, 10), qRgb(128, 128, 128)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int shade = (x / 9 + y / 7) % 3;
            if (format == QImage::Format_Indexed8)
                image.setPixel(x, y, static_cast<uint>(shade));
            else
                image.setPixel(x, y, shade == 0 ? qRgb(250, 250, 250) : qRgb(x % 200, 40, y % 200));
        }
    const QString file =
        dir.filePath(QStringLiteral("p%1x%2-%3.bmp").arg(width).arg(height).arg(format));
    if (!image.save(file, "BMP"))
        std::abort();
    return file;
}

void BM_BrightnessRedraw(benchmark::State& state) {
    const auto format = state.range(2) == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    const QString path =
        picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), format);
    halvery::NvPreview preview;
    if (!preview.load(path))
        std::abort();
    int brightness = 0;
    for (auto _ : state) {
        brightness = (brightness + 7) % 101;
        const QImage shown = state.range(3) != 0
                                 ? preview.renderPrinted(kFrameWidth, 576, brightness)
                                 : preview.render(kFrameWidth, brightness);
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.SetLabel("goal: under 16 ms per redraw");
}
// 576 x 576 and a tall 576 x 2000 picture, 24-bit and palette; and a 2000-dot-wide picture
// that the conversion shrinks to 576. The last argument: 1 as printed.
BENCHMARK(BM_BrightnessRedraw)
    ->ArgsProduct({{576}, {576}, {24, 8}, {0, 1}})
    ->Args({576, 2000, 24, 0})
    ->Args({576, 2000, 24, 1})
    ->Args({2000, 1500, 24, 0})
    ->Args({2000, 1500, 24, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
