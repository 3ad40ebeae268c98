// The hub: owns the module link, the record, the connection settings, every page and the notice
// box, and runs the exchanges for the pages. It makes each page the first time it is asked for
// (shown, filled by a read, handed a value), so nothing waits for pages before the first paint.
// It hides itself 30 ms after it is shown and opens the main window; destroying it saves the
// settings.
#pragma once

#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/Services.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/shell/ClosePolicy.h"
#include "corvane/shell/ConnectSettings.h"
#include "corvane/skin/CSkinDialog.h"
#include "dialog/Job.h"

#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace corvane {

class CCorvaneDlg : public CSkinDialog,
                    public NoticeService,
                    public SettingsService,
                    public ModuleSession,
                    public Navigation,
                    public NoticeHost {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 102;
    static constexpr int kStartTimer = 1;
    static constexpr int kStartDelayMs = 30;
    static constexpr int kSerialTableSize = 20;
    static constexpr char kCaption[] = "Config SetUp";
    // Private messages of the hub's jobs.
    static constexpr int kExchangeDone = 0x8001;
    static constexpr int kPortsFound = 0x8002;
    static constexpr int kExchangeProgress = 0x8003;
    // Where the printer discovery sends when nothing else is stored under "BROADCAST_ADDRESS".
    static constexpr char kDefaultBroadcastAddress[] = "255.255.255.255";

    explicit CCorvaneDlg(QWidget* parent = nullptr);
    ~CCorvaneDlg() override;

    HubServices services() { return {*this, *this, *this, *this}; }

    // NoticeService
    void showNotice(const QString& text, QWidget* returnFocus = nullptr) override;
    // SettingsService
    std::optional<QString> readSetting(const QString& section, const QString& name) override;
    bool writeSetting(const QString& section, const QString& name, const QString& text) override;
    // ModuleSession
    void setConnectionMode(int mode) override;
    int connectionMode() const override { return connectionMode_; }
    void setModuleAddress(std::uint32_t address) override { moduleAddress_ = address; }
    std::uint32_t moduleAddress() const override { return moduleAddress_; }
    void setTcpPort(int port) override { tcpPort_ = port; }
    bool connected() const override { return connected_; }
    void setConnected(bool connected) override { connected_ = connected; }
    QStringList serialPortTable() const override { return serialPorts_; }
    bool startConnect(const ConnectRequest& request,
                      std::function<void(const ConnectOutcome&)> done) override;
    bool startExchange(ExchangeTask task) override;
    bool exchangeRunning() const override { return exchange_.isRunning() || exchangePending_; }
    DiscoverySettings discoverySettings() const override;
    void resetFirmwareProgress() override;
    FirmwareState& firmwareState() override { return firmware_; }
    CollectedSettings collectSettings() override;
    std::optional<ReadRecord> lastRead() const override;
    ModuleConfig buildRecord() const override;
    void loadPages(const ModuleConfig& record) override;
    bool startWrite(QWidget* busyPage, const ModuleConfigBytes& payload,
                    std::function<void(const WriteOutcome&)> done) override;
    // Navigation
    void showPage(int code) override;
    void showMainWindow() override;
    void setMainWindowEnabled(bool enabled) override;
    void setMenuEnabled(bool enabled) override;
    void markMenuPage(int code) override;
    void setMenuEnabledExcept(int code) override;
    void goToPage(int code) override;
    bool validateSettings() override;
    void runWlanTest() override;
    void openPrinterSearch() override;
    void useSearchedPrinter(std::uint32_t address) override;
    void useBss(const std::string& ssid, BssCellMode mode) override;
    void openQuickConfiguration(const QStringList& printerRow) override;
    void openRollOut(const std::vector<TickedPrinter>& printers) override;

    // NoticeHost
    void setNoticeQuestionForm(bool question) override;
    void showNoticeAt(const QString& text, const QPoint& topLeft) override;

    // The system's serial ports by short name, at most 20. Walks the system's devices, so the
    // hub asks for it on a worker thread once the main window is up.
    static QStringList systemSerialPorts();
    // Replaces the port table (and the Connect page's list); a later enumeration then keeps
    // its hands off.
    void setSerialPortTable(const QStringList& ports);
    // Whether the system's ports have been listed (or a table was given).
    bool serialPortsKnown() const { return portsKnown_; }

    int tcpPort() const { return tcpPort_; }
    // The time-outs every exchange's link starts with. UI thread, between exchanges.
    LinkTimings& moduleLinkTimings() { return linkTimings_; }
    const ModuleConfig& moduleConfig() const { return config_; }
    const ModuleInfo& moduleInfo() const { return info_; }
    bool firmwareBusy() const { return firmware_.busy; }
    int firmwareProgress() const { return firmware_.percentage; }

    CMenuShortCut* mainWindow() const { return main_; }
    CMsgBox* noticeBox() const;
    CConnect* connectPage() const { return page<CConnect>(WindowRole::ConnectPage); }
    CSystem* systemPage() const { return page<CSystem>(WindowRole::SystemPage); }
    CProtocol* protocolPage() const { return page<CProtocol>(WindowRole::ProtocolPage); }
    CNetwork* networkPage() const { return page<CNetwork>(WindowRole::NetworkPage); }
    CAuth_Security* authenticationPage() const {
        return page<CAuth_Security>(WindowRole::AuthenticationPage);
    }
    CInformation* informationPage() const {
        return page<CInformation>(WindowRole::InformationPage);
    }
    CResult* resultList() const { return page<CResult>(WindowRole::ResultList); }

    // The configuration text of the last collectSettings.
    const std::string& configText() const { return configText_; }
    // Makes the Authentication page's controls match its authentication, cipher and EAP method.
    void refreshAuthenticationPage();

    // Writes the connection settings as the hub's destruction does.
    void saveSettings();

    // Ends the program: the application's event loop is told to quit. `programEnding` runs
    // first (the start-up uses the default, tests watch it).
    void endProgram();
    std::function<void()> programEnding;

protected:
    MessageTable messageTable() const override;

private:
    template <class P>
    P* page(WindowRole role) const {
        return qobject_cast<P*>(registeredWindow(role));
    }
    void createPages();
    // The page table's window of `role`, made the first time it is asked for.
    QWidget* createWindow(WindowRole role);
    void restoreSettings();
    void onStartTimer();
    void onExchangeDone(qintptr, qintptr);
    void onExchangeProgress(qintptr position, qintptr);
    void onPortsFound(qintptr, qintptr);
    void onNoticeDismissed();
    void onMainWindowPainted();
    void startPortEnumeration();
    // Holds the menu and every page but `livePage` while an exchange runs, or releases them.
    void holdForExchange(bool hold, QWidget* livePage);
    // Aborts a running exchange and waits for its worker; its end is not shown.
    void stopExchange();

    // The exchange as it runs on the worker: touches its link and its own copies only.
    struct Exchange {
        ConnectOutcome outcome;
        ModuleInfo info;
        ModuleConfig config;
    };
    static Exchange runExchange(ModuleLink& link, const ConnectRequest& request,
                                const LinkTarget& target, ModuleInfo info, ModuleConfig config);
    void finishConnect(const Exchange& e, const std::function<void(const ConnectOutcome&)>& done);
    std::vector<CConfigPage*> configPages() const;

    ConnectSettings settings_;
    LinkTimings linkTimings_;
    ModuleConfig config_;
    ModuleInfo info_;
    std::uint32_t moduleAddress_ = 0;
    int tcpPort_ = 0;
    int connectionMode_ = 0;
    bool connected_ = false;
    // The facts of the last successful read (info_ also takes those of a failed one).
    std::optional<ModuleInfo> readInfo_;
    FirmwareState firmware_;
    QStringList serialPorts_;
    bool portsKnown_ = false;
    QString broadcastAddress_ = QString::fromLatin1(kDefaultBroadcastAddress);
    bool settingsSaved_ = false;
    // The stored connection settings, for the Connect page when it is created.
    struct RestoredLogin {
        std::uint32_t address = 0;
        int tcpPort = 0;
        std::optional<std::pair<QString, QString>> login; // user ID and password
        bool saveFlag = false;
    };
    RestoredLogin restored_;

    CorvaneSkinPolicy policy_{this};
    QPointer<CMsgBox> notice_;
    QPointer<CMenuShortCut> main_;
    QPointer<QWidget> noticeReturnFocus_;
    // The control that last had the focus outside the notice box: the one a notice about it
    // gives the focus back to. Disabling a window takes the focus away, so it is kept here.
    QPointer<QWidget> lastFocus_;
    // A notice that came while the close question was open.
    struct PendingNotice {
        QString text;
        QPointer<QWidget> returnFocus;
    };
    std::optional<PendingNotice> pendingNotice_;
    // Top-level windows of the page table; the docked pages go with the main window.
    std::vector<QPointer<QWidget>> popUps_;
    QString serialPort_; // the port of the last Connect, which the write uses too
    SummaryValues summary_;
    std::string configText_;
    // The running exchange's page, end and progress, on the UI thread.
    QPointer<QWidget> exchangePage_;
    std::function<void(std::any)> exchangeDone_;
    std::function<void(int)> exchangeProgress_;
    bool exchangePending_ = false;
    // Jobs last: they are cancelled and joined before the link and the record go.
    dlg::DialogJob<std::any> exchange_{*this, kExchangeProgress, kExchangeDone};
    dlg::DialogJob<QStringList> ports_{*this, 0, kPortsFound};
};

} // namespace corvane
