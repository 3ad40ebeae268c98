#include "dialog/DialogLayer.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <utility>

namespace dlg {

void setControlId(QWidget* widget, int id) {
    widget->setProperty(kControlIdProperty, id);
    widget->setObjectName(QStringLiteral("ctl%1").arg(id));
}

int controlId(const QObject* object) {
    if (!object)
        return -1;
    const QVariant v = object->property(kControlIdProperty);
    bool ok = false;
    const int id = v.toInt(&ok);
    return v.isValid() && ok ? id : -1;
}

QWidget* findControl(const QWidget* root, int id) {
    if (!root)
        return nullptr;
    const auto name = QStringLiteral("ctl%1").arg(id);
    for (QWidget* w : root->findChildren<QWidget*>(name)) {
        if (controlId(w) == id)
            return w;
    }
    return nullptr;
}

QSize dialogUnitsToPixels(int widthUnits, int heightUnits) {
    // Base units of the 8-point dialog font: 6 x 13 pixels per average character.
    return {widthUnits * 6 / 4, heightUnits * 13 / 8};
}

namespace {

// Marks the controls placed by a template rectangle: only those are fitted to their texts.
constexpr char kTemplatePlaced[] = "templatePlaced";

void setText(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else
        w->setWindowTitle(text);
}

QString getText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return w->windowTitle();
}

// The size a control needs to show its text whole, or an empty size when its text does not
// decide its size (fields, lists, pictures). A wrapping label keeps its width and needs the
// height its text wraps to; a frame needs its title and the least its contents take.
QSize textNeed(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        if (l->wordWrap())
            return {l->width(), l->heightForWidth(l->width())};
        return l->sizeHint();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().isEmpty() ? QSize() : b->sizeHint();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().isEmpty() ? QSize() : g->minimumSizeHint();
    return {};
}

// Opens a strip `grow` pixels wide at `cut` across the client area along one axis: what starts
// at or beyond the cut moves on, what reaches the cut from before it stretches (the control that
// grows, and those sharing its edge or spanning it).
void openStrip(const QList<QWidget*>& controls, Qt::Orientation axis, int cut, int grow) {
    for (QWidget* c : controls) {
        QRect r = c->geometry();
        const bool across = axis == Qt::Horizontal;
        const int start = across ? r.x() : r.y();
        const int end = start + (across ? r.width() : r.height());
        if (start >= cut)
            r.translate(across ? grow : 0, across ? 0 : grow);
        else if (end >= cut) {
            if (across)
                r.setWidth(r.width() + grow);
            else
                r.setHeight(r.height() + grow);
        } else
            continue;
        c->setGeometry(r);
    }
}

} // namespace

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent), templateId_(templateId), client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(rect());
}

CDialog::~CDialog() = default;

void CDialog::setClientSize(int width, int height) {
    const QRect inner = clientRectInWindow();
    resize(width + (this->width() - inner.width()), height + (this->height() - inner.height()));
    updateClientGeometry();
}

void CDialog::initControl(QWidget* w, int id, const QString& text, const QRect& rect,
                          const QString& accessibleName) {
    setControlId(w, id);
    if (!text.isEmpty())
        setText(w, text);
    if (rect.isValid()) {
        w->setGeometry(rect);
        w->setProperty(kTemplatePlaced, true);
    }
    // Accessibility names a control by the text it shows, and a field by its label, and follows
    // every change of either; a fixed name would keep saying what the screen no longer shows.
    // The given name stays only where nothing on screen names the control.
    if (!accessibleName.isEmpty() && !showsOwnText(w) && !linkLabel(w, accessibleName))
        w->setAccessibleName(accessibleName);
    if (wired_)
        wireMessageTable();
}

bool CDialog::showsOwnText(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

bool CDialog::linkLabel(QWidget* w, const QString& labelText) {
    // A field is named by the label in front of it: the label becomes its buddy, which
    // accessibility reports as the field's label and name (Linux names a combo box by its
    // current text and a field by this relation). Fields taking turns at one place share their
    // label; the one shown is its buddy (see showControl).
    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractSpinBox*>(w) ||
                       w->metaObject()->indexOfSignal("changed()") >= 0;
    if (!field)
        return false;
    QLabel* shared = nullptr;
    for (QLabel* label : client_->findChildren<QLabel*>()) {
        if (label->text() != labelText)
            continue;
        if (!label->buddy()) {
            label->setBuddy(w);
            labels_.insert(w, label);
            return true;
        }
        if (!shared)
            shared = label;
    }
    if (!shared)
        return false;
    labels_.insert(w, shared);
    return true;
}

void CDialog::setControlText(int id, const QString& text) {
    if (QWidget* w = control(id))
        setText(w, text);
}

QString CDialog::controlText(int id) const {
    const QWidget* w = control(id);
    return w ? getText(w) : QString();
}

void CDialog::enableControl(int id, bool enable) {
    if (QWidget* w = control(id))
        w->setEnabled(enable);
}

void CDialog::showControl(int id, bool show) {
    QWidget* w = control(id);
    if (!w)
        return;
    w->setVisible(show);
    if (QLabel* label = labels_.value(w); label && show)
        label->setBuddy(w);
}

bool CDialog::isChecked(int id) const {
    auto* b = control<QAbstractButton>(id);
    return b && b->isChecked();
}

void CDialog::setChecked(int id, bool checked) {
    if (auto* b = control<QAbstractButton>(id)) {
        ++programmaticChange_;
        b->setCheckable(true);
        b->setChecked(checked);
        --programmaticChange_;
    }
}

void CDialog::wireMessageTable() {
    wired_ = true;
    for (const MessageEntry& e : messageTable()) {
        if (e.code == Notify::Timer || e.code == Notify::Message)
            continue;
        if (QWidget* w = control(e.id))
            wireControl(w, e.id, e.code);
    }
}

void CDialog::wireControl(QWidget* w, int id, Notify code) {
    // The control remembers which notifications are wired, so wiring twice connects once.
    const int bit = 1 << static_cast<int>(code);
    const int wiredBits = w->property("wiredNotify").toInt();
    if (wiredBits & bit)
        return;
    w->setProperty("wiredNotify", wiredBits | bit);

    auto fire = [this, id, code] { dispatch(id, code); };
    bool connected = false;
    switch (code) {
    case Notify::Clicked:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, [this, id] {
                ++clicks_;
                dispatch(id, Notify::Clicked);
            });
            // A mark changed without a click (the accessibility "Toggle" action, what screen
            // readers and UI automation use) is the user's action too. A click toggles first
            // and then reports clicked(): the click counter tells the two apart once the
            // current event is done. The dialog's own setChecked() is no user action, and a
            // radio button unmarked because another one was marked reports nothing.
            connect(b, &QAbstractButton::toggled, this, [this, id, b](bool on) {
                if (programmaticChange_ > 0 || (!on && b->autoExclusive()))
                    return;
                const quint64 before = clicks_;
                QMetaObject::invokeMethod(
                    this,
                    [this, id, before] {
                        if (clicks_ == before)
                            dispatch(id, Notify::Clicked);
                    },
                    Qt::QueuedConnection);
            });
            connected = true;
        }
        break;
    case Notify::DoubleClicked:
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            connect(v, &QAbstractItemView::doubleClicked, this, fire);
            connected = true;
        }
        break;
    case Notify::Changed:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textChanged, this, fire);
            connected = true;
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            connect(t, &QTextEdit::textChanged, this, fire);
            connected = true;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            connect(p, &QPlainTextEdit::textChanged, this, fire);
            connected = true;
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            connect(s, &QSpinBox::valueChanged, this, fire);
            connected = true;
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            connect(d, &QDoubleSpinBox::valueChanged, this, fire);
            connected = true;
        } else if (auto* sl = qobject_cast<QAbstractSlider*>(w)) {
            connect(sl, &QAbstractSlider::valueChanged, this, fire);
            connected = true;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, &QComboBox::editTextChanged, this, fire);
            connected = true;
        }
        break;
    case Notify::SelChange:
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // activated() comes also when the user picks the entry already chosen, which is no
            // change. A pick that moves the selection moves the index just before activated(),
            // within the same event; a move by the dialog itself is forgotten once that event
            // is done, so a later pick of the entry it chose is no change either.
            auto moved = std::make_shared<bool>(false);
            connect(c, &QComboBox::currentIndexChanged, this, [c, moved] {
                *moved = true;
                QMetaObject::invokeMethod(
                    c, [moved] { *moved = false; }, Qt::QueuedConnection);
            });
            connect(c, &QComboBox::activated, this, [this, id, moved] {
                if (std::exchange(*moved, false))
                    dispatch(id, Notify::SelChange);
            });
            connected = true;
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            connect(l, &QListWidget::currentRowChanged, this, fire);
            connected = true;
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            connect(t, &QTabBar::currentChanged, this, fire);
            connected = true;
        }
        break;
    case Notify::Timer:
    case Notify::Message:
        break;
    }
    if (connected)
        return;

    // Controls of our own (such as the address control) announce a change with "changed()";
    // a control that has nothing matching is reported, since a silent table entry is a bug.
    const char* wanted = code == Notify::Clicked ? "clicked()" : "changed()";
    const int index = w->metaObject()->indexOfSignal(wanted);
    if (index >= 0) {
        const char* relay = code == Notify::Clicked ? "relayClicked()" : "relayChanged()";
        connect(w, w->metaObject()->method(index), this,
                metaObject()->method(metaObject()->indexOfSlot(relay)));
        return;
    }
    qWarning("Control %d (%s) has no notification for message table entry %d", id,
             w->metaObject()->className(), static_cast<int>(code));
}

void CDialog::relayClicked() {
    dispatch(controlId(sender()), Notify::Clicked);
}

void CDialog::relayChanged() {
    dispatch(controlId(sender()), Notify::Changed);
}

void CDialog::dispatch(int id, Notify code) {
    for (const MessageEntry& e : messageTable()) {
        if (e.id == id && e.code == code && e.command) {
            (this->*e.command)();
            return;
        }
    }
}

void CDialog::dispatchMessage(int message, qintptr wParam, qintptr lParam) {
    for (const MessageEntry& e : messageTable()) {
        if (e.id == message && e.code == Notify::Message && e.message) {
            (this->*e.message)(wParam, lParam);
            return;
        }
    }
}

void CDialog::startWindowTimer(int id, int milliseconds) {
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { dispatch(id, Notify::Timer); });
    }
    timer->start(milliseconds);
}

void CDialog::stopWindowTimer(int id) {
    if (QTimer* t = timers_.value(id))
        t->stop();
}

bool CDialog::isWindowTimerActive(int id) const {
    const QTimer* t = timers_.value(id);
    return t && t->isActive();
}

void CDialog::postMessage(int message, qintptr wParam, qintptr lParam) {
    QMetaObject::invokeMethod(
        this, [this, message, wParam, lParam] { dispatchMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
}

void CDialog::sendMessage(int message, qintptr wParam, qintptr lParam) {
    dispatchMessage(message, wParam, lParam);
}

void CDialog::showEvent(QShowEvent* event) {
    if (!wired_)
        wireMessageTable();
    fitControlsToTexts();
    QDialog::showEvent(event);
}

void CDialog::fitControlsToTexts() {
    // A client area with a layout sizes its controls itself, and a dialog shown inside another
    // window (a page) is placed by its host.
    if (client_->layout() || !isWindow())
        return;
    // Everything in the client area moves along; the controls placed by the template grow.
    const QList<QWidget*> controls = client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QSize grown(0, 0);
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        for (QWidget* c : controls) {
            if (!c->property(kTemplatePlaced).toBool())
                continue;
            const QSize need = textNeed(c);
            if (need.isEmpty())
                continue;
            const QRect r = c->geometry();
            if (axis == Qt::Horizontal && need.width() > r.width()) {
                openStrip(controls, axis, r.x() + r.width(), need.width() - r.width());
                grown.rwidth() += need.width() - r.width();
            } else if (axis == Qt::Vertical && need.height() > r.height()) {
                openStrip(controls, axis, r.y() + r.height(), need.height() - r.height());
                grown.rheight() += need.height() - r.height();
            }
        }
    }
    // The window grows by what the client area gained; its frame stays as it is.
    if (!grown.isNull())
        resize(width() + grown.width(), height() + grown.height());
}

void CDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    updateClientGeometry();
}

void CDialog::updateClientGeometry() {
    client_->setGeometry(clientRectInWindow());
}

} // namespace dlg
