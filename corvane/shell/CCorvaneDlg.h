// The hub: owns the module link, the record, the connection settings, every page and the notice
// box, and runs the exchanges for the pages. It hides itself 30 ms after it is shown and opens
// the main window; destroying it saves the settings.
#pragma once

#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/HubServices.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/shell/ConnectSettings.h"
#include "corvane/skin/CSkinDialog.h"

#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>

namespace corvane {

class CCorvaneDlg : public CSkinDialog, public HubServices, public NoticeHost {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 102;
    static constexpr int kStartTimer = 1;
    static constexpr int kStartDelayMs = 30;
    static constexpr int kSerialTableSize = 20;
    static constexpr char kCaption[] = "Config SetUp";

    explicit CCorvaneDlg(QWidget* parent = nullptr);
    ~CCorvaneDlg() override;

    // HubServices
    void showNotice(const QString& text) override;
    bool validateSettings() override;
    void setMenuEnabled(bool enabled) override;
    std::optional<QString> readSetting(const QString& section, const QString& name) override;
    bool writeSetting(const QString& section, const QString& name, const QString& text) override;
    void setConnectionMode(int mode) override;
    int connectionMode() const override { return connectionMode_; }
    void setModuleAddress(std::uint32_t address) override { moduleAddress_ = address; }
    std::uint32_t moduleAddress() const override { return moduleAddress_; }
    void setTcpPort(int port) override { tcpPort_ = port; }
    bool connected() const override { return connected_; }
    void setConnected(bool connected) override { connected_ = connected; }
    QStringList serialPortTable() const override { return serialPorts_; }
    bool openSerial(const QString& portName) override;
    void closeSerial() override;
    void closeModule() override;
    int readConfiguration(const QString& userId, const QString& password) override;
    void resetFirmwareProgress() override;
    void showPage(int code) override;
    void showMainWindow() override;
    void setMainWindowEnabled(bool enabled) override;
    void markMenuPage(int code) override;
    void runWlanTest() override;
    void openPrinterSearch() override;

    // NoticeHost
    void setNoticeQuestionForm(bool question) override;
    void showNoticeAt(const QString& text, const QPoint& topLeft) override;

    // The system's serial ports by short name, at most 20.
    static QStringList systemSerialPorts();
    // Replaces the port table (and the Connect page's list).
    void setSerialPortTable(const QStringList& ports);

    int tcpPort() const { return tcpPort_; }
    ModuleLink& moduleLink() { return link_; }
    const ModuleConfig& moduleConfig() const { return config_; }
    const ModuleInfo& moduleInfo() const { return info_; }
    bool firmwareBusy() const { return firmwareBusy_; }
    int firmwareProgress() const { return firmwareProgress_; }

    CMenuShortCut* mainWindow() const { return main_; }
    CMsgBox* noticeBox() const { return notice_; }
    CConnect* connectPage() const { return connect_; }
    CSystem* systemPage() const { return system_; }
    CProtocol* protocolPage() const { return protocol_; }
    CNetwork* networkPage() const { return network_; }
    CAuth_Security* authenticationPage() const { return authentication_; }

    // Writes the connection settings as the hub's destruction does.
    void saveSettings();

    // Ends the program: the application's event loop is told to quit. `programEnding` runs
    // first (the start-up uses the default, tests watch it).
    void endProgram();
    std::function<void()> programEnding;

protected:
    MessageTable messageTable() const override;

private:
    void createPages();
    void restoreSettings();
    void onStartTimer();

    ConnectSettings settings_;
    ModuleLink link_;
    ModuleConfig config_;
    ModuleInfo info_;
    std::uint32_t moduleAddress_ = 0;
    int tcpPort_ = 0;
    int connectionMode_ = 0;
    bool connected_ = false;
    bool firmwareSelected_ = false;
    bool certificateSelected_ = false;
    std::atomic<bool> firmwareBusy_{false};
    std::atomic<int> firmwareProgress_{0};
    QStringList serialPorts_;
    bool settingsSaved_ = false;

    QPointer<CConnect> connect_;
    QPointer<CSystem> system_;
    QPointer<CProtocol> protocol_;
    QPointer<CAuth_Security> authentication_;
    QPointer<CNetwork> network_;
    QPointer<CMsgBox> notice_;
    QPointer<CSkinDialog> printerSearch_;
    QPointer<CMenuShortCut> main_;
};

} // namespace corvane
