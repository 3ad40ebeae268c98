// An owner-drawn tab strip with a framed pane below it: fixed-size tabs with an optional icon and
// a label shortened with an ellipsis, the selected label in bold.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QTabBar>

namespace corvane {

class CTabCtrlEx : public QTabBar {
    Q_OBJECT

public:
    explicit CTabCtrlEx(QWidget* parent = nullptr);

    void setTabColours(const QColor& text, const QColor& border, const QColor& fill,
                       const QColor& background, bool repaint = true);
    // The pages' colours: text (51, 51, 51), border (206, 206, 206), fill and background white.
    void applyPageLook();
    QColor textColour() const { return text_; }
    QColor borderColour() const { return border_; }
    QColor fillColour() const { return fill_; }
    QColor backgroundColour() const { return background_; }

    // Fixed size of every tab.
    void setItemSize(const QSize& size);
    QSize itemSize() const { return itemSize_; }

    // 16 x 16 images; a tab shows the image of its index in the list (setItemImage).
    void setImageList(const QList<QPixmap>& images);
    void setItemImage(int tab, int image);
    int itemImage(int tab) const;
    int addItem(const QString& text, int image = -1);

    // Tab rectangle as laid out (before the drawing adjustments), and the display area below.
    QRect itemRect(int tab) const;
    QRect displayRect() const;
    // The label's text as drawn in its tab (shortened with an ellipsis to fit).
    QString drawnLabel(int tab) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect labelRect(int tab) const;

    QColor text_{51, 51, 51};
    QColor border_{206, 206, 206};
    QColor fill_{255, 255, 255};
    QColor background_{255, 255, 255};
    QSize itemSize_{85, 24};
    QList<QPixmap> images_;
    QList<int> itemImages_;
};

} // namespace corvane
