/*
 * Works out what a gradient progress bar draws as a plain GradientLayout value, then paints that
 * value. layoutGradient cuts the bar's length into one band per step of the largest colour channel
 * difference and stops after the first band that passes the filled extent; the background is
 * painted from there to the end. The widget keeps its own lower, upper and position, which may lie
 * outside the QProgressBar range, and paintEvent draws from them through currentLayout into a
 * CMemDC. The colour setters store and schedule a repaint, while SetPos repaints at once.
 */
#include "corvane/skin/CGradientProgressCtrl.h"

#include "corvane/skin/CMemDC.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corvane {

QString percentText(int lower, int upper, int position) {
    // Equal bounds would divide by zero, so they give no text. For lower 0, upper 200 and position
    // 50 the value is 25 and the text " 25 %", padded to three places.
    if (upper == lower)
        return {};
    const double value =
        (static_cast<double>(position) - lower) * 100.0 / (static_cast<double>(upper) - lower);
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f %%", value);
    return QString::fromLatin1(text);
}

GradientLayout layoutGradient(const GradientParams& p) {
    GradientLayout out;
    // Outside the range (and for a range whose top is 0, where the fill has no measure) the bar
    // is empty.
    if (p.position <= p.lower || p.position > p.upper || p.upper == 0 || p.length <= 0)
        return out;
    out.empty = false;
    // Measured from 0 rather than from lower: with upper 100, position 40 and length 200 the
    // extent is 80.
    out.extent = static_cast<double>(p.position) / p.upper * p.length;

    const int dr = p.end.red() - p.start.red();
    const int dg = p.end.green() - p.start.green();
    const int db = p.end.blue() - p.start.blue();
    // Red (255, 0, 0) to blue (0, 0, 255) differs by 255 in red and blue, giving 255 bands; equal
    // colours give 255 bands all in the start colour.
    out.steps = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    const bool flat = out.steps == 0;
    if (flat)
        out.steps = 255;

    // Usually less than a pixel: 200 / 255 is about 0.784, so after truncation some bands are
    // empty.
    const double band = static_cast<double>(p.length) / out.steps;
    out.backgroundFrom = p.length;
    // Bands up to the extent and one more; a negative extent (a range below 0) needs one.
    const int needed = std::clamp(static_cast<int>(out.extent / band) + 2, 1, out.steps);
    out.bands.reserve(static_cast<size_t>(needed));
    for (int i = 0; i < out.steps; ++i) {
        const double from = i * band;
        const double to = (i + 1) * band;
        auto component = [&](int start, int diff) {
            // Band i gets start + i x diff / steps, truncated; the last band is i = steps - 1, so
            // the end colour itself is not reached. Going from red 255 to 0 over 255 steps, band
            // 10 has red 245.
            return flat ? start
                        : static_cast<int>(start + static_cast<double>(i) * diff / out.steps);
        };
        out.bands.push_back({static_cast<int>(from), static_cast<int>(to),
                             QColor(component(p.start.red(), dr), component(p.start.green(), dg),
                                    component(p.start.blue(), db))});
        // With length 200, 255 steps and extent 80, band 102 ends at about 80.78, which passes 80,
        // so the background starts at 80. When the extent is the whole length no band passes it
        // and backgroundFrom stays at length.
        if (to > out.extent) {
            out.backgroundFrom = static_cast<int>(to);
            break;
        }
    }
    if (p.showPercent)
        out.text = percentText(p.lower, p.upper, p.position);
    return out;
}

CGradientProgressCtrl::CGradientProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    // Taken once here; a later palette change does not move it.
    background_ = palette().color(QPalette::Button);
    // The base's text is off because paintEvent draws its own percentage.
    setTextVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QProgressBar::setRange(lower_, upper_);
    QProgressBar::setValue(position_);
}

void CGradientProgressCtrl::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    position_ = lower;
    // The base needs an ordered range, so a reversed one is passed sorted while this widget keeps
    // the bounds as given.
    QProgressBar::setRange(std::min(lower, upper), std::max(lower, upper));
    QProgressBar::setValue(lower);
    update();
}

void CGradientProgressCtrl::SetPos(int position) {
    position_ = position;
    // The base keeps only values in its range; ours keeps whatever was set (above the range
    // means an empty bar).
    if (position >= minimum() && position <= maximum())
        QProgressBar::setValue(position);
    // Repaints at once rather than scheduling, so a loop calling SetPos shows every step.
    repaint();
}

void CGradientProgressCtrl::StepIt() {
    // Neither clamped nor wrapped: stepping beyond upper makes the bar empty.
    SetPos(position_ + step_);
}

void CGradientProgressCtrl::SetStartColour(const QColor& c) {
    start_ = c;
    update();
}

void CGradientProgressCtrl::SetEndColour(const QColor& c) {
    end_ = c;
    update();
}

void CGradientProgressCtrl::SetBkColour(const QColor& c) {
    background_ = c;
    update();
}

void CGradientProgressCtrl::SetTextColour(const QColor& c) {
    text_ = c;
    update();
}

void CGradientProgressCtrl::ShowPercent(bool show) {
    showPercent_ = show;
    update();
}

void CGradientProgressCtrl::applyTransferLook() {
    SetRange(0, 100);
    ShowPercent(true);
    SetStartColour(QColor(124, 64, 128));
    SetEndColour(QColor(34, 0, 0));
    SetTextColour(QColor(255, 255, 255));
    SetBkColour(QColor(245, 204, 176));
}

GradientLayout CGradientProgressCtrl::currentLayout() const {
    const bool vertical = orientation() == Qt::Vertical;
    // Length runs along the bar's axis: width when horizontal, height when vertical.
    return layoutGradient(
        {lower_, upper_, position_, start_, end_, showPercent_, vertical ? height() : width()});
}

void CGradientProgressCtrl::paintEvent(QPaintEvent*) {
    QPainter target(this);
    CMemDC dc(target, rect());
    QPainter& p = dc.painter();
    const GradientLayout layout = currentLayout();
    if (layout.empty) {
        // An empty bar uses the palette's button colour, not the colour set with SetBkColour.
        p.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    const bool vertical = orientation() == Qt::Vertical;
    auto stretch = [&](int from, int to) {
        // Bands run left to right, or top to bottom on a vertical bar, each across the full
        // thickness.
        return vertical ? QRect(0, from, width(), to - from) : QRect(from, 0, to - from, height());
    };
    for (const GradientBand& band : layout.bands)
        p.fillRect(stretch(band.from, band.to), band.colour);
    const int length = vertical ? height() : width();
    if (layout.backgroundFrom < length)
        p.fillRect(stretch(layout.backgroundFrom, length), background_);
    if (!layout.text.isEmpty()) {
        p.setPen(text_);
        p.setFont(font());
        // Centred on the whole bar, not on the filled part.
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, layout.text);
    }
}

} // namespace corvane
