// A push button with a bitmap face, an icon and a centred caption: the main window's menu
// buttons. Pressing it tells the skin policy, which keeps the current page in front.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <array>

namespace corvane {

class CSkinButton : public QPushButton {
    Q_OBJECT

public:
    enum State : int { Pressed = 0, Normal = 1, Focused = 2 };

    explicit CSkinButton(QWidget* parent = nullptr);
    CSkinButton(const QString& text, QWidget* parent = nullptr);

    // The face bitmap for the pressed state (and optionally another for the normal state); the
    // pixels of the transparent colour are left out. 0 done, 1 a bitmap cannot be read (null),
    // 2 a mask cannot be built. The same bitmaps again change nothing.
    int setFaceBitmaps(const QPixmap& pressed, const QColor& pressedTransparent,
                       const QPixmap& normal = {}, const QColor& normalTransparent = {});
    // The icon for the pressed state (and optionally the normal state) with its margins.
    // 0 done, 1 an icon cannot be read (null).
    int setFaceIcon(const QPixmap& pressed, const QPixmap& normal = {}, int marginX = 5,
                    int marginY = 0);

    void setColours(State state, const QColor& background, const QColor& text);
    QColor backgroundColour(State state) const { return backgrounds_[state]; }
    QColor textColour(State state) const { return texts_[state]; }
    // Background white (skin colour 1), text the palette's button text.
    void setDefaultColours();

    QPoint pressOffset() const { return pressOffset_; }
    bool hasFaceBitmap() const { return !bitmapPressed_.isNull(); }
    bool hasFaceIcon() const { return !iconPressed_.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawFocusMark(QPainter& p) const;
    // Lets the application keep its current page in front (SkinPolicy).
    static void notifyPressed();

    std::array<QColor, 3> backgrounds_;
    std::array<QColor, 3> texts_;
    QPoint pressOffset_{1, 1};
    QPixmap bitmapPressed_, bitmapNormal_;
    QColor transparentPressed_, transparentNormal_;
    QPixmap iconPressed_, iconNormal_;
    int iconMarginX_ = 0;
    int iconMarginY_ = 0;
};

} // namespace corvane
