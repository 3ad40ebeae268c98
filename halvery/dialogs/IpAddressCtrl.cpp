/*
 * Builds the address control from four line edits, each up to three digits checked against 0 to
 * 255, with dot labels between them. Each edit's textChanged is forwarded as changed(). Focus
 * moves to the next edit on a typed dot, through the event filter, or on a third typed digit,
 * through the textEdited handler. text() and setText() convert between the four edits and one
 * dotted string.
 */
#include "halvery/dialogs/IpAddressCtrl.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace halvery {
namespace ui {

CIpAddressCtrl::CIpAddressCtrl(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(3);
        // The validator is parented to its edit, so it is deleted with it. It still lets a field
        // be empty, and text() reads an empty field as 0.
        e->setValidator(new QIntValidator(0, 255, e));
        e->setAlignment(Qt::AlignCenter);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 6);
        e->setAccessibleName(tr("Octet %1").arg(i + 1));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &CIpAddressCtrl::changed);
        // A full field moves on to the next, as address controls do.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // textEdited fires only for typing, never for setText(), so filling the control from
            // code leaves focus alone. A full fourth octet has nowhere to go and stays put.
            if (t.size() == 3 && i < 3) {
                octets_[i + 1]->setFocus();
                octets_[i + 1]->selectAll();
            }
        });
        octets_[i] = e;
        row->addWidget(e, 1);
        if (i < 3)
            row->addWidget(new QLabel(QStringLiteral("."), this));
    }
    setFocusProxy(octets_[0]);
}

QString CIpAddressCtrl::text() const {
    QStringList parts;
    for (const QLineEdit* e : octets_)
        parts << QString::number(e->text().toInt());
    return parts.join(QLatin1Char('.'));
}

void CIpAddressCtrl::setText(const QString& address) {
    const QStringList parts = address.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Parts past the end leave ok false, so "10.0.x" fills 10 and 0 and leaves the last two
        // fields empty.
        const int v = i < parts.size() ? parts[i].trimmed().toInt(&ok) : 0;
        octets_[i]->setText(ok && v >= 0 && v <= 255 ? QString::number(v) : QString());
    }
}

bool CIpAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    // "." jumps to the next field.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QStringLiteral(".")) {
            for (int i = 0; i < 3; ++i)
                if (watched == octets_[i]) {
                    octets_[i + 1]->setFocus();
                    octets_[i + 1]->selectAll();
                    return true;
                }
            // A dot typed in the fourth octet is swallowed as well, so no field ever holds a dot.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
} // namespace halvery
