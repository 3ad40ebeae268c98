// skin-gen: draws Corvane's skin pictures (frame bitmaps, caption buttons, the menu button base
// and the icons) into a folder. The build runs it so that skin/ sits beside the programs.
//
//   skin-gen <output folder>
//
// Every picture is drawn from the few colours below, so the frame, the buttons and the icons keep
// one look: a light lavender frame, navy titles (56, 57, 94), white pages, and the purple of the
// progress gradient (124, 64, 128) as the accent.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Rows in every caption piece, and the height captionRow is written for: with 32 rows, the
// gradient covers rows 2 to 29 and the two accent lines fall on rows 30 and 31.
constexpr int kCaptionHeight = 32;
// Thickness in pixels of the side and bottom frame edges, and also the length of kEdge, so each
// pixel across an edge takes one kEdge entry.
constexpr int kFrame = 4;
constexpr int kCaptionLeftWidth = 56;
constexpr int kCaptionRightWidth = 96;
// captionBox colours its 26 rows with captionRow, so a box repeats caption rows 0 to 25 row for
// row and never contains the accent rows 30 and 31.
constexpr int kBoxWidth = 26;
constexpr int kBoxHeight = 26;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 36;

const QColor kBorder(86, 88, 128);
const QColor kFrameFill(236, 237, 246);
const QColor kFrameInner(198, 200, 224);
const QColor kCaptionTop(252, 252, 255);
const QColor kCaptionBottom(226, 228, 242);
const QColor kAccent(124, 64, 128);
const QColor kAccentDark(86, 36, 92);
const QColor kNavy(56, 57, 94);
// Fills the button base outside its rounded face; pictures that have no transparency use this
// colour to mark what is left out.
const QColor kMagenta(255, 0, 255);

// Interpolates each channel in floating point: t = 0 gives a and t = 1 gives b. Alpha is not
// mixed, so the result is opaque. For example, mixing (252, 252, 255) with (226, 228, 242) at t =
// 0.5 gives about (239, 240, 248).
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The caption's colour on row y: a soft vertical gradient, a highlight under the outer border,
// and a two-pixel accent line at the bottom that separates the title bar from the window.
QColor captionRow(int y) {
    // The fixed rows are tested before the gradient, so the outer border, the highlight and the
    // two accent rows win over the gradient formula.
    if (y == 0)
        return kBorder;
    if (y == 1)
        return QColor(255, 255, 255);
    if (y == kCaptionHeight - 2)
        return kAccent;
    if (y == kCaptionHeight - 1)
        return kAccentDark;
    // The divisor is 27, so t runs from 0 at row 2 (kCaptionTop) to 1 at row 29 (kCaptionBottom).
    // Neither end overshoots, because rows 30 and 31 return earlier.
    return mix(kCaptionTop, kCaptionBottom, (y - 2) / double(kCaptionHeight - 5));
}

// RGB32 carries no alpha. Every caller in this file repaints each pixel afterwards, so the
// kFrameFill background only shows where a pixel is left unset.
QImage opaque(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kFrameFill);
    return img;
}

// Every column gets the same colour per row, so the borderless 8-pixel centre piece looks the same
// however it is cut horizontally. A border replaces the whole outer column, including the
// highlight and accent rows.
QImage captionPiece(int width, bool leftBorder, bool rightBorder) {
    QImage img = opaque(width, kCaptionHeight);
    for (int y = 0; y < kCaptionHeight; ++y) {
        for (int x = 0; x < width; ++x)
            img.setPixelColor(x, y, captionRow(y));
    }
    if (leftBorder) {
        for (int y = 0; y < kCaptionHeight; ++y)
            img.setPixelColor(0, y, kBorder);
    }
    if (rightBorder) {
        for (int y = 0; y < kCaptionHeight; ++y)
            img.setPixelColor(width - 1, y, kBorder);
    }
    return img;
}

// Frame edge colours from the outside in.
const QColor kEdge[kFrame] = {kBorder, kFrameFill, kFrameFill, kFrameInner};

// All 8 rows are identical. For the left edge, index i maps to x = i, which puts kBorder at x 0.
// For the right edge the mapping is mirrored, which puts kBorder at x 3 and kFrameInner at x 0.
QImage frameVertical(bool left) {
    QImage img = opaque(kFrame, 8);
    for (int y = 0; y < img.height(); ++y) {
        for (int i = 0; i < kFrame; ++i)
            img.setPixelColor(left ? i : kFrame - 1 - i, y, kEdge[i]);
    }
    return img;
}

// The outermost colour goes on the bottom row: kBorder lands on y 3 and kFrameInner on y 0.
QImage frameBottom() {
    QImage img = opaque(8, kFrame);
    for (int x = 0; x < img.width(); ++x) {
        for (int i = 0; i < kFrame; ++i)
            img.setPixelColor(x, kFrame - 1 - i, kEdge[i]);
    }
    return img;
}

// Each pixel takes the kEdge colour of the nearer outer side, found as the smaller of its distance
// from the outer column and from the bottom row. Left corner (2, 3): fromSide 2, fromBottom 0,
// which gives kBorder. Left corner (3, 0): both distances are 3, which gives kFrameInner.
QImage frameCorner(bool left) {
    QImage img = opaque(kFrame, kFrame);
    for (int y = 0; y < kFrame; ++y) {
        for (int x = 0; x < kFrame; ++x) {
            const int fromSide = left ? x : kFrame - 1 - x;
            const int fromBottom = kFrame - 1 - y;
            img.setPixelColor(x, y, kEdge[std::min(fromSide, fromBottom)]);
        }
    }
    return img;
}

enum class Glyph { Minimize, Maximize, Restore, Exit };
enum class BoxState { Normal, Pressed, Over };

// A caption button: drawn on the caption's own rows so it blends in, with a rounded face when
// the mouse is over it or it is pressed. The face sits on rows 4 and below, where the button
// reacts to the mouse.
QImage captionBox(Glyph glyph, BoxState state) {
    QImage img = opaque(kBoxWidth, kBoxHeight);
    for (int y = 0; y < kBoxHeight; ++y) {
        for (int x = 0; x < kBoxWidth; ++x)
            img.setPixelColor(x, y, captionRow(y));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The face spans x 2.5 to 23.5 and y 6.5 to 24.5; the half-pixel offsets centre its 1-pixel
    // outline on pixel rows and columns.
    const QRectF face(2.5, 6.5, kBoxWidth - 5, kBoxHeight - 8);
    const bool exit = glyph == Glyph::Exit;
    QColor ink = kNavy;
    // The Normal state draws no face, only the navy glyph on the caption background.
    if (state != BoxState::Normal) {
        QColor top, bottom;
        if (exit) {
            // Exit uses red faces with white ink, the others lavender faces with purple ink; Over
            // is lighter than Pressed in both cases.
            top = state == BoxState::Over ? QColor(222, 72, 80) : QColor(170, 36, 46);
            bottom = state == BoxState::Over ? QColor(196, 44, 54) : QColor(140, 24, 34);
            ink = Qt::white;
        } else {
            top = state == BoxState::Over ? QColor(244, 240, 250) : QColor(208, 198, 224);
            bottom = state == BoxState::Over ? QColor(222, 214, 236) : QColor(188, 174, 210);
            ink = state == BoxState::Over ? kAccent : kAccentDark;
        }
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(QPen(exit ? bottom.darker(115) : QColor(170, 160, 200), 1));
        p.setBrush(g);
        p.drawRoundedRect(face, 3, 3);
    }
    // The face centre is (13, 15.5). Pressed moves the glyph to (13.5, 16) so it looks pushed in.
    const QPointF c = face.center() + (state == BoxState::Pressed ? QPointF(0.5, 0.5) : QPointF());
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Minimize:
        p.drawLine(c + QPointF(-4.5, 3.5), c + QPointF(4.5, 3.5));
        break;
    case Glyph::Maximize:
        p.drawRect(QRectF(c + QPointF(-4.5, -4), c + QPointF(4.5, 4)));
        break;
    case Glyph::Restore:
        // The front window is a full rectangle. The back window is only a polyline, which ends at
        // (2, 2) on the front rectangle's right edge, so it is never drawn across the front
        // window.
        p.drawRect(QRectF(c + QPointF(-4.5, -1.5), c + QPointF(2, 4.5)));
        p.drawPolyline(QPolygonF({c + QPointF(-2, -1.5), c + QPointF(-2, -4.5),
                                  c + QPointF(4.5, -4.5), c + QPointF(4.5, 2), c + QPointF(2, 2)}));
        break;
    case Glyph::Exit:
        p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
        break;
    }
    return img;
}

// The menu buttons' base: a rounded face with a lavender edge and a purple marker on the left;
// the magenta corners are left out when the button draws it.
QImage buttonBase() {
    // RGB32 has no alpha, so the area outside the face stays the magenta fill.
    QImage img(kButtonWidth, kButtonHeight, QImage::Format_RGB32);
    img.fill(kMagenta);
    QPainter p(&img);
    // No antialiasing: a blended edge would mix magenta into pixels the mask keeps.
    const QRect face(0, 0, kButtonWidth - 1, kButtonHeight - 1);
    QLinearGradient g(0, 0, 0, kButtonHeight);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(243, 243, 250));
    g.setColorAt(1, QColor(228, 229, 242));
    p.setPen(QPen(QColor(184, 186, 214), 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The marker covers columns 1 and 2 and rows 9 to 26, leaving 9 rows above and 9 below, so it
    // sits vertically centred.
    p.drawRect(QRect(1, 9, 2, kButtonHeight - 18));
    p.setPen(QColor(255, 255, 255));
    // The highlight on row 1 runs from x 6 to x 113, inset past the 5-pixel corner radius so it
    // stays inside the rounded edge.
    p.drawLine(6, 1, kButtonWidth - 7, 1);
    return img;
}

// Icons: a rounded badge in the icon's colour with a white pictogram, drawn on a 32-unit grid.
using Pictogram = std::function<void(QPainter&)>;

// file is the name the icon is written under, top and bottom are the badge gradient's ends, and
// draw paints the pictogram in the 32-unit coordinates set by drawIcon.
struct IconDesign {
    const char* file;
    QColor top;
    QColor bottom;
    Pictogram draw;
};

QPen ink(double width) {
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A receipt printer seen from the front: paper going in, the body with its slot, a printed
// receipt coming out.
void printerShape(QPainter& p, double y0) {
    // Translucent black over the white body and receipt, so the slot and the printed lines show as
    // grey.
    const QColor slot(0, 0, 0, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10.5, y0, 11, 4));                 // paper in
    p.drawRoundedRect(QRectF(4.5, y0 + 5, 23, 9), 2, 2); // body
    p.setBrush(slot);
    p.drawRect(QRectF(8.5, y0 + 10.5, 15, 1.6)); // paper slot
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10.5, y0 + 12.5, 11, 7)); // receipt out
    p.setBrush(slot);
    p.drawRect(QRectF(12.5, y0 + 14.5, 7, 1.2));
    p.drawRect(QRectF(12.5, y0 + 17, 5, 1.2));
}

// Draws count concentric arcs with radii first, first + gap, and so on. Angles are in sixteenths
// of a degree: a start of 45° and a span of 90° give the upper quarter, centred on straight up.
// With first 3.5, gap 3.5 and count 2, the radii are 3.5 and 7.
void arcs(QPainter& p, QPointF c, int count, double first, double gap, double width) {
    p.setPen(ink(width));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double r = first + i * gap;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
}

// skin.ico and Netprinter.ico share one pictogram, a printer whose top sits at y 10 with two arcs
// above it, and differ only in badge colours. Printer.ico starts at y 6 instead, so the printer
// alone spans y 6 to 25.5, near the badge's centre.
std::vector<IconDesign> iconDesigns() {
    return {
        {"skin.ico", QColor(150, 88, 156), QColor(86, 36, 92),
         [](QPainter& p) {
             printerShape(p, 10);
             arcs(p, QPointF(16, 11), 2, 3.5, 3.5, 1.8);
         }},
        {"ok.ico", QColor(72, 176, 108), QColor(30, 120, 66),
         [](QPainter& p) {
             p.setPen(ink(3.6));
             p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23.5, 10.5)}));
         }},
        {"close.ico", QColor(222, 80, 86), QColor(160, 30, 40),
         [](QPainter& p) {
             p.setPen(ink(3.6));
             p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
             p.drawLine(QPointF(10.5, 21.5), QPointF(21.5, 10.5));
         }},
        {"Refresh.ico", QColor(84, 132, 210), QColor(40, 80, 160),
         [](QPainter& p) {
             p.setPen(ink(3));
             // A 280° sweep starting at 60° ends at 340°, which leaves an 80° gap at the upper
             // right where the arrowhead triangle sits.
             p.drawArc(QRectF(9, 9, 14, 14), 60 * 16, 280 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({QPointF(18, 5.5), QPointF(24.5, 10), QPointF(17.5, 13.5)}));
         }},
        {"internet.ico", QColor(56, 168, 178), QColor(20, 110, 124),
         [](QPainter& p) {
             p.setPen(ink(2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(7, 7, 18, 18));
             p.drawEllipse(QRectF(12, 7, 8, 18));
             p.drawLine(QPointF(7, 16), QPointF(25, 16));
             p.drawLine(QPointF(9, 11.5), QPointF(23, 11.5));
             p.drawLine(QPointF(9, 20.5), QPointF(23, 20.5));
         }},
        {"Network.ico", QColor(96, 98, 150), QColor(50, 52, 96),
         [](QPainter& p) {
             p.setPen(ink(2.4));
             p.drawLine(QPointF(16, 10), QPointF(9.5, 22));
             p.drawLine(QPointF(16, 10), QPointF(22.5, 22));
             p.drawLine(QPointF(9.5, 22), QPointF(22.5, 22));
             p.setPen(Qt::NoPen);
             // White discs of radius 4 sit on the three line ends, covering where the lines meet.
             p.setBrush(Qt::white);
             for (QPointF c : {QPointF(16, 10), QPointF(9.5, 22), QPointF(22.5, 22)})
                 p.drawEllipse(c, 4, 4);
         }},
        {"setting.ico", QColor(128, 132, 150), QColor(70, 74, 92),
         [](QPainter& p) {
             QPainterPath gear;
             const QPointF c(16, 16);
             // The 16 steps of π/8 alternate between radius 10.5 (a tooth) and radius 7.8 (a gap),
             // and each step adds two points 0.17 rad either side. That gives 32 vertices and 8
             // teeth.
             for (int i = 0; i < 16; ++i) {
                 const double a0 = i * M_PI / 8;
                 const double r = (i % 2 == 0) ? 10.5 : 7.8;
                 const QPointF a(c.x() + r * std::cos(a0 - 0.17), c.y() + r * std::sin(a0 - 0.17));
                 const QPointF b(c.x() + r * std::cos(a0 + 0.17), c.y() + r * std::sin(a0 + 0.17));
                 if (i == 0)
                     gear.moveTo(a);
                 else
                     gear.lineTo(a);
                 gear.lineTo(b);
             }
             gear.closeSubpath();
             gear.addEllipse(c, 3.4, 3.4);
             // With the odd-even rule, the centre circle of radius 3.4 is cut out of the gear
             // instead of being filled.
             gear.setFillRule(Qt::OddEvenFill);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawPath(gear);
         }},
        {"connection.ico", QColor(238, 156, 64), QColor(196, 100, 20),
         [](QPainter& p) {
             p.setPen(ink(2.6));
             p.setBrush(Qt::NoBrush);
             // Turns the coordinates so the two links lie on a diagonal. The rectangles span x −11
             // to 1 and −1 to 11, so they overlap by 2 units like chain links.
             p.translate(16, 16);
             p.rotate(-45);
             p.drawRoundedRect(QRectF(-11, -4, 12, 8), 4, 4);
             p.drawRoundedRect(QRectF(-1, -4, 12, 8), 4, 4);
         }},
        {"Config.ico", QColor(150, 88, 156), QColor(96, 44, 104),
         [](QPainter& p) {
             p.setPen(ink(2.2));
             const double ys[] = {10, 16, 22};
             const double knobs[] = {20, 12, 18};
             for (int i = 0; i < 3; ++i)
                 p.drawLine(QPointF(8, ys[i]), QPointF(24, ys[i]));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QPointF(knobs[i], ys[i]), 3.2, 3.2);
         }},
        {"Printer.ico", QColor(84, 88, 140), QColor(44, 46, 86),
         [](QPainter& p) { printerShape(p, 6); }},
        {"Upload.ico", QColor(72, 176, 150), QColor(24, 118, 100),
         [](QPainter& p) {
             p.setPen(ink(2.8));
             p.drawLine(QPointF(16, 20), QPointF(16, 8.5));
             p.drawPolyline(QPolygonF({QPointF(10.5, 13.5), QPointF(16, 8), QPointF(21.5, 13.5)}));
             p.drawPolyline(QPolygonF(
                 {QPointF(8.5, 19), QPointF(8.5, 24), QPointF(23.5, 24), QPointF(23.5, 19)}));
         }},
        {"Netprinter.ico", QColor(84, 132, 210), QColor(40, 80, 160),
         [](QPainter& p) {
             printerShape(p, 10);
             arcs(p, QPointF(16, 11), 2, 3.5, 3.5, 1.8);
         }},
        {"Security.ico", QColor(196, 70, 82), QColor(124, 22, 36),
         [](QPainter& p) {
             p.setPen(ink(2.6));
             p.setBrush(Qt::NoBrush);
             // The shackle is the upper half of a 10 × 12 ellipse, with straight legs down to y
             // 15. The body starting at y 14.5 covers the leg ends.
             p.drawArc(QRectF(11, 6.5, 10, 12), 0, 180 * 16);
             p.drawLine(QPointF(11, 12.5), QPointF(11, 15));
             p.drawLine(QPointF(21, 12.5), QPointF(21, 15));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(8.5, 14.5, 15, 11), 2, 2);
             // The keyhole reuses this badge's bottom colour, so it looks cut through the white
             // body.
             p.setBrush(QColor(124, 22, 36));
             p.drawEllipse(QPointF(16, 19.5), 1.8, 1.8);
         }},
    };
}

QImage drawIcon(const IconDesign& shape, int pixels) {
    // ARGB32 filled transparent, so the corners outside the rounded badge keep alpha 0; iconFile
    // later marks those pixels in the mask.
    QImage img(pixels, pixels, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit design onto the requested size; at 16 pixels, one unit is half a pixel.
    p.scale(pixels / 32.0, pixels / 32.0);
    QLinearGradient g(0, 1, 0, 31);
    g.setColorAt(0, shape.top);
    g.setColorAt(1, shape.bottom);
    p.setPen(QPen(shape.bottom.darker(120), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 7, 7);
    // A soft sheen on the upper half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawRoundedRect(QRectF(3, 3, 26, 12), 5, 5);
    shape.draw(p);
    return img;
}

// Little-endian, low byte first; only the low 16 bits of v are written.
void put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Little-endian, low byte first; 40, for example, becomes the bytes 40, 0, 0, 0.
void put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// An icon file of 32-bit images with alpha, one per size.
QByteArray iconFile(const std::vector<QImage>& images) {
    // dir collects the 6-byte header and one 16-byte directory entry per image; data collects the
    // image bodies in the same order. The result is the two joined.
    QByteArray dir;
    QByteArray data;
    // Header: reserved 0, type 1 (icon), then the image count.
    put16(dir, 0);
    put16(dir, 1);
    put16(dir, static_cast<int>(images.size()));
    // The first image starts right after the header and all entries: with 3 images, 6 + 48 = 54.
    const quint32 first = 6 + 16 * static_cast<quint32>(images.size());
    for (const QImage& img : images) {
        const int w = img.width();
        const int h = img.height();
        // Mask rows hold 1 bit per pixel, padded to 4 bytes. Widths 16, 24 and 32 all give 4 bytes
        // per row.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray entry;
        // A 40-byte bitmap header. The height is doubled because the stored bitmap covers the
        // colour rows plus the mask rows. It records 1 plane, 32 bits per pixel and no
        // compression, followed by the body size and four zero fields.
        put32(entry, 40);
        put32(entry, static_cast<quint32>(w));
        put32(entry, static_cast<quint32>(h * 2));
        put16(entry, 1);
        put16(entry, 32);
        put32(entry, 0);
        // Colour bytes plus mask bytes: for 16 × 16, 1024 + 64 = 1088.
        put32(entry, static_cast<quint32>(w * h * 4 + maskStride * h));
        for (int i = 0; i < 4; ++i)
            put32(entry, 0);
        // Rows are written bottom-up, in blue, green, red, alpha order.
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const QRgb px = img.pixel(x, y); // straight alpha from Format_ARGB32
                entry.append(char(qBlue(px)));
                entry.append(char(qGreen(px)));
                entry.append(char(qRed(px)));
                entry.append(char(qAlpha(px)));
            }
        }
        // A mask bit is set, most significant bit first, only for fully transparent pixels. Partly
        // transparent edge pixels keep bit 0 and rely on their alpha.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            for (int x = 0; x < w; ++x) {
                if (qAlpha(img.pixel(x, y)) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
            entry.append(row);
        }
        // Width and height are stored in single bytes, which holds the 16, 24 and 32 used here.
        // Colour count and reserved are 0; planes and bit depth repeat the bitmap header.
        dir.append(char(w));
        dir.append(char(h));
        dir.append(char(0));
        dir.append(char(0));
        put16(dir, 1);
        put16(dir, 32);
        put32(dir, static_cast<quint32>(entry.size()));
        // The offset must be taken before this entry is appended to data. It equals first plus the
        // bytes of all earlier images.
        put32(dir, first + static_cast<quint32>(data.size()));
        data.append(entry);
    }
    return dir + data;
}

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    // A short write counts as a failure, just like a failed open; either case is reported on
    // stderr.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "skin-gen: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

bool saveBitmap(const QDir& dir, const char* name, const QImage& image) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    // Converting to 24-bit RGB removes any alpha before saving as BMP, so the magenta corners of
    // btn_base reach the file as plain colour.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "skin-gen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

// Exit codes: 2 for wrong usage, 1 if the folder cannot be created or any file fails to write, and
// 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin-gen <output folder>\n");
        return 2;
    }
    QDir dir;
    // mkpath also creates missing parent folders and succeeds if the folder already exists.
    if (!dir.mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "skin-gen: cannot create %s\n", argv[1]);
        return 1;
    }
    dir.setPath(QString::fromLocal8Bit(argv[1]));

    struct Named {
        const char* name;
        QImage image;
    };
    // Every bitmap is drawn before any file is written.
    const Named bitmaps[] = {
        {"caption_left.bmp", captionPiece(kCaptionLeftWidth, true, false)},
        {"caption_center.bmp", captionPiece(8, false, false)},
        {"caption_right.bmp", captionPiece(kCaptionRightWidth, false, true)},
        {"frame_left.bmp", frameVertical(true)},
        {"frame_leftbottom.bmp", frameCorner(true)},
        {"frame_bottom.bmp", frameBottom()},
        {"frame_rightbottom.bmp", frameCorner(false)},
        {"frame_right.bmp", frameVertical(false)},
        {"box_minimize.bmp", captionBox(Glyph::Minimize, BoxState::Normal)},
        {"box_maximize.bmp", captionBox(Glyph::Maximize, BoxState::Normal)},
        {"box_restore.bmp", captionBox(Glyph::Restore, BoxState::Normal)},
        {"box_exit.bmp", captionBox(Glyph::Exit, BoxState::Normal)},
        {"box_minimize_on.bmp", captionBox(Glyph::Minimize, BoxState::Pressed)},
        {"box_maximize_on.bmp", captionBox(Glyph::Maximize, BoxState::Pressed)},
        {"box_restore_on.bmp", captionBox(Glyph::Restore, BoxState::Pressed)},
        {"box_exit_on.bmp", captionBox(Glyph::Exit, BoxState::Pressed)},
        {"box_minimize_over.bmp", captionBox(Glyph::Minimize, BoxState::Over)},
        {"box_maximize_over.bmp", captionBox(Glyph::Maximize, BoxState::Over)},
        {"box_restore_over.bmp", captionBox(Glyph::Restore, BoxState::Over)},
        {"box_exit_over.bmp", captionBox(Glyph::Exit, BoxState::Over)},
        {"btn_base.bmp", buttonBase()},
    };
    bool ok = true;
    // The save comes first in the expression, so every file is still attempted after an earlier
    // failure; with ok first, short-circuiting would skip the remaining files.
    for (const Named& b : bitmaps)
        ok = saveBitmap(dir, b.name, b.image) && ok;

    for (const IconDesign& shape : iconDesigns()) {
        std::vector<QImage> sizes;
        // The order 16, 24, 32 fixes the order of the entries in each icon file.
        for (int px : {16, 24, 32})
            sizes.push_back(drawIcon(shape, px));
        ok = writeFile(dir, QString::fromLatin1(shape.file), iconFile(sizes)) && ok;
    }
    return ok ? 0 : 1;
}
