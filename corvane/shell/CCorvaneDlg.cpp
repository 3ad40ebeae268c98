#include "corvane/shell/CCorvaneDlg.h"

#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CSystem.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/SettingsRules.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/shell/SecretStore.h"
#include "corvane/skin/CGlobal.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

namespace corvane {

namespace {
QString section() {
    return QString::fromLatin1(kConnectSection);
}
QString name(const char* value) {
    return QString::fromLatin1(value);
}
} // namespace

CCorvaneDlg::CCorvaneDlg(QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::Caption), serialPorts_(systemSerialPorts()) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(QIcon(CGlobal::instance().SkinIcon(0, CGlobal::Icon32)));
    setClientSize(240, 100);
    firmwareSelected_ = false;
    certificateSelected_ = false;
    CSkinDialog::setNoticeHost(this);
    createPages();
    restoreSettings();
    wireMessageTable();
    startWindowTimer(kStartTimer, kStartDelayMs);
}

CCorvaneDlg::~CCorvaneDlg() {
    saveSettings();
    if (CSkinDialog::noticeHost() == this)
        CSkinDialog::setNoticeHost(nullptr);
    // Top-level windows are not the hub's children; the pages docked in the main window go
    // with it.
    delete main_;
    delete notice_;
    delete printerSearch_;
}

MessageTable CCorvaneDlg::messageTable() const {
    static const MessageEntry table[] = {
        onTimer(kStartTimer, &CCorvaneDlg::onStartTimer),
    };
    return table;
}

void CCorvaneDlg::createPages() {
    connect_ = new CConnect(*this, this);
    system_ = new CSystem(this);
    protocol_ = new CProtocol(this);
    authentication_ = new CAuth_Security(this);
    network_ = new CNetwork(this);
    notice_ = new CMsgBox();
    // The search itself comes later; until then its window is an empty pop-up.
    printerSearch_ = new CSkinDialog(137, nullptr, Frame::Caption);
    printerSearch_->setWindowTitle(QStringLiteral("Printer Search"));
    printerSearch_->setClientSize(420, 300);

    for (QWidget* page : {static_cast<QWidget*>(connect_), static_cast<QWidget*>(system_),
                          static_cast<QWidget*>(protocol_), static_cast<QWidget*>(authentication_),
                          static_cast<QWidget*>(network_)})
        page->hide();

    registerWindow(SkinWindow::ConnectPage, connect_);
    registerWindow(SkinWindow::SystemPage, system_);
    registerWindow(SkinWindow::ProtocolPage, protocol_);
    registerWindow(SkinWindow::AuthenticationPage, authentication_);
    registerWindow(SkinWindow::NetworkPage, network_);
    registerWindow(SkinWindow::NoticeBox, notice_);
    registerWindow(SkinWindow::PrinterSearch, printerSearch_);
    connect(notice_, &CMsgBox::programEndRequested, this, &CCorvaneDlg::endProgram);
}

void CCorvaneDlg::restoreSettings() {
    const auto ip = readSetting(section(), name(SettingNames::Ip));
    moduleAddress_ = ip ? addressFromSettingText(*ip) : 0;
    connect_->setAddress(moduleAddress_);

    const auto port = readSetting(section(), name(SettingNames::TcpPort));
    tcpPort_ = port ? std::max(0, port->toInt()) : 0;
    connect_->setTcpPortField(tcpPort_);

    const auto userId = readSetting(section(), name(SettingNames::UserId));
    const auto stored =
        settings_.readSetting(section(), name(SettingNames::UserPassword), kProtectedValueChars);
    const QString password = stored ? unprotectSecret(*stored) : QString();
    connect_->setLogin(userId.value_or(QString()), password);

    const auto save = readSetting(section(), name(SettingNames::SaveIdPassword));
    connect_->setSaveFlag(save && save->toInt() != 0);
}

void CCorvaneDlg::saveSettings() {
    if (settingsSaved_ || !connect_)
        return;
    settingsSaved_ = true;
    writeSetting(section(), name(SettingNames::Ip), addressToSettingText(moduleAddress_));
    writeSetting(section(), name(SettingNames::TcpPort), QString::number(tcpPort_));
    writeSetting(section(), name(SettingNames::ConnectMode), QString::number(connectionMode_));
    if (connect_->saveFlag()) {
        writeSetting(section(), name(SettingNames::UserId), connect_->userId());
        writeSetting(section(), name(SettingNames::UserPassword),
                     protectSecret(connect_->userPassword()));
        writeSetting(section(), name(SettingNames::SaveIdPassword), QStringLiteral("1"));
    } else {
        writeSetting(section(), name(SettingNames::UserId), QString());
        writeSetting(section(), name(SettingNames::UserPassword), QString());
        writeSetting(section(), name(SettingNames::SaveIdPassword), QStringLiteral("0"));
    }
    settings_.sync();
}

void CCorvaneDlg::onStartTimer() {
    stopWindowTimer(kStartTimer);
    hide();
    if (!main_) {
        main_ = new CMenuShortCut(*this);
        registerWindow(SkinWindow::MainWindow, main_);
    }
    main_->show();
    if (QWidget* aging = registeredWindow(SkinWindow::AgingTestPage))
        aging->hide();
}

void CCorvaneDlg::endProgram() {
    if (programEnding)
        programEnding();
    QCoreApplication::quit();
}

QStringList CCorvaneDlg::systemSerialPorts() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (names.size() >= kSerialTableSize)
            break;
        names << info.portName();
    }
    return names;
}

void CCorvaneDlg::setSerialPortTable(const QStringList& ports) {
    serialPorts_ = ports.mid(0, kSerialTableSize);
    if (connect_)
        connect_->fillSerialPorts();
}

void CCorvaneDlg::showNotice(const QString& text) {
    if (!notice_)
        return;
    const QWidget* anchor = main_ ? static_cast<const QWidget*>(main_.data()) : this;
    notice_->showNotice(text, anchor->frameGeometry().topLeft() + CMsgBox::kOffset);
}

void CCorvaneDlg::setNoticeQuestionForm(bool question) {
    if (notice_)
        notice_->setQuestionForm(question);
}

void CCorvaneDlg::showNoticeAt(const QString& text, const QPoint& topLeft) {
    if (notice_)
        notice_->showNotice(text, topLeft);
}

bool CCorvaneDlg::validateSettings() {
    VisiblePages visible;
    visible.authentication = authentication_ && authentication_->isVisible();
    visible.system = system_ && system_->isVisible();
    visible.protocol = protocol_ && protocol_->isVisible();
    visible.network = network_ && network_->isVisible();
    SettingsFields fields;
    authentication_->saveFields(fields);
    system_->saveFields(fields);
    protocol_->saveFields(fields);
    network_->saveFields(fields);
    const auto fault = firstSettingsFault(fields, visible);
    if (!fault)
        return true;
    showNotice(QString::fromUtf8(fault->data(), static_cast<qsizetype>(fault->size())));
    return false;
}

void CCorvaneDlg::setMenuEnabled(bool enabled) {
    if (main_)
        main_->setMenuEnabled(enabled);
}

std::optional<QString> CCorvaneDlg::readSetting(const QString& sectionName,
                                                const QString& valueName) {
    return settings_.readSetting(sectionName, valueName);
}

bool CCorvaneDlg::writeSetting(const QString& sectionName, const QString& valueName,
                               const QString& text) {
    return settings_.writeSetting(sectionName, valueName, text);
}

void CCorvaneDlg::setConnectionMode(int mode) {
    connectionMode_ = mode;
    link_.setMode(mode == ConnectionMode::Wlan ? LinkMode::Tcp : LinkMode::Serial);
}

bool CCorvaneDlg::openSerial(const QString& portName) {
    link_.setSerialPort(portName.toStdString());
    link_.setNoticeCallback([this](std::string_view text) {
        showNotice(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
    return !portName.isEmpty() && link_.openSerial();
}

void CCorvaneDlg::closeSerial() {
    link_.closeSerial();
}

void CCorvaneDlg::closeModule() {
    link_.closeModule();
}

int CCorvaneDlg::readConfiguration(const QString& userId, const QString& password) {
    link_.setMode(connectionMode_ == ConnectionMode::Wlan ? LinkMode::Tcp : LinkMode::Serial);
    link_.setModuleAddress(moduleAddress_);
    ModuleConfig received = config_;
    const int result = corvane::readConfiguration(link_, userId.toStdString(),
                                                  password.toStdString(), info_, received);
    if (result == kExchangeOk) {
        config_ = received;
        const SettingsFields fields = settingsFieldsFrom(config_);
        system_->loadFields(fields);
        protocol_->loadFields(fields);
        network_->loadFields(fields);
        authentication_->loadFields(fields);
    }
    return result;
}

void CCorvaneDlg::resetFirmwareProgress() {
    firmwareBusy_ = false;
    firmwareProgress_ = 0;
}

void CCorvaneDlg::showPage(int code) {
    if (main_)
        main_->showPage(code);
}

void CCorvaneDlg::showMainWindow() {
    if (main_)
        main_->show();
}

void CCorvaneDlg::setMainWindowEnabled(bool enabled) {
    if (main_)
        main_->setEnabled(enabled);
}

void CCorvaneDlg::markMenuPage(int code) {
    if (main_)
        main_->markMenuPage(code);
}

void CCorvaneDlg::runWlanTest() {
    if (main_)
        main_->onWlanTest();
}

void CCorvaneDlg::openPrinterSearch() {
    if (!printerSearch_)
        return;
    if (printerSearch_->isVisible()) {
        printerSearch_->setFocus();
        return;
    }
    printerSearch_->raise();
    showPage(PageCode::PrinterSearch);
}

} // namespace corvane
