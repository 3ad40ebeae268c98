/*
 * The connection page: it picks a serial or WLAN link, the serial port or module address, and a
 * login, then starts the connection exchange. The constructor builds the controls, wires the
 * handlers through the message table, pushes the stored connection mode into the session and fills
 * the port list. Change handlers copy each control into a member, and some also into the session.
 * onConnect sends a service login to the WLAN test and otherwise starts an asynchronous exchange,
 * whose outcome onExchangeDone turns into notices and the connected flag. Next leads on to the
 * System page only once the session is connected.
 */
#include "corvane/pages/CConnect.h"

#include "corvane/pages/Services.h"
#include "corvane/pages/SettingNames.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {
// Id for decorative controls that no handler addresses; several controls share it.
constexpr int kStatic = -1;
}

CConnect::CConnect(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      settings_(services.settings), session_(services.session), navigation_(services.navigation) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Connect"));
    createControls();
    wireMessageTable();

    // The session gets the stored mode before applyMode sets the radios, so both agree from the
    // start; fillSerialPorts then makes the first listed port the current one.
    const int mode = storedConnectionMode(settings_);
    session_.setConnectionMode(mode);
    applyMode(mode);
    fillSerialPorts();
}

void CConnect::createControls() {
    addControl<QGroupBox>(kStatic, tr("Connect"), {20, 12, 520, 172});
    addControl<QRadioButton>(IdSerialRadio, tr("Connect Serial Cable"), {44, 42, 220, 24});
    addControl<QRadioButton>(IdWlanRadio, tr("Connect Wlan"), {290, 42, 200, 24});

    addControl<QLabel>(kStatic, tr("Serial Port"), {44, 84, 130, 24});
    auto* ports = addControl<QComboBox>(IdSerialPort, {}, {180, 84, 200, 26}, tr("Serial Port"));
    // A port the system does not list (a device path) can be typed in.
    ports->setEditable(true);
    // A typed port name is not added to the list, but onPortChanged reads currentText, so the
    // typed name still becomes serialPort_.
    ports->setInsertPolicy(QComboBox::NoInsert);

    addControl<QLabel>(kStatic, tr("Printer Address"), {44, 128, 130, 24});
    addControl<dlg::CIpAddressCtrl>(IdAddress, {}, {180, 128, 200, 26}, tr("Printer Address"));
    addControl<QPushButton>(IdPrinterSearch, tr("Printer Search"), {396, 126, 124, 30});

    // The TCP port is persisted but never shown.
    addControl<QLabel>(kStatic, tr("Tcp Port"), {44, 166, 130, 24})->hide();
    auto* tcpPort = addControl<QLineEdit>(IdTcpPort, {}, {180, 166, 80, 24}, tr("Tcp Port"));
    tcpPort->hide();

    addControl<QGroupBox>(kStatic, {}, {20, 198, 520, 140});
    addControl<QLabel>(IdUserIdLabel, tr("User ID"), {44, 216, 130, 24});
    auto* user = addControl<QLineEdit>(IdUserId, {}, {180, 216, 200, 26}, tr("User ID"));
    // Both login fields hold at most kLoginChars; setLogin and onConnect also cut programmatic or
    // read-back text to that length.
    user->setMaxLength(kLoginChars);
    addControl<QLabel>(kStatic, tr("User Password"), {44, 256, 130, 24});
    auto* password =
        addControl<QLineEdit>(IdPassword, {}, {180, 256, 200, 26}, tr("User Password"));
    password->setMaxLength(kLoginChars);
    password->setEchoMode(QLineEdit::Password);
    addControl<QCheckBox>(IdSave, tr("  Save ID/Password"), {180, 296, 220, 24});

    auto* connectButton = addControl<QPushButton>(IdConnect, tr("Connect"), {290, 356, 120, 32});
    connectButton->setDefault(true);
    addControl<QPushButton>(IdNext, tr("Next"), {420, 356, 120, 32});
    // Enter in a login field presses "Connect"; it closes no window.
    pressOnEnter(user, connectButton);
    pressOnEnter(password, connectButton);

    // Kept from the original dialog; nothing reads them.
    addControl<QLineEdit>(IdUnused1, {}, {44, 380, 40, 22})->hide();
    addControl<QLineEdit>(IdUnused2, {}, {90, 380, 40, 22})->hide();
    addControl<QLabel>(kStatic, tr("Tcp Port"), {140, 380, 60, 22})->hide();
}

MessageTable CConnect::messageTable() const {
    // Built once and shared. The port box has two entries: SelChange for a pick from the list and
    // Changed for typed text, both ending in onPortChanged.
    static const MessageEntry table[] = {
        onControl(IdSerialRadio, Notify::Clicked, &CConnect::onSerialMode),
        onControl(IdWlanRadio, Notify::Clicked, &CConnect::onWlanMode),
        onControl(IdSerialPort, Notify::SelChange, &CConnect::onPortChanged),
        onControl(IdSerialPort, Notify::Changed, &CConnect::onPortChanged),
        onControl(IdAddress, Notify::Changed, &CConnect::onAddressChanged),
        onControl(IdTcpPort, Notify::Changed, &CConnect::onTcpPortChanged),
        onControl(IdUserId, Notify::Changed, &CConnect::onUserIdChanged),
        onControl(IdPassword, Notify::Changed, &CConnect::onPasswordChanged),
        onControl(IdSave, Notify::Clicked, &CConnect::onSaveClicked),
        onControl(IdConnect, Notify::Clicked, &CConnect::onConnect),
        onControl(IdNext, Notify::Clicked, &CConnect::onNext),
        onControl(IdPrinterSearch, Notify::Clicked, &CConnect::onPrinterSearch),
    };
    return table;
}

// Only the controls and connectionMode_ change here; callers set the session mode. The serial port
// box is disabled for WLAN but never enabled here, so onSerialMode enables it itself.
void CConnect::applyMode(int mode) {
    connectionMode_ = mode;
    const bool wlan = mode == ConnectionMode::Wlan;
    setChecked(IdWlanRadio, wlan);
    setChecked(IdSerialRadio, !wlan);
    enableControl(IdAddress, wlan);
    showControl(IdPrinterSearch, wlan);
    if (wlan)
        enableControl(IdSerialPort, false);
}

void CConnect::onSerialMode() {
    applyMode(ConnectionMode::Serial);
    session_.setConnectionMode(ConnectionMode::Serial);
    enableControl(IdSerialPort, true);
}

void CConnect::onWlanMode() {
    applyMode(ConnectionMode::Wlan);
    session_.setConnectionMode(ConnectionMode::Wlan);
}

// onAddressChanged is called directly so the session receives the new address at once, after
// onWlanMode has switched the session to WLAN.
void CConnect::useWlanAddress(std::uint32_t address) {
    onWlanMode();
    setAddress(address);
    onAddressChanged();
}

void CConnect::fillSerialPorts() {
    auto* box = control<QComboBox>(IdSerialPort);
    if (!box)
        return;
    box->clear();
    // The table ends at its first empty name: {"COM1", "", "COM3"} gives a single item, COM1.
    for (const QString& name : session_.serialPortTable()) {
        if (name.isEmpty())
            break;
        box->addItem(name);
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    // Empty when the table lists no port, since the cleared box then shows no text.
    serialPort_ = box->currentText();
}

void CConnect::onPortChanged() {
    if (const auto* box = control<QComboBox>(IdSerialPort))
        serialPort_ = box->currentText();
}

void CConnect::onAddressChanged() {
    if (const auto* address = control<dlg::CIpAddressCtrl>(IdAddress))
        session_.setModuleAddress(address->address());
}

void CConnect::onTcpPortChanged() {
    // toInt gives 0 for empty or non-numeric text, and that 0 goes to the session as the port.
    tcpPort_ = controlText(IdTcpPort).toInt();
    session_.setTcpPort(tcpPort_);
}

void CConnect::onUserIdChanged() {
    userId_ = controlText(IdUserId);
}

void CConnect::onPasswordChanged() {
    userPassword_ = controlText(IdPassword);
}

void CConnect::onSaveClicked() {
    saveFlag_ = isChecked(IdSave);
}

void CConnect::setAddress(std::uint32_t address) {
    if (auto* control = this->control<dlg::CIpAddressCtrl>(IdAddress))
        control->setAddress(address);
}

void CConnect::setTcpPortField(int port) {
    setControlText(IdTcpPort, QString::number(port));
    tcpPort_ = port;
}

void CConnect::setLogin(const QString& userId, const QString& password) {
    setControlText(IdUserId, userId.left(kLoginChars));
    setControlText(IdPassword, password.left(kLoginChars));
    // Reading back from the controls keeps the members equal to what the fields actually show.
    userId_ = controlText(IdUserId);
    userPassword_ = controlText(IdPassword);
}

void CConnect::setSaveFlag(bool save) {
    setChecked(IdSave, save);
    saveFlag_ = save;
}

int CConnect::storedConnectionMode(SettingsService& settings) {
    // The stored mode counts only when it is a positive number.
    const auto stored = settings.readSetting(QString::fromLatin1(kConnectSection),
                                             QString::fromLatin1(SettingNames::ConnectMode));
    // For example "1" gives WLAN, while "0", "-2", non-numeric text or no stored value give
    // Serial.
    return stored && stored->toInt() > 0 ? ConnectionMode::Wlan : ConnectionMode::Serial;
}

namespace {
QString storedServiceCode(SettingsService& settings) {
    const auto stored = settings.readSetting(QString::fromLatin1(kConnectSection),
                                             QString::fromLatin1(SettingNames::ServiceCode));
    // A missing or empty stored code falls back to kDefaultServiceCode.
    return stored && !stored->isEmpty() ? *stored
                                        : QString::fromLatin1(CConnect::kDefaultServiceCode);
}
} // namespace

QString CConnect::serviceCode() const {
    return storedServiceCode(settings_);
}

bool CConnect::isServiceLogin(const QString& userId, const QString& password) const {
    return isServiceLogin(settings_, userId, password);
}

bool CConnect::isServiceLogin(SettingsService& settings, const QString& userId,
                              const QString& password) {
    const QString code = storedServiceCode(settings);
    // Both the ID and the password must equal the code exactly, case included.
    return userId == code && password == code;
}

int CConnect::linkField() const {
    // The field a link failure points to: the port in serial mode, the address in WLAN mode.
    return connectionMode_ == ConnectionMode::Serial ? IdSerialPort : IdAddress;
}

void CConnect::failWith(const QString& notice, int field) {
    // The main window and this page stay disabled after this call; the notice gets the field's
    // control to return focus to.
    navigation_.setMainWindowEnabled(false);
    setEnabled(false);
    notices_.showNotice(notice, control(field));
}

void CConnect::actOnReadResult(ReadResult result) {
    switch (result) {
    case ReadResult::Succeeded:
        notices_.showNotice(text(Text::ConnectSucceeded));
        session_.setConnected(true);
        break;
    case ReadResult::WrongUserId:
        failWith(text(Text::WrongUserId), IdUserId);
        break;
    case ReadResult::WrongPassword:
        failWith(text(Text::WrongPassword), IdPassword);
        break;
    case ReadResult::Failed:
        failWith(text(Text::NotConnected), linkField());
        break;
    }
}

void CConnect::onConnect() {
    // A click while an exchange runs does nothing, so a second exchange never starts on top of the
    // first.
    if (session_.exchangeRunning())
        return;
    // The members are refreshed from the controls at click time, and the session is marked
    // unconnected before any attempt, so a diverted or failed attempt leaves it unconnected.
    userId_ = controlText(IdUserId).left(kLoginChars);
    userPassword_ = controlText(IdPassword).left(kLoginChars);
    onPortChanged();
    session_.setConnected(false);
    onAddressChanged();

    // A service login starts no exchange: the menu is disabled and the WLAN test runs instead.
    if (isServiceLogin(userId_, userPassword_)) {
        navigation_.setMenuEnabled(false);
        navigation_.runWlanTest();
        return;
    }

    // The exchange runs off the UI thread; the page stays disabled until it ends.
    ConnectRequest request;
    request.connectionMode = connectionMode_;
    request.serialPort = serialPort_;
    request.userId = userId_;
    request.userPassword = userPassword_;
    // If the page is destroyed before the exchange ends, the callback finds the pointer null and
    // does nothing.
    QPointer<CConnect> self(this);
    setEnabled(false);
    const bool started = session_.startConnect(request, [self](const ConnectOutcome& outcome) {
        if (self)
            self->onExchangeDone(outcome);
    });
    // When startConnect refuses to start, no callback will re-enable the page, so it is re-enabled
    // here.
    if (!started)
        setEnabled(true);
}

void CConnect::onExchangeDone(const ConnectOutcome& outcome) {
    // The page is re-enabled first; failWith may disable it again below.
    setEnabled(true);
    // What the link said comes first, as it did while the exchange ran.
    for (const QString& text : outcome.linkNotices)
        notices_.showNotice(text);
    // A port that failed to open is reported with its open-failure detail and points to the serial
    // port field, whatever the mode.
    if (!outcome.portOpened) {
        failWith(withPortOpenDetail(text(Text::PortOpenFailed), outcome.openFailure), IdSerialPort);
    } else
        actOnReadResult(outcome.result);
    // Firmware progress is reset after every exchange, whatever its outcome.
    session_.resetFirmwareProgress();
}

void CConnect::onNext() {
    if (!session_.connected()) {
        notices_.showNotice(text(Text::IsNotConnected));
        return;
    }
    hide();
    navigation_.showMainWindow();
    navigation_.markMenuPage(PageCode::System);
    QWidget* system = registeredWindow(WindowRole::SystemPage);
    // A System page already on screen only takes the focus; otherwise it is shown and its Next
    // button gets the focus.
    if (system && system->isVisible()) {
        system->setFocus();
    } else {
        navigation_.showPage(PageCode::System);
        if (system)
            if (QWidget* next = findControl(system, kSystemNextId))
                next->setFocus();
    }
}

void CConnect::onPrinterSearch() {
    // The main window and this page are disabled before the printer search opens.
    navigation_.setMainWindowEnabled(false);
    setEnabled(false);
    navigation_.openPrinterSearch();
}

} // namespace corvane
