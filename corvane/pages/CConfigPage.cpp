/*
 * The shared base of the configuration pages. The constructor takes the notice, session and
 * navigation services and gives every page the same client size. A show that the program asks for
 * reloads the controls from the fields through loadControls(). Helpers build labels and validated
 * edits, add key filters, and convert text between the std::string fields and QString controls.
 */
#include "corvane/pages/CConfigPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace corvane {

namespace {

// Drops the key presses its predicate refuses before they reach the watched edit.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, bool (*allow)(const QKeyEvent&)) : QObject(parent), allow_(allow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true swallows a refused key press. Every other event, key releases included,
        // goes on to the base filter.
        if (event->type() == QEvent::KeyPress && !allow_(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool (*allow_)(const QKeyEvent&);
};

} // namespace

CConfigPage::CConfigPage(int templateId, const HubServices& services, QWidget* parent)
    : CSkinDialog(templateId, parent, Frame::None), notices_(services.notices),
      session_(services.session), navigation_(services.navigation) {
    setClientSize(kPageWidth, kPageHeight);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored, so those keep what the user has typed; only a show the program asks for reloads the
// controls.
void CConfigPage::showEvent(QShowEvent* event) {
    // A page shown again shows what its fields hold now.
    if (!event->spontaneous())
        loadControls();
    CSkinDialog::showEvent(event);
}

void CConfigPage::goToPage(int code) {
    hide();
    navigation_.goToPage(code);
}

void CConfigPage::notice(const QString& text, int fieldId) {
    notices_.showNotice(text, fieldId != 0 ? control(fieldId) : nullptr);
}

QLabel* CConfigPage::addLabel(int id, const QString& text, const QRect& rect) {
    return addControl<QLabel>(id, text, rect);
}

QLineEdit* CConfigPage::addTextEdit(int id, const QRect& rect, int maxLength, const QString& name) {
    auto* edit = addControl<QLineEdit>(id, {}, rect, name);
    edit->setMaxLength(maxLength);
    // Only characters from space through tilde pass, so typed or pasted text with any other
    // character is refused. The static expression is built once and shared by every edit.
    static const QRegularExpression printable(QStringLiteral("[\\x20-\\x7E]*"));
    edit->setValidator(new QRegularExpressionValidator(printable, edit));
    return edit;
}

QLineEdit* CConfigPage::addNumberEdit(int id, const QRect& rect, const QString& name) {
    auto* edit = addControl<QLineEdit>(id, {}, rect, name);
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    return edit;
}

void CConfigPage::filterKeys(int id, bool (*allow)(const QKeyEvent&)) {
    // The filter takes the edit as its parent, so it is deleted with the edit; an id with no
    // control installs nothing.
    if (QWidget* edit = control(id))
        edit->installEventFilter(new KeyFilter(edit, allow));
}

void CConfigPage::showText(int id, const QString& text) {
    if (controlText(id) != text)
        setControlText(id, text);
}

long long CConfigPage::numberIn(int id) const {
    const QString text = controlText(id);
    // Ten or more characters always read as 999999999, whatever the digits, so "0000000001" reads
    // as 999999999 and not 1. Shorter text is parsed, and toLongLong gives 0 for empty text.
    if (text.size() > 9)
        return 999'999'999;
    return text.toLongLong();
}

QString fromField(const std::string& text) {
    // Decodes the bytes as UTF-8 using the string's own length; toField encodes back to UTF-8, so
    // printable ASCII round-trips unchanged.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toField(const QString& text) {
    return text.toStdString();
}

} // namespace corvane
