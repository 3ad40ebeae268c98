// The skin's shared resources: frame bitmaps, icons, colours and fonts, filled once at start-up
// from the "skin" folder beside the program and read by every skinned window.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

namespace corvane {

class CGlobal {
public:
    static constexpr int kBitmapCount = 21;
    static constexpr int kIconSlots = 15; // slot 14 stays empty
    static constexpr int kIconSizes = 3;  // 16, 24 and 32 pixels
    static constexpr int kColourCount = 5;
    static constexpr int kFontCount = 3;

    enum Bitmap : int {
        CaptionLeft = 0,
        CaptionCenter = 1,
        CaptionRight = 2,
        FrameLeft = 3,
        FrameLeftBottom = 4,
        FrameBottom = 5,
        FrameRightBottom = 6,
        FrameRight = 7,
        BoxMinimize = 8,
        BoxMaximize = 9,
        BoxRestore = 10,
        BoxExit = 11, // its size is the size of every caption button
        BoxMinimizeOn = 12,
        BoxMaximizeOn = 13,
        BoxRestoreOn = 14,
        BoxExitOn = 15,
        BoxMinimizeOver = 16,
        BoxMaximizeOver = 17,
        BoxRestoreOver = 18,
        BoxExitOver = 19,
        BtnBase = 20,
    };

    enum IconSize : int { Icon16 = 0, Icon24 = 1, Icon32 = 2 };

    // File names in the skin folder, by bitmap index and icon slot (slot 14: empty text).
    static QString bitmapFileName(int index);
    static QString iconFileName(int slot);
    static int iconPixels(int sizeIndex); // 16, 24, 32; 0 outside

    // The one instance of the program.
    static CGlobal& instance();

    CGlobal();
    ~CGlobal();
    CGlobal(const CGlobal&) = delete;
    CGlobal& operator=(const CGlobal&) = delete;

    // The "skin" folder beside the running program.
    static QString defaultSkinFolder();

    // Releases the old bitmaps and loads the 21 files; a missing or unreadable file leaves its
    // entry empty (0 x 0). Returns how many were loaded.
    int loadSkinBitmaps();
    int loadSkinBitmaps(const QString& skinFolder);
    // Releases the old icons and loads each icon file at 16, 24 and 32 pixels. Returns how many
    // slots were filled (14 with the whole skin: slots 0 and 1 share a file, 14 stays empty).
    int loadSkinIcons();
    int loadSkinIcons(const QString& skinFolder);

    // By index 0-20; outside it an empty pixmap and 0 x 0.
    const QPixmap& SkinBitmap(int index) const;
    QSize SkinBitmapSize(int index) const;
    // By slot 0-14 and size index 0-2; outside them an empty pixmap.
    const QPixmap& SkinIcon(int slot, int sizeIndex) const;

    // By index 0-4; reading outside gives black (0), writing outside does nothing.
    void setSkinColour(int index, const QColor& colour);
    QColor SkinColour(int index) const;

    // Replaces the font of the index 0-2. Its pixel height is points x the screen's vertical
    // dots per inch / 72 (the point size itself when there is no screen). Returns the font, or
    // nullptr for an index outside 0-2 or an empty face name (the entry is then left empty).
    const QFont* createSkinFont(int index, const QString& faceName, int points, bool bold);
    const QFont* SkinFont(int index) const;
    // SkinFont(index) or, when that entry is empty, the application font.
    QFont skinFontOrDefault(int index) const;

    // The start-up values: colours 0-4 and fonts 0-2.
    void setStandardColours();
    void createStandardFonts();

    // factor in (0, 1), otherwise 1: each component multiplied and truncated.
    static QColor darkenColour(const QColor& colour, double factor);
    // factor above 1, otherwise 1: each component multiplied and capped at 255.
    static QColor lightenColour(const QColor& colour, double factor);

    // Shortens a single-line text with a trailing ellipsis so that it fits `width` pixels in
    // `font`; returns the size of the result.
    static QSize fitTextToWidth(QString& text, int width, const QFont& font);

private:
    std::array<QPixmap, kBitmapCount> bitmaps_;
    std::array<std::array<QPixmap, kIconSizes>, kIconSlots> icons_;
    std::array<QColor, kColourCount> colours_;
    std::array<std::unique_ptr<QFont>, kFontCount> fonts_;
};

} // namespace corvane
