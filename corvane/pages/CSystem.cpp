/*
 * Builds the System page's controls and keeps five fields (printer name, print port, user ID,
 * password and its confirmation) in step with them, each Changed notice copying one control's text
 * into its field. The fields travel in both directions: loadRecord and loadFields fill them from a
 * ModuleConfig or SettingsFields and redraw the controls, while applyTo and saveFields write them
 * back. Back and Next move to another page only after the navigation's validateSettings accepts
 * the settings.
 */
#include "corvane/pages/CSystem.h"

#include "corvane/protocol/ConfigFields.h"
#include "corvane/texts/Texts.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {
// Id given to the group box and the labels that no handler or lookup refers to.
constexpr int kStatic = -1;
}

CSystem::CSystem(const HubServices& services, QWidget* parent)
    : CConfigPage(kTemplateId, services, parent) {
    setAccessibleName(tr("System"));
    addControl<QGroupBox>(kStatic, tr("System"), {20, 12, 520, 330});
    const int labelX = 50;
    const int editX = 230;
    addLabel(kStatic, tr("Printer Name"), {labelX, 56, 170, 26});
    addTextEdit(IdPrinterName, {editX, 56, 270, 26}, kTextChars, tr("Printer Name"));
    addLabel(IdPortLabel, tr("Print Port Num"), {labelX, 106, 170, 26});
    addNumberEdit(IdPortNumber, {editX, 106, 110, 26}, tr("Print Port Num"));
    // Every key press in the port edit goes through portKeyAllowed, so letters and other symbols
    // never reach it.
    filterKeys(IdPortNumber, &CSystem::portKeyAllowed);
    addLabel(IdUserIdLabel, tr("User ID"), {labelX, 176, 170, 26});
    addTextEdit(IdUserId, {editX, 176, 270, 26}, kTextChars, tr("User ID"));
    addLabel(kStatic, tr("User Password"), {labelX, 226, 170, 26});
    addTextEdit(IdPassword, {editX, 226, 270, 26}, kTextChars, tr("User Password"))
        ->setEchoMode(QLineEdit::Password);
    addLabel(kStatic, tr("Confirm Password"), {labelX, 276, 170, 26});
    addTextEdit(IdConfirm, {editX, 276, 270, 26}, kTextChars, tr("Confirm Password"))
        ->setEchoMode(QLineEdit::Password);
    addControl<QPushButton>(IdBack, tr("Back"), {290, 356, 120, 32});
    addControl<QPushButton>(IdNext, tr("Next"), {420, 356, 120, 32});
    wireMessageTable();
    loadControls();
}

MessageTable CSystem::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdPrinterName, Notify::Changed, &CSystem::onPrinterName),
        onControl(IdPortNumber, Notify::Changed, &CSystem::onPort),
        onControl(IdUserId, Notify::Changed, &CSystem::onUserId),
        onControl(IdPassword, Notify::Changed, &CSystem::onPassword),
        onControl(IdConfirm, Notify::Changed, &CSystem::onConfirm),
        onControl(IdNext, Notify::Clicked, &CSystem::onNext),
        onControl(IdBack, Notify::Clicked, &CSystem::onBack),
    };
    return table;
}

bool CSystem::portKeyAllowed(const QKeyEvent& event) {
    const int key = event.key();
    // A keypad key passes only when it is a digit, so keypad arrows and Delete are refused here
    // although they pass from the main keys.
    if (event.modifiers() & Qt::KeypadModifier)
        return key >= Qt::Key_0 && key <= Qt::Key_9;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Select:
    case Qt::Key_Print:
    case Qt::Key_Execute:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Help:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        // Any key not listed above passes only when it is a digit key, 0 to 9.
        return key >= Qt::Key_0 && key <= Qt::Key_9;
    }
}

void CSystem::loadControls() {
    showText(IdPrinterName, fromField(printerName));
    // The port is shown as a plain decimal number, for example 9100 as "9100".
    showText(IdPortNumber, QString::number(m_Tcp_port_num));
    showText(IdUserId, fromField(userId));
    showText(IdPassword, fromField(userPassword));
    showText(IdConfirm, fromField(confirmPassword));
}

void CSystem::loadRecord(const ModuleConfig& record) {
    // The fields are replaced first, so the controls then show the new record rather than what was
    // typed before.
    loadFields(settingsFieldsFrom(record));
    loadControls();
}

void CSystem::loadFields(const SettingsFields& from) {
    printerName = from.printerName;
    m_Tcp_port_num = from.m_Tcp_port_num;
    userId = from.userId;
    userPassword = from.userPassword;
    confirmPassword = from.confirmPassword;
}

void CSystem::applyTo(ModuleConfig& record) const {
    record.printerName = printerName;
    // onPort keeps a typed port within 0 to 65535, so for those values the cast to 16 bits does
    // not wrap.
    record.portNumber = static_cast<std::uint16_t>(m_Tcp_port_num);
    record.userId = userId;
    // confirmPassword is not part of the record; it is kept only in SettingsFields through
    // saveFields.
    record.userPassword = userPassword;
}

void CSystem::saveFields(SettingsFields& into) const {
    into.printerName = printerName;
    into.m_Tcp_port_num = m_Tcp_port_num;
    into.userId = userId;
    into.userPassword = userPassword;
    into.confirmPassword = confirmPassword;
}

void CSystem::onPrinterName() {
    printerName = toField(controlText(IdPrinterName));
}

void CSystem::onPort() {
    const long long value = numberIn(IdPortNumber);
    // A value outside 0 to 65535 is replaced by the largest port. Typing 70000, for example, sets
    // the field to 65535, shows the notice and rewrites every control from the fields, so the edit
    // then reads 65535.
    if (value < 0 || value > kMaxPort) {
        m_Tcp_port_num = kMaxPort;
        notice(text(Text::MaxPortNumber), IdPortNumber);
        loadControls();
        return;
    }
    m_Tcp_port_num = static_cast<int>(value);
}

void CSystem::onUserId() {
    userId = toField(controlText(IdUserId));
}

void CSystem::onPassword() {
    userPassword = toField(controlText(IdPassword));
}

void CSystem::onConfirm() {
    confirmPassword = toField(controlText(IdConfirm));
}

void CSystem::onNext() {
    // The controls are rewritten from the kept fields before validation. Back goes straight to
    // validation without this step.
    loadControls();
    if (!navigation_.validateSettings())
        return;
    goToPage(PageCode::Protocol);
}

void CSystem::onBack() {
    if (!navigation_.validateSettings())
        return;
    goToPage(PageCode::Connect);
}

} // namespace corvane
