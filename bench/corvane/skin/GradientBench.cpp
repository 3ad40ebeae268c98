// The gradient bar is repainted after every progress step of a transfer, on the thread that runs
// the transfer: its layout and band fills beside Qt's own linear gradient over the same bar.
#include "corvane/skin/CGradientProgressCtrl.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using corvane::GradientParams;

constexpr int kWidth = 400;
constexpr int kHeight = 20;

GradientParams transferBar(int position) {
    return {0, 100, position, QColor(124, 64, 128), QColor(34, 0, 0), true, kWidth};
}

void BM_GradientLayout(benchmark::State& state) {
    int position = 1;
    for (auto _ : state) {
        auto layout = corvane::layoutGradient(transferBar(position));
        benchmark::DoNotOptimize(layout);
        position = position % 100 + 1;
    }
}
BENCHMARK(BM_GradientLayout);

void BM_GradientBarFill(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const int position = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QPainter p(&image);
        const auto layout = corvane::layoutGradient(transferBar(position));
        for (const auto& band : layout.bands)
            p.fillRect(QRect(band.from, 0, band.to - band.from, kHeight), band.colour);
        p.fillRect(QRect(layout.backgroundFrom, 0, kWidth - layout.backgroundFrom, kHeight),
                   QColor(245, 204, 176));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GradientBarFill)->Arg(1)->Arg(50)->Arg(100);

// Reference: one linear-gradient fill of the same extent.
void BM_LinearGradientReference(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const int extent = kWidth * static_cast<int>(state.range(0)) / 100;
    for (auto _ : state) {
        QPainter p(&image);
        QLinearGradient g(0, 0, kWidth, 0);
        g.setColorAt(0, QColor(124, 64, 128));
        g.setColorAt(1, QColor(34, 0, 0));
        p.fillRect(QRect(0, 0, extent, kHeight), g);
        p.fillRect(QRect(extent, 0, kWidth - extent, kHeight), QColor(245, 204, 176));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LinearGradientReference)->Arg(1)->Arg(50)->Arg(100);

} // namespace
