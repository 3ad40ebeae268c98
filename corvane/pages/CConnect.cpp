#include "corvane/pages/CConnect.h"

#include "corvane/pages/CIpAddressCtrl.h"
#include "corvane/pages/HubServices.h"
#include "corvane/pages/SettingNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {
constexpr int kStatic = -1;
}

CConnect::CConnect(HubServices& hub, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), hub_(hub) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(QStringLiteral("Connect"));
    createControls();
    wireMessageTable();

    // The stored mode counts only when it is a positive number.
    const auto stored = hub_.readSetting(QString::fromLatin1(kConnectSection),
                                         QString::fromLatin1(SettingNames::ConnectMode));
    const int mode = stored && stored->toInt() > 0 ? ConnectionMode::Wlan : ConnectionMode::Serial;
    hub_.setConnectionMode(mode);
    applyMode(mode);
    fillSerialPorts();
}

void CConnect::createControls() {
    addControl<QGroupBox>(kStatic, QStringLiteral("Connect"), {20, 12, 520, 172});
    addControl<QRadioButton>(IdSerialRadio, QStringLiteral("Connect Serial Cable"),
                             {44, 42, 220, 24});
    addControl<QRadioButton>(IdWlanRadio, QStringLiteral("Connect Wlan"), {290, 42, 200, 24});

    addControl<QLabel>(kStatic, QStringLiteral("Serial Port"), {44, 84, 130, 24});
    auto* ports =
        addControl<QComboBox>(IdSerialPort, {}, {180, 84, 200, 26}, QStringLiteral("Serial Port"));
    // A port the system does not list (a device path) can be typed in.
    ports->setEditable(true);
    ports->setInsertPolicy(QComboBox::NoInsert);

    addControl<QLabel>(kStatic, QStringLiteral("Printer Address"), {44, 128, 130, 24});
    addControl<CIpAddressCtrl>(IdAddress, {}, {180, 128, 200, 26},
                               QStringLiteral("Printer Address"));
    addControl<QPushButton>(IdPrinterSearch, QStringLiteral("Printer Search"), {396, 126, 124, 30});

    // The TCP port is persisted but never shown.
    addControl<QLabel>(kStatic, QStringLiteral("Tcp Port"), {44, 166, 130, 24})->hide();
    auto* tcpPort =
        addControl<QLineEdit>(IdTcpPort, {}, {180, 166, 80, 24}, QStringLiteral("Tcp Port"));
    tcpPort->hide();

    addControl<QGroupBox>(kStatic, {}, {20, 198, 520, 140});
    addControl<QLabel>(IdUserIdLabel, QStringLiteral("User ID"), {44, 216, 130, 24});
    auto* user =
        addControl<QLineEdit>(IdUserId, {}, {180, 216, 200, 26}, QStringLiteral("User ID"));
    user->setMaxLength(kLoginChars);
    addControl<QLabel>(kStatic, QStringLiteral("User Password"), {44, 256, 130, 24});
    auto* password =
        addControl<QLineEdit>(IdPassword, {}, {180, 256, 200, 26}, QStringLiteral("User Password"));
    password->setMaxLength(kLoginChars);
    password->setEchoMode(QLineEdit::Password);
    addControl<QCheckBox>(IdSave, QStringLiteral("  Save ID/Password"), {180, 296, 220, 24});

    auto* connectButton =
        addControl<QPushButton>(IdConnect, QStringLiteral("Connect"), {290, 356, 120, 32});
    connectButton->setDefault(true);
    addControl<QPushButton>(IdNext, QStringLiteral("Next"), {420, 356, 120, 32});

    // Kept from the original dialog; nothing reads them.
    addControl<QLineEdit>(IdUnused1, {}, {44, 380, 40, 22})->hide();
    addControl<QLineEdit>(IdUnused2, {}, {90, 380, 40, 22})->hide();
    addControl<QLabel>(kStatic, QStringLiteral("Tcp Port"), {140, 380, 60, 22})->hide();
}

MessageTable CConnect::messageTable() const {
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
    hub_.setConnectionMode(ConnectionMode::Serial);
    enableControl(IdSerialPort, true);
}

void CConnect::onWlanMode() {
    applyMode(ConnectionMode::Wlan);
    hub_.setConnectionMode(ConnectionMode::Wlan);
}

void CConnect::fillSerialPorts() {
    auto* box = control<QComboBox>(IdSerialPort);
    if (!box)
        return;
    box->clear();
    for (const QString& name : hub_.serialPortTable()) {
        if (name.isEmpty())
            break;
        box->addItem(name);
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    serialPort_ = box->currentText();
}

void CConnect::onPortChanged() {
    if (const auto* box = control<QComboBox>(IdSerialPort))
        serialPort_ = box->currentText();
}

void CConnect::onAddressChanged() {
    if (const auto* address = control<CIpAddressCtrl>(IdAddress))
        hub_.setModuleAddress(address->address());
}

void CConnect::onTcpPortChanged() {
    tcpPort_ = controlText(IdTcpPort).toInt();
    hub_.setTcpPort(tcpPort_);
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
    if (auto* control = this->control<CIpAddressCtrl>(IdAddress))
        control->setAddress(address);
}

void CConnect::setTcpPortField(int port) {
    setControlText(IdTcpPort, QString::number(port));
    tcpPort_ = port;
}

void CConnect::setLogin(const QString& userId, const QString& password) {
    setControlText(IdUserId, userId.left(kLoginChars));
    setControlText(IdPassword, password.left(kLoginChars));
    userId_ = controlText(IdUserId);
    userPassword_ = controlText(IdPassword);
}

void CConnect::setSaveFlag(bool save) {
    setChecked(IdSave, save);
    saveFlag_ = save;
}

QString CConnect::serviceCode() const {
    const auto stored = hub_.readSetting(QString::fromLatin1(kConnectSection),
                                         QString::fromLatin1(SettingNames::ServiceCode));
    return stored && !stored->isEmpty() ? *stored : QString::fromLatin1(kDefaultServiceCode);
}

void CConnect::failWith(const char* notice) {
    hub_.setMainWindowEnabled(false);
    setEnabled(false);
    hub_.showNotice(QString::fromUtf8(notice));
}

void CConnect::actOnReadResult(int result) {
    switch (result) {
    case ReadResult::Succeeded:
        hub_.showNotice(QString::fromLatin1(kSucceeded));
        hub_.setConnected(true);
        break;
    case ReadResult::WrongUserId:
        failWith(kWrongUserId);
        break;
    case ReadResult::WrongPassword:
        failWith(kWrongPassword);
        break;
    default:
        failWith(kNotConnectedWithPrinter);
        break;
    }
}

void CConnect::onConnect() {
    userId_ = controlText(IdUserId).left(kLoginChars);
    userPassword_ = controlText(IdPassword).left(kLoginChars);
    onPortChanged();
    hub_.setConnected(false);
    onAddressChanged();

    const QString code = serviceCode();
    if (userId_ == code && userPassword_ == code) {
        hub_.setMenuEnabled(false);
        hub_.runWlanTest();
        return;
    }

    if (connectionMode_ == ConnectionMode::Serial) {
        if (!hub_.openSerial(serialPort_)) {
            failWith(kPortOpenFailed);
        } else {
            actOnReadResult(hub_.readConfiguration(userId_, userPassword_));
        }
        hub_.closeSerial();
    } else {
        actOnReadResult(hub_.readConfiguration(userId_, userPassword_));
        hub_.closeModule();
    }
    hub_.resetFirmwareProgress();
}

void CConnect::onNext() {
    if (!hub_.connected()) {
        hub_.showNotice(QString::fromLatin1(kIsNotConnected));
        return;
    }
    hide();
    hub_.showMainWindow();
    hub_.markMenuPage(PageCode::System);
    QWidget* system = CSkinDialog::registeredWindow(SkinWindow::SystemPage);
    if (system && system->isVisible()) {
        system->setFocus();
    } else {
        hub_.showPage(PageCode::System);
        if (system)
            if (QWidget* next = findControl(system, kSystemNextId))
                next->setFocus();
    }
}

void CConnect::onPrinterSearch() {
    hub_.setMainWindowEnabled(false);
    setEnabled(false);
    hub_.openPrinterSearch();
}

} // namespace corvane
