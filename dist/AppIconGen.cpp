// Draws the two programs' desktop icons into a hicolor icon theme folder: one drawing, written
// once as SVG and rasterised at the usual sizes, so the menu entry looks the same at every size.
//
//   app-icon-gen <theme-folder>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdio>
#include <functional>

namespace {

// One icon to write: `id` names its files (<id>.svg and <id>.png), `title` goes into the SVG,
// `top` and `bottom` are the gradient's ends, and `pictogram` draws on the 32-unit grid drawIcon
// sets up.
struct AppIcon {
    const char* id;
    const char* title;
    QColor top;
    QColor bottom;
    std::function<void(QPainter&)> pictogram;
};

QPen ink(double width) {
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A receipt printer from the front, on a 32-unit grid: body, paper slot and receipt.
void printer(QPainter& p, double y0) {
    // Translucent black (alpha 110) darkens the white body where it is drawn over it.
    const QColor slot(0, 0, 0, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4.5, y0, 23, 9), 2, 2);
    p.setBrush(slot);
    p.drawRect(QRectF(8.5, y0 + 5.5, 15, 1.6));
    p.setBrush(Qt::white);
    // The receipt starts inside the body and reaches y0 + 14.5: with y0 13 that is 27.5, inside
    // the frame, which ends at 30.5.
    p.drawRect(QRectF(10.5, y0 + 7.5, 11, 7));
    p.setBrush(slot);
    p.drawRect(QRectF(12.5, y0 + 9.5, 7, 1.2));
    p.drawRect(QRectF(12.5, y0 + 12, 5, 1.2));
}

void corvanePictogram(QPainter& p) {
    // Radio waves above the printer: the WLAN module inside it.
    p.setPen(ink(1.8));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(16, 13);
    for (double r : {4.0, 7.5}) {
        // Angles are in sixteenths of a degree: a 90-degree span from 45 degrees, the top quarter
        // of each circle.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    printer(p, 13);
}

void halveryPictogram(QPainter& p) {
    printer(p, 13);
    // Three setting sliders above the printer: its memory switches.
    p.setPen(ink(1.4));
    for (int i = 0; i < 3; ++i) {
        // Slider tracks at x 10, 16 and 22, each from y 4.5 down to 11.
        const double x = 10 + i * 6;
        p.drawLine(QPointF(x, 4.5), QPointF(x, 11));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each knob's height on its track, matching the three x positions in order.
    const double knobs[] = {9, 6.5, 8};
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(10 + i * 6, knobs[i]), 1.7, 1.7);
    }
}

void drawIcon(QPainter& p, const AppIcon& icon, double pixels) {
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto `pixels`: at 48 one unit is 1.5 pixels, at 256 it is 8.
    p.scale(pixels / 32.0, pixels / 32.0);
    QLinearGradient g(0, 1, 0, 31);
    g.setColorAt(0, icon.top);
    g.setColorAt(1, icon.bottom);
    // The border is the bottom colour darkened by 20%.
    p.setPen(QPen(icon.bottom.darker(120), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    // A translucent white band over the upper part as a highlight.
    p.drawRoundedRect(QRectF(3, 3, 26, 12), 5, 5);
    icon.pictogram(p);
}

bool writeIcon(const QString& theme, const AppIcon& icon) {
    const QString name = QString::fromLatin1(icon.id);
    const QString scalable = theme + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable))
        return false;
    QSvgGenerator svg;
    svg.setFileName(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QString::fromLatin1(icon.title));
    {
        QPainter p(&svg);
        drawIcon(p, icon, 256);
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = theme + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder))
            return false;
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        // Cleared to transparent because the rounded corners are never painted.
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            drawIcon(p, icon, size);
        }
        // The first folder or PNG that cannot be written ends the whole icon with false.
        if (!img.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icon-gen <theme-folder>\n");
        // Exit code 2 is a usage error, 1 a failed write.
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const AppIcon icons[] = {
        {"com.vantori.Corvane", "Corvane", QColor(150, 88, 156), QColor(86, 36, 92),
         corvanePictogram},
        {"com.vantori.Halvery", "Halvery", QColor(84, 132, 210), QColor(40, 80, 160),
         halveryPictogram},
    };
    for (const AppIcon& icon : icons) {
        // Stops at the first icon that fails; the icons before it are already written.
        if (!writeIcon(theme, icon)) {
            std::fprintf(stderr, "app-icon-gen: cannot write %s\n", icon.id);
            return 1;
        }
    }
    return 0;
}
