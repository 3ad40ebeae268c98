// The dialog layer: numeric control ids, one message table per dialog class, window timers and
// posted private messages, over Qt Widgets. Both programs link it statically: every Corvane
// window derives from CDialog through CSkinDialog, every Halvery dialog directly.
//
// How a dialog declares its controls and its message table:
//
//   class CConnect : public CSkinDialog {
//   public:
//       explicit CConnect(QWidget* parent) : CSkinDialog(129, parent, Frame::None) {
//           setClientSize(360, 300);
//           addControl<QPushButton>(1047, "Connect", {250, 260, 90, 26});
//           addControl<QLineEdit>(1222, {}, {120, 80, 150, 22}, "User ID");
//           addControl<QComboBox>(1123, {}, {120, 40, 150, 22}, "Serial Port");
//           wireMessageTable(); // once, after the controls exist
//       }
//
//   protected:
//       MessageTable messageTable() const override {
//           static const MessageEntry table[] = {
//               onControl(1047, Notify::Clicked, &CConnect::onConnect),
//               onControl(1222, Notify::Changed, &CConnect::onUserIdChanged),
//               onControl(1123, Notify::SelChange, &CConnect::onPortChanged),
//               onTimer(1, &CConnect::onStartTimer),           // startWindowTimer(1, 30)
//               onMessage(kMyPrivateMessage, &CConnect::onMyMessage), // postMessage(...)
//           };
//           return table;
//       }
//
//   private:
//       void onConnect();
//       void onUserIdChanged();
//       void onPortChanged();
//       void onStartTimer();
//       void onMyMessage(qintptr wParam, qintptr lParam);
//   };
//
// Controls are found by id with control<QLineEdit>(1222); each carries the property "controlId"
// and the object name "ctl1222", so tests find them the same way (findControl).
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>
#include <type_traits>

class QLabel;
class QTimer;

namespace dlg {

inline constexpr char kControlIdProperty[] = "controlId";

// Gives a widget its numeric control id: the "controlId" property and the object name "ctl<id>".
void setControlId(QWidget* widget, int id);

// The id of a control, or -1 when it has none.
int controlId(const QObject* object);

// The descendant of `root` with this id, or nullptr.
QWidget* findControl(const QWidget* root, int id);

// Dialog units of the standard 8-point dialog font (4 per average character width, 8 per
// character height) in pixels, so sizes given for dialog templates keep their proportions.
QSize dialogUnitsToPixels(int widthUnits, int heightUnits);

// The notifications a message table can name.
enum class Notify {
    Clicked,       // a button was clicked (push, radio, check box)
    DoubleClicked, // an item view item or a list was double-clicked
    Changed,       // text or value changed (edits, spin boxes, sliders, a control's "changed()")
    SelChange,     // the user picked another entry (combo box, list, tab control)
    Timer,         // a window timer fired; the id is the timer id
    Message,       // a posted private message; the id is the message number
};

class CDialog;

using CommandHandler = void (CDialog::*)();
using MessageHandler = void (CDialog::*)(qintptr wParam, qintptr lParam);

struct MessageEntry {
    int id;
    Notify code;
    CommandHandler command = nullptr; // every kind but Message
    MessageHandler message = nullptr; // Message only
};

using MessageTable = std::span<const MessageEntry>;

// Table entries; the handler is a member function of the declaring dialog class.
template <class D>
MessageEntry onControl(int id, Notify code, void (D::*handler)()) {
    static_assert(std::is_base_of_v<CDialog, D>);
    return {id, code, static_cast<CommandHandler>(handler), nullptr};
}

template <class D>
MessageEntry onTimer(int timerId, void (D::*handler)()) {
    static_assert(std::is_base_of_v<CDialog, D>);
    return {timerId, Notify::Timer, static_cast<CommandHandler>(handler), nullptr};
}

template <class D>
MessageEntry onMessage(int message, void (D::*handler)(qintptr, qintptr)) {
    static_assert(std::is_base_of_v<CDialog, D>);
    return {message, Notify::Message, nullptr, static_cast<MessageHandler>(handler)};
}

// The dialog base of the layer. `client()` is the area controls live in; its coordinates are the
// dialog's client coordinates whatever frame a subclass draws around it.
class CDialog : public QDialog {
    Q_OBJECT

public:
    CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    int templateId() const { return templateId_; }

    QWidget* client() const { return client_; }
    // Resizes the window so that its client area has this size.
    void setClientSize(int width, int height);
    QSize clientSize() const { return client_->size(); }

    // Creates a control of type W in the client area with its id, text and geometry (client
    // coordinates). A control showing a text is named by it; a field by the label whose text is
    // `accessibleName`; any other control by `accessibleName` itself.
    template <class W>
    W* addControl(int id, const QString& text, const QRect& rect,
                  const QString& accessibleName = {}) {
        auto* w = new W(client_);
        initControl(w, id, text, rect, accessibleName);
        return w;
    }

    QWidget* control(int id) const { return findControl(this, id); }
    template <class W>
    W* control(int id) const {
        return qobject_cast<W*>(findControl(this, id));
    }

    // Small conveniences on controls found by id; an unknown id does nothing.
    void setControlText(int id, const QString& text);
    QString controlText(int id) const;
    void enableControl(int id, bool enable);
    void showControl(int id, bool show);
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);

    // Connects every control named in messageTable() to its handler. Call once after the
    // controls exist; calling again wires only controls added since. Showing the dialog wires
    // it if nobody did.
    void wireMessageTable();

    // Window timers by id: starting a running id restarts it with the new period.
    void startWindowTimer(int id, int milliseconds);
    void stopWindowTimer(int id);
    bool isWindowTimerActive(int id) const;

    // Queues a private message for this dialog; it is handled by the table's onMessage entry
    // after the current event is done. A message for a dialog destroyed meanwhile is dropped.
    void postMessage(int message, qintptr wParam = 0, qintptr lParam = 0);
    // Handles a message at once, as a direct call would.
    void sendMessage(int message, qintptr wParam = 0, qintptr lParam = 0);

protected:
    virtual MessageTable messageTable() const { return {}; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The client area's place in the window; subclasses with a frame return the inner rect.
    virtual QRect clientRectInWindow() const { return rect(); }
    void updateClientGeometry();

private slots:
    // Relays of controls that announce themselves with clicked() or changed() of their own.
    void relayClicked();
    void relayChanged();

private:
    void initControl(QWidget* w, int id, const QString& text, const QRect& rect,
                     const QString& accessibleName);
    void dispatch(int id, Notify code);
    void dispatchMessage(int message, qintptr wParam, qintptr lParam);
    void wireControl(QWidget* w, int id, Notify code);

    static bool showsOwnText(const QWidget* w);
    bool linkLabel(QWidget* w, const QString& labelText);
    // Grows the controls placed by template rectangles whose text does not fit (a longer
    // translation, a taller script), moving what lies beyond them so the template's rows and
    // columns stay lined up; a dialog whose texts all fit keeps its template layout.
    void fitControlsToTexts();

    int templateId_;
    QWidget* client_;
    // Counts clicks of wired buttons and the dialog's own changes of a mark in progress.
    quint64 clicks_ = 0;
    int programmaticChange_ = 0;
    bool wired_ = false;
    QHash<int, QTimer*> timers_;
    // The label naming each field, also while another field has its place.
    QHash<const QWidget*, QPointer<QLabel>> labels_;
};

} // namespace dlg
