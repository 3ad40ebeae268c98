/*
 * Edits an IPv4 address that looks like a single edit box: four line edits for the octets with
 * three dot labels between them. Each field takes up to three digits from 0 to 255. A third digit
 * or a typed "." moves the focus to the next field. address() packs the fields into 32 bits with
 * the first field highest, and setAddress splits a value back into the fields. changed() fires on
 * each user edit and each setAddress. layoutFields places the fields and dots on every resize.
 */
#include "corvane/pages/CIpAddressCtrl.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace corvane {

namespace {
constexpr int kDotWidth = 8;
}

CIpAddressCtrl::CIpAddressCtrl(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(3);
        edit->setValidator(new QIntValidator(0, 255, edit));
        edit->setText(QStringLiteral("0"));
        edit->setAccessibleName(QStringLiteral("octet %1").arg(i + 1));
        edit->installEventFilter(this);
        // Each field's handler captures its own index and edit, so it knows which field comes
        // next.
        connect(edit, &QLineEdit::textEdited, this, [this, i, edit](const QString& text) {
            // An octet above 255 becomes 255, as the platform's control does.
            if (text.toInt() > 255)
                edit->setText(QStringLiteral("255"));
            // A third digit moves on to the next field.
            if (text.size() == 3 && i + 1 < fields_.size())
                fields_[i + 1]->setFocus();
            // Emitted for every edit, a value cut to 255 included.
            emit changed();
        });
        fields_[i] = edit;
    }
    for (int i = 0; i < 3; ++i) {
        auto* dot = new QLabel(QStringLiteral("."), this);
        dot->setAlignment(Qt::AlignCenter);
        dot->setObjectName(QStringLiteral("dot%1").arg(i));
    }
    // Focus given to the control goes to the first octet.
    setFocusProxy(fields_[0]);
}

std::uint32_t CIpAddressCtrl::address() const {
    std::uint32_t value = 0;
    for (QLineEdit* edit : fields_)
        value = (value << 8) | static_cast<std::uint32_t>(std::clamp(edit->text().toInt(), 0, 255));
    return value;
}

void CIpAddressCtrl::setAddress(std::uint32_t address) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(QString::number((address >> (24 - 8 * i)) & 0xFFu));
    emit changed();
}

void CIpAddressCtrl::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The edit-box border around all four fields.
    QPainter painter(this);
    // The border is drawn Mid when enabled and Midlight when disabled.
    painter.setPen(palette().color(isEnabled() ? QPalette::Mid : QPalette::Midlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CIpAddressCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFields();
}

void CIpAddressCtrl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        QPalette p = palette();
        // A disabled control gets a grey background in place of white.
        p.setColor(QPalette::Window, isEnabled() ? Qt::white : QColor(240, 240, 240));
        setPalette(p);
    }
}

bool CIpAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The last field has no next field, so a "." there falls through to the edit's own
        // handling.
        for (std::size_t i = 0; i + 1 < fields_.size(); ++i) {
            if (watched == fields_[i] && key->text() == QStringLiteral(".")) {
                fields_[i + 1]->setFocus();
                fields_[i + 1]->selectAll();
                // Returning true consumes the key, so the dot never reaches the field.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CIpAddressCtrl::layoutFields() {
    // For example, a width of 132 gives (132 - 24) / 4 = 27 per field. The max keeps the width at
    // least 1 when the control is very narrow.
    const int fieldWidth = std::max(1, (width() - 3 * kDotWidth) / 4);
    int x = 0;
    const auto dots = findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // The first field starts 1 pixel in, and every field leaves a pixel above and below, so
        // the painted border stays visible.
        fields_[i]->setGeometry(x + (i == 0 ? 1 : 0), 1, fieldWidth - 1, height() - 2);
        x += fieldWidth;
        // The size check keeps the loop inside the dot list that findChildren returned.
        if (i < 3 && static_cast<qsizetype>(i) < dots.size()) {
            dots[static_cast<qsizetype>(i)]->setGeometry(x, 0, kDotWidth, height());
            x += kDotWidth;
        }
    }
}

} // namespace corvane
