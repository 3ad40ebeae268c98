/*
 * Holds the skin's shared resources in one program-wide instance: bitmaps read from a fixed table
 * of BMP names, icons read from ICO files and kept at three sizes per slot, five colours and three
 * fonts. Each load walks its name table, clears every entry before reading it and returns how many
 * entries it filled. Readers index straight into the arrays; outside the ranges they get an empty
 * pixmap, black or nullptr. Colours are set by the constructor, but fonts stay empty until
 * createStandardFonts or createSkinFont runs, so skinFontOrDefault gives the application font
 * until then.
 */
#include "corvane/skin/CGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QScreen>
#include <vector>

namespace corvane {

namespace {

// Entry i is the file of Bitmap value i, so this order has to follow the enum's.
constexpr const char* kBitmapFiles[CGlobal::kBitmapCount] = {
    "caption_left.bmp",      "caption_center.bmp",    "caption_right.bmp",     "frame_left.bmp",
    "frame_leftbottom.bmp",  "frame_bottom.bmp",      "frame_rightbottom.bmp", "frame_right.bmp",
    "box_minimize.bmp",      "box_maximize.bmp",      "box_restore.bmp",       "box_exit.bmp",
    "box_minimize_on.bmp",   "box_maximize_on.bmp",   "box_restore_on.bmp",    "box_exit_on.bmp",
    "box_minimize_over.bmp", "box_maximize_over.bmp", "box_restore_over.bmp",  "box_exit_over.bmp",
    "btn_base.bmp",
};

// Slots 0 and 1 share the caption icon (active and inactive window); slot 14 stays empty.
constexpr const char* kIconFiles[CGlobal::kIconSlots] = {
    "skin.ico",     "skin.ico",    "ok.ico",         "close.ico",      "Refresh.ico",
    "internet.ico", "Network.ico", "setting.ico",    "connection.ico", "Config.ico",
    "Printer.ico",  "Upload.ico",  "Netprinter.ico", "Security.ico",   nullptr,
};

// Edge length in pixels for each IconSize index, also used as the size asked of iconFrame.
constexpr int kIconPixels[CGlobal::kIconSizes] = {16, 24, 32};

// Returned by reference for lookups outside the ranges; built on first use.
const QPixmap& emptyPixmap() {
    static const QPixmap empty;
    return empty;
}

// Every frame of an icon file, in file order; read once for all the sizes taken from it.
std::vector<QImage> loadIconFrames(const QString& path) {
    QImageReader reader(path, "ico");
    // The format is known: no other image plugin is loaded to guess it.
    reader.setAutoDetectImageFormat(false);
    std::vector<QImage> frames;
    // At least one read is tried even when imageCount() reports 0 or less; a frame that fails to
    // read is skipped, and a failed jump ends the loop.
    for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        QImage frame = reader.read();
        if (!frame.isNull())
            frames.push_back(std::move(frame));
    }
    return frames;
}

// The frame whose size is `pixels`, or the best frame scaled to it.
QPixmap iconFrame(const std::vector<QImage>& frames, int pixels) {
    const QImage* best = nullptr;
    for (const QImage& frame : frames) {
        if (frame.width() == pixels && frame.height() == pixels)
            return QPixmap::fromImage(frame);
        // Without an exact square match the widest frame is scaled, so a smaller size is usually
        // made by shrinking: from frames of 16 and 48 pixels, a 24-pixel icon is the 48 frame
        // scaled to 24 x 24.
        if (!best || frame.width() > best->width())
            best = &frame;
    }
    // No frames at all, as for a missing file, gives a null pixmap.
    if (!best)
        return {};
    return QPixmap::fromImage(
        best->scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QString CGlobal::bitmapFileName(int index) {
    return index >= 0 && index < kBitmapCount ? QString::fromLatin1(kBitmapFiles[index])
                                              : QString();
}

QString CGlobal::iconFileName(int slot) {
    // The nullptr entry gives an empty name, which loadSkinIcons takes as nothing to load.
    return slot >= 0 && slot < kIconSlots && kIconFiles[slot]
               ? QString::fromLatin1(kIconFiles[slot])
               : QString();
}

int CGlobal::iconPixels(int sizeIndex) {
    return sizeIndex >= 0 && sizeIndex < kIconSizes ? kIconPixels[sizeIndex] : 0;
}

CGlobal& CGlobal::instance() {
    // Created on the first call and destroyed at program exit.
    static CGlobal global;
    return global;
}

// The start-up colours from the outset, so a window made before start-up finished (a test, a
// tool) is still drawn on white rather than on black.
CGlobal::CGlobal() {
    setStandardColours();
}
CGlobal::~CGlobal() = default;

// With the program in /opt/x/bin this tries /opt/x/bin/skin, then /opt/x/share/corvane/skin; when
// neither exists the first is returned anyway, so every file read fails and every entry stays
// empty.
QString CGlobal::defaultSkinFolder() {
    // Beside the program in the build tree; under share/ when installed.
    const QString bin = QCoreApplication::applicationDirPath();
    const QString beside = bin + QStringLiteral("/skin");
    if (QDir(beside).exists())
        return beside;
    const QString installed = bin + QStringLiteral("/../share/corvane/skin");
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return beside;
}

int CGlobal::loadSkinBitmaps() {
    return loadSkinBitmaps(defaultSkinFolder());
}

int CGlobal::loadSkinBitmaps(const QString& skinFolder) {
    const QDir dir(skinFolder);
    int loaded = 0;
    for (int i = 0; i < kBitmapCount; ++i) {
        // Cleared first so a file that fails now leaves an empty entry rather than the previous
        // skin's bitmap.
        bitmaps_[i] = QPixmap();
        // BMP is read by Qt itself; naming the format keeps every image plugin from being
        // loaded to look at the file first.
        QImageReader reader(dir.filePath(bitmapFileName(i)), "bmp");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        bitmaps_[i] = QPixmap::fromImage(image);
        ++loaded;
    }
    return loaded;
}

int CGlobal::loadSkinIcons() {
    return loadSkinIcons(defaultSkinFolder());
}

int CGlobal::loadSkinIcons(const QString& skinFolder) {
    const QDir dir(skinFolder);
    int loaded = 0;
    for (int slot = 0; slot < kIconSlots; ++slot) {
        // Same as for the bitmaps: a slot whose file fails is left empty, not holding the old
        // icons.
        for (auto& icon : icons_[slot])
            icon = QPixmap();
        const QString name = iconFileName(slot);
        if (name.isEmpty())
            continue;
        // Each slot reads its own file, so slots 0 and 1 both read the same ICO.
        const std::vector<QImage> frames = loadIconFrames(dir.filePath(name));
        bool any = false;
        for (int s = 0; s < kIconSizes; ++s) {
            icons_[slot][s] = iconFrame(frames, kIconPixels[s]);
            any = any || !icons_[slot][s].isNull();
        }
        // Counts slots, not pixmaps: a slot counts once if at least one of its three sizes came
        // out.
        loaded += any ? 1 : 0;
    }
    return loaded;
}

const QPixmap& CGlobal::SkinBitmap(int index) const {
    return index >= 0 && index < kBitmapCount ? bitmaps_[index] : emptyPixmap();
}

QSize CGlobal::SkinBitmapSize(int index) const {
    const QPixmap& p = SkinBitmap(index);
    return p.isNull() ? QSize(0, 0) : p.size();
}

const QPixmap& CGlobal::SkinIcon(int slot, int sizeIndex) const {
    if (slot < 0 || slot >= kIconSlots || sizeIndex < 0 || sizeIndex >= kIconSizes)
        return emptyPixmap();
    return icons_[slot][sizeIndex];
}

void CGlobal::setSkinColour(int index, const QColor& colour) {
    if (index >= 0 && index < kColourCount)
        colours_[index] = colour;
}

QColor CGlobal::SkinColour(int index) const {
    // An entry never set holds an invalid colour, which reads as black, as does an index outside
    // the range.
    if (index < 0 || index >= kColourCount || !colours_[index].isValid())
        return QColor(0, 0, 0);
    return colours_[index];
}

const QFont* CGlobal::createSkinFont(int index, const QString& faceName, int points, bool bold) {
    if (index < 0 || index >= kFontCount)
        return nullptr;
    // The old font is destroyed even when the new arguments are then rejected, so any pointer
    // earlier returned for this index must not be used after this call.
    fonts_[index].reset();
    if (faceName.isEmpty() || points <= 0)
        return nullptr;
    int pixels = points;
    // Screen resolution is only asked for under a QGuiApplication; otherwise points are used as
    // pixels. At 96 dpi, 9 points gives qRound(9 x 96 / 72) = 12 pixels and 8 points gives
    // qRound(10.67) = 11.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            pixels = qRound(points * screen->logicalDotsPerInchY() / 72.0);
    }
    auto font = std::make_unique<QFont>(faceName);
    // A very small size at a low resolution can round to 0 (1 point at 24 dpi gives qRound(0.33) =
    // 0), so the size is kept at least 1.
    font->setPixelSize(std::max(1, pixels));
    font->setWeight(bold ? QFont::Bold : QFont::Normal);
    fonts_[index] = std::move(font);
    return fonts_[index].get();
}

const QFont* CGlobal::SkinFont(int index) const {
    return index >= 0 && index < kFontCount ? fonts_[index].get() : nullptr;
}

QFont CGlobal::skinFontOrDefault(int index) const {
    const QFont* f = SkinFont(index);
    return f ? *f : QFont();
}

void CGlobal::setStandardColours() {
    setSkinColour(0, QColor(255, 0, 255));
    // Colour 1 is also the default background of every CSkinButton.
    setSkinColour(1, QColor(255, 255, 255));
    setSkinColour(2, QColor(51, 51, 51));
    setSkinColour(3, QColor(0, 0, 0));
    setSkinColour(4, QColor(255, 0, 123));
}

void CGlobal::createStandardFonts() {
    createSkinFont(0, QStringLiteral("Arial"), 8, false);
    createSkinFont(1, QStringLiteral("Arial"), 9, false);
    createSkinFont(2, QStringLiteral("Arial"), 11, true);
}

QColor CGlobal::darkenColour(const QColor& colour, double factor) {
    // Any factor outside (0, 1), NaN included, leaves the components as they are. The result is
    // always opaque: (200, 100, 51) at 0.5 gives (100, 50, 25), with 25.5 truncated.
    if (!(factor > 0.0 && factor < 1.0))
        factor = 1.0;
    return QColor(static_cast<int>(colour.red() * factor),
                  static_cast<int>(colour.green() * factor),
                  static_cast<int>(colour.blue() * factor));
}

QColor CGlobal::lightenColour(const QColor& colour, double factor) {
    if (!(factor > 1.0))
        factor = 1.0;
    // (200, 100, 51) at 1.5 gives (255, 150, 76): 300 is capped and 76.5 truncated; as above, the
    // alpha is not carried over.
    auto scale = [factor](int c) { return static_cast<int>(std::min(255.0, c * factor)); };
    return QColor(scale(colour.red()), scale(colour.green()), scale(colour.blue()));
}

QSize CGlobal::fitTextToWidth(QString& text, int width, const QFont& font) {
    const QFontMetrics metrics(font);
    QString single = text;
    // Newlines become spaces so the text stays on one line; a negative width is treated as 0.
    single.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = metrics.elidedText(single, Qt::ElideRight, std::max(0, width));
    // The width is that of the shortened text, while the height is the font's line height whatever
    // the text.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace corvane
