#include "dialog/CIpAddressCtrl.h"

#include "dialog/io/Ipv4Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace dlg {

namespace {

constexpr int kDotWidth = 8;
// A field's room beside its three digits: the edit's own margins and a little air, so the digits
// touch neither the frame nor a dot.
constexpr int kFieldPadding = 8;
constexpr int kBorder = 1;

// A field is full when another digit could only make it longer than three or above 255.
bool isFull(const QString& text) {
    return text.size() >= 3 || text.toInt() * 10 > 255;
}

bool isDigit(const QString& text) {
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

// The field's standard menu names its paste action in newer Qt; older ones only label it.
bool isPasteAction(const QAction* action) {
    return action->objectName() == QStringLiteral("edit-paste") ||
           action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

} // namespace

CIpAddressCtrl::CIpAddressCtrl(QWidget* parent) : QWidget(parent) {
    // The background, border and dots are painted here; the fields only hold the digits.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Base, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    setPalette(p);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(3);
        edit->setValidator(new QIntValidator(0, 255, edit));
        edit->setText(QStringLiteral("0"));
        // Dropped or middle-clicked text would bypass the address check; pasting goes through it.
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
        edit->installEventFilter(this);
        // Edits the key handling below leaves to the field (Delete, Backspace, cut).
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            // An octet above 255 becomes 255, as the platform's control does.
            if (text.toInt() > 255)
                edit->setText(QStringLiteral("255"));
            emit changed();
        });
        fields_[i] = edit;
    }
    setFieldNames(QStringLiteral("octet %1"));
    setFocusProxy(fields_[0]);
}

void CIpAddressCtrl::setFieldNames(const QString& pattern) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setAccessibleName(pattern.arg(i + 1));
}

std::uint32_t CIpAddressCtrl::address() const {
    std::uint32_t value = 0;
    for (QLineEdit* edit : fields_)
        value = (value << 8) | static_cast<std::uint32_t>(std::clamp(edit->text().toInt(), 0, 255));
    return value;
}

void CIpAddressCtrl::setAddress(std::uint32_t address) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setText(QString::number((address >> (24 - 8 * i)) & 0xFFu));
        fresh_[i] = true;
    }
    advancedTo_ = -1;
    emit changed();
}

QString CIpAddressCtrl::text() const {
    return QString::fromStdString(dialog::io::formatIpv4(address()));
}

bool CIpAddressCtrl::setText(const QString& address) {
    const std::optional<std::uint32_t> parsed = parseAddressText(address);
    setAddress(parsed.value_or(0));
    return parsed.has_value();
}

std::optional<std::uint32_t> CIpAddressCtrl::parseAddressText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    return dialog::io::parseIpv4(trimmed.toStdString());
}

bool CIpAddressCtrl::pasteAddress(const QString& text) {
    const std::optional<std::uint32_t> parsed = parseAddressText(text);
    if (!parsed)
        return false;
    setAddress(*parsed);
    moveTo(3, false, true);
    return true;
}

QSize CIpAddressCtrl::sizeHint() const {
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("000")) + kFieldPadding;
    return {4 * digits + 3 * kDotWidth + 2 * kBorder, fontMetrics().height() + 8};
}

int CIpAddressCtrl::indexOf(const QObject* object) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == object)
            return static_cast<int>(i);
    return -1;
}

void CIpAddressCtrl::moveTo(int index, bool selectAll, bool cursorAtEnd) {
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
        if (i != index && fields_[static_cast<std::size_t>(i)]->hasFocus())
            normalise(i);
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    edit->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        edit->selectAll();
    else
        edit->setCursorPosition(cursorAtEnd ? static_cast<int>(edit->text().size()) : 0);
}

void CIpAddressCtrl::normalise(int index) {
    // "007" reads 7 once the field is left, as the value it stands for.
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    const QString plain = QString::number(std::clamp(text.toInt(), 0, 255));
    if (plain != text)
        edit->setText(plain);
}

void CIpAddressCtrl::typeDigit(int index, QChar digit) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    QString text = edit->text();
    int cursor = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        cursor = edit->selectionStart();
        text.remove(cursor, edit->selectedText().size());
    } else if (fresh_[static_cast<std::size_t>(index)] && text == QStringLiteral("0")) {
        text.clear();
        cursor = 0;
    }
    if (text.size() >= 3)
        return; // full: the digit has no place
    text.insert(cursor, digit);
    ++cursor;
    fresh_[static_cast<std::size_t>(index)] = false;
    // An octet above 255 becomes 255, as the platform's control does.
    if (text.toInt() > 255) {
        text = QStringLiteral("255");
        cursor = 3;
    }
    edit->setText(text);
    edit->setCursorPosition(cursor);
    emit changed();
    if (isFull(text) && index + 1 < static_cast<int>(fields_.size())) {
        moveTo(index + 1, true, false);
        advancedTo_ = index + 1;
    }
}

bool CIpAddressCtrl::fieldKeyPress(int index, QKeyEvent* key) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    const bool last = index + 1 == static_cast<int>(fields_.size());
    const QString text = key->text();

    if (key->matches(QKeySequence::Paste)) {
        pasteAddress(QApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    }
    if (text == QStringLiteral(".") || text == QStringLiteral(" ")) {
        const bool justMoved = advancedTo_ == index;
        advancedTo_ = -1;
        if (!justMoved && !last && !edit->text().isEmpty())
            moveTo(index + 1, true, false);
        return true;
    }
    advancedTo_ = -1;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // shortcuts (select all, copy, cut, undo) stay the field's
    if (isDigit(text)) {
        typeDigit(index, text[0]);
        return true;
    }
    const bool atStart = !edit->hasSelectedText() && edit->cursorPosition() == 0;
    const bool atEnd = !edit->hasSelectedText() && edit->cursorPosition() == edit->text().size();
    switch (key->key()) {
    case Qt::Key_Backspace:
        if (atStart && edit->text().isEmpty() && index > 0) {
            moveTo(index - 1, false, true);
            return true;
        }
        return false;
    case Qt::Key_Left:
        if (atStart && index > 0 && key->modifiers() == Qt::NoModifier) {
            moveTo(index - 1, false, true);
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (atEnd && !last && key->modifiers() == Qt::NoModifier) {
            moveTo(index + 1, false, false);
            return true;
        }
        return false;
    default:
        // Any other printable character has no place in an octet.
        return !text.isEmpty() && text[0].isPrint();
    }
}

void CIpAddressCtrl::showContextMenu(int index, const QPoint& globalPos) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The field's own paste would take the first digits of an address; ours takes it whole.
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action)) {
            disconnect(action, &QAction::triggered, edit, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                pasteAddress(QApplication::clipboard()->text(QClipboard::Clipboard));
            });
        }
    }
    menu->popup(globalPos);
}

bool CIpAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOf(watched);
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return fieldKeyPress(index, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        fresh_[static_cast<std::size_t>(index)] = true;
        if (advancedTo_ != index)
            advancedTo_ = -1;
        break;
    case QEvent::FocusOut:
        normalise(index);
        break;
    case QEvent::MouseButtonPress:
        advancedTo_ = -1;
        break;
    case QEvent::MouseButtonRelease:
        // The selection's middle-click paste goes through the same check as any paste.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            const QClipboard* clipboard = QApplication::clipboard();
            if (clipboard->supportsSelection())
                pasteAddress(clipboard->text(QClipboard::Selection));
            return true;
        }
        break;
    case QEvent::ContextMenu:
        showContextMenu(index, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

int CIpAddressCtrl::dotWidth() const {
    // A wide box keeps its even spacing; a narrow one (the quick configuration's) gives the
    // fields the room and the dots no more than they need.
    const QFontMetrics metrics = fontMetrics();
    const int fieldNeeds = metrics.horizontalAdvance(QStringLiteral("000")) + kFieldPadding;
    const int dotNeeds = std::min(kDotWidth, metrics.horizontalAdvance(QLatin1Char('.')) + 2);
    const int inner = width() - 2 * kBorder;
    return std::clamp((inner - 4 * fieldNeeds) / 3, dotNeeds, kDotWidth);
}

QRectF CIpAddressCtrl::dotRect(int gap) const {
    const QRect left = fields_[static_cast<std::size_t>(gap)]->geometry();
    const QRect right = fields_[static_cast<std::size_t>(gap) + 1]->geometry();
    return QRectF(left.right() + 1, kBorder, right.left() - left.right() - 1,
                  height() - 2 * kBorder);
}

void CIpAddressCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    const QColor border = palette().color(isEnabled() ? QPalette::Mid : QPalette::Midlight);
    // The border as the whole area with the inside filled over it: both snap to whole device
    // pixels the same way, so every side keeps a line at any scale.
    painter.fillRect(rect(), border);
    painter.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), background);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    for (int gap = 0; gap < 3; ++gap)
        painter.drawText(dotRect(gap), Qt::AlignCenter, QStringLiteral("."));
}

void CIpAddressCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFields();
}

void CIpAddressCtrl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
    else if (event->type() == QEvent::FontChange)
        layoutFields();
}

void CIpAddressCtrl::layoutFields() {
    // Whole logical pixels inside the border, with the dots' room between the fields.
    const int inner = std::max(0, width() - 2 * kBorder);
    const int dot = dotWidth();
    const int fieldWidth = std::max(1, (inner - 3 * dot) / 4);
    const int spare = std::max(0, inner - 4 * fieldWidth - 3 * dot);
    int x = kBorder + spare / 2;
    for (QLineEdit* edit : fields_) {
        edit->setGeometry(x, kBorder, fieldWidth, std::max(1, height() - 2 * kBorder));
        x += fieldWidth + dot;
    }
}

} // namespace dlg
