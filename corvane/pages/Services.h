// What the pages need from the hub and the main window, by concern. The pages sit below the
// shell, so they reach it through these interfaces rather than through the hub's own class.
#pragma once

#include "corvane/pages/PortOpenDetail.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"
#include "dialog/JobCore.h"

#include <QString>
#include <QStringList>
#include <any>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace corvane {

// Every page has this client size; the main window's page area fits it.
inline constexpr int kPageWidth = 560;
inline constexpr int kPageHeight = 420;

// Page codes of the main window's page switching.
namespace PageCode {
inline constexpr int Connect = 1;
inline constexpr int System = 2;
inline constexpr int Protocol = 3;
inline constexpr int Network = 4;
inline constexpr int Authentication = 5;
inline constexpr int Firmware = 6;
inline constexpr int ResultList = 7;
inline constexpr int PrinterSearch = 8;
inline constexpr int QuickConfiguration = 9;
inline constexpr int BssInformation = 10;
inline constexpr int UploadCertificate = 11;
inline constexpr int DownloadCertificate = 12;
inline constexpr int Information = 13;
inline constexpr int AgingTest = 15;
} // namespace PageCode

// The main window's menu buttons; which page each leads to is in the page table.
namespace MenuId {
inline constexpr int Connect = 1094;
inline constexpr int System = 1095;
inline constexpr int Protocol = 1100;
inline constexpr int BssInfo = 1116;
inline constexpr int Network = 1097;
inline constexpr int Authentication = 1096;
inline constexpr int Certificate = 1117;
inline constexpr int Firmware = 1098;
inline constexpr int Information = 1220;
inline constexpr int Download = 1182;
inline constexpr int WlanTest = 1101;
inline constexpr int DownloadPac = 1099;
} // namespace MenuId

// Connection modes, as stored under "CONNECT_MODE".
namespace ConnectionMode {
inline constexpr int Serial = 0;
inline constexpr int Wlan = 1;
} // namespace ConnectionMode

// The windows the notice rules, the close action and the menu look at. The hub registers each
// one when it creates it; a window that is destroyed drops out by itself. A page is created when
// it is first asked for, so the first paint does not wait for pages nobody has opened yet.
enum class WindowRole : int {
    MainWindow,
    NoticeBox,
    ConnectPage,
    SystemPage,
    ProtocolPage,
    AuthenticationPage,
    NetworkPage,
    FirmwarePage,
    BssInformationPage,
    UploadCertificatePage,
    DownloadCertificatePage,
    InformationPage,
    AgingTestPage,
    ResultList,
    PrinterSearch,
    QuickConfiguration,
    RollOut,
    Count
};

void registerWindow(WindowRole role, QWidget* window);
// Makes the window of a role that has none yet (and registers it); nullptr for roles it does not
// make. Set by the hub; an empty one ends the creating.
using WindowFactory = std::function<QWidget*(WindowRole)>;
void setWindowFactory(WindowFactory factory);
// The window of `role`, created on first use through the factory (once per factory: a window
// that is destroyed is not made again).
QWidget* registeredWindow(WindowRole role);
// The window of `role` when it exists; never creates it. For those that only ask about a
// window's state: a window not yet created is hidden.
QWidget* existingWindow(WindowRole role);
bool isWindowVisible(WindowRole role);
// A window not yet created gets the state last asked for when it is created.
void enableWindow(WindowRole role, bool enable);
// The windows a notice disables while it is up; the hub sets them once from the page table.
void setWindowsHeldByNotice(const std::vector<WindowRole>& roles);
// Enables or disables every window a notice holds, but those in `except`.
void enableHeldWindows(bool enable, std::initializer_list<WindowRole> except = {});
// While an exchange runs the controls of every page and pop-up are held (disabled) but those of
// `live`, whose own stop button must stay usable; the windows themselves, and so what a notice
// enables or disables and a pop-up's close box, are left alone.
void holdWindows(bool hold, const QWidget* live = nullptr);

// The hub's services, one small interface per concern; a page is given only those it uses.

// Every message reaches the user through the notice box.
class NoticeService {
public:
    virtual ~NoticeService() = default;
    // `returnFocus`: the control that gets the focus back when the notice is dismissed (the
    // field the notice is about); none leaves the focus where dismissal puts it.
    virtual void showNotice(const QString& text, QWidget* returnFocus = nullptr) = 0;
};

// The persisted settings ("registry").
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual std::optional<QString> readSetting(const QString& section, const QString& name) = 0;
    [[nodiscard]] virtual bool writeSetting(const QString& section, const QString& name,
                                            const QString& text) = 0;
};

// What the Connect page's exchange needs; copied to the worker, so it holds values only.
struct ConnectRequest {
    int connectionMode = ConnectionMode::Serial;
    QString serialPort;
    QString userId;
    QString userPassword;
};

// How the Connect page's exchange ended.
struct ConnectOutcome {
    bool portOpened = true;      // serial only: false when the port could not be opened
    PortOpenFailure openFailure; // ... and why
    ReadResult result = ReadResult::Failed;
    QStringList linkNotices; // what the link said on the way, in order
};

// How the Authentication page's write ended.
struct WriteOutcome {
    bool portOpened = true;      // serial only: false when the port could not be opened
    PortOpenFailure openFailure; // ... and why
    bool written = false;        // the module confirmed the record
    QStringList linkNotices;
};

// One exchange with a module or the printers, run off the UI thread. `work` runs on a worker with
// a link of its own, made there with the hub's time-outs and pointed at nothing yet: the work
// reaches its module through runOnModuleLink (ModuleLink.h) with a target it copied on the UI
// thread, so no link state is shared between the two threads. The stop request in `control` is
// raised when the program closes meanwhile (the link is aborted too). `done` gets what `work`
// returned, on the UI thread; an empty value when the work failed to produce one. `progress` sees
// each new progress value, on the UI thread.
struct ExchangeTask {
    std::function<std::any(dlg::JobControl& control, ModuleLink& link)> work;
    std::function<void(std::any result)> done;
    std::function<void(int position)> progress;
    // Disabled while the exchange runs, enabled again before `done` (may be null).
    QWidget* busyPage = nullptr;
    // Every other page and the whole menu are held while it runs, but this page, which keeps
    // its stop button usable and holds its other controls itself (may be null).
    QWidget* livePage = nullptr;
};

// The firmware update's state, kept by the hub for the whole run and shared with the transfer's
// worker: set while a transfer runs, and the last percentage it reached.
struct FirmwareState {
    std::atomic<bool> busy{false};
    std::atomic<int> percentage{0};
};

// What a successful configuration read brought: the module's facts and its record.
struct ReadRecord {
    ModuleInfo info;
    ModuleConfig config;
};

// The link to the module, the record and the connection state.
class ModuleSession {
public:
    virtual ~ModuleSession() = default;
    virtual void setConnectionMode(int mode) = 0;
    virtual int connectionMode() const = 0;
    virtual void setModuleAddress(std::uint32_t address) = 0;
    virtual std::uint32_t moduleAddress() const = 0;
    virtual void setTcpPort(int port) = 0;
    virtual bool connected() const = 0;
    virtual void setConnected(bool connected) = 0;
    // The system's serial ports in table order (at most 20).
    virtual QStringList serialPortTable() const = 0;

    // Runs the Connect page's exchange off the UI thread (serial: open, read, close; WLAN:
    // read, close); a successful read fills the record and the pages. `done` runs on the UI
    // thread at the end. One exchange at a time: false when one is running.
    [[nodiscard]] virtual bool startConnect(const ConnectRequest& request,
                                            std::function<void(const ConnectOutcome&)> done) = 0;
    // Runs one exchange (see ExchangeTask) with a busy cursor and the menu and the pages held
    // while it runs. One exchange at a time, the Connect page's included: false when one is
    // running.
    [[nodiscard]] virtual bool startExchange(ExchangeTask task) = 0;
    virtual bool exchangeRunning() const = 0;

    // Builds the record from the pages (over the last one read, so the values no page shows go
    // back as they came), fills the Result list and renders the configuration text.
    virtual CollectedSettings collectSettings() = 0;
    // The record as the last successful read brought it; nothing before the first.
    virtual std::optional<ReadRecord> lastRead() const = 0;
    // The record an Update would send now: the last one read with every page's fields over it.
    virtual ModuleConfig buildRecord() const = 0;
    // Fills every configuration page, its fields and controls, from `record`, as a read does.
    virtual void loadPages(const ModuleConfig& record) = 0;
    // Runs the configuration write off the UI thread over the link of the connection mode
    // (serial: open, write, close; WLAN: write, close) with `busyPage` disabled and a busy
    // cursor; `done` runs on the UI thread at the end. False when an exchange is running.
    [[nodiscard]] virtual bool startWrite(QWidget* busyPage, const ModuleConfigBytes& payload,
                                          std::function<void(const WriteOutcome&)> done) = 0;
    // The printer discovery's settings: its requests go to the "BROADCAST_ADDRESS" setting.
    virtual DiscoverySettings discoverySettings() const = 0;
    // Resets the firmware transfer's busy flag and progress once an attempt is over.
    virtual void resetFirmwareProgress() = 0;
    virtual FirmwareState& firmwareState() = 0;
};

// A printer ticked in the Printer Search, as its row shows it.
struct TickedPrinter {
    QString ipAddress;
    QString macAddress;
};

// How a network picked on the BSS page runs.
enum class BssCellMode { Unknown, Infrastructure, AdHoc };

// The main window: pages, menu, the settings check made when a page is left.
class Navigation {
public:
    virtual ~Navigation() = default;
    virtual void showPage(int code) = 0;
    virtual void showMainWindow() = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // The ten menu buttons (WLAN Test excluded).
    virtual void setMenuEnabled(bool enabled) = 0;
    // The ten menu buttons enabled but the one of `code`, which is disabled.
    virtual void setMenuEnabledExcept(int code) = 0;
    // Every menu button except the one of `code` enabled, that one disabled.
    virtual void markMenuPage(int code) = 0;
    // Marks the menu for `code` and gives its page the focus, showing the page when it is
    // hidden: how a page's Back and Next buttons move on.
    virtual void goToPage(int code) = 0;
    // Checks the visible pages; on a fault shows its notice and returns false.
    [[nodiscard]] virtual bool validateSettings() = 0;
    virtual void runWlanTest() = 0;
    virtual void openPrinterSearch() = 0;
    // The printer picked in the Printer Search: its address becomes the module's on the Network
    // and Connect pages.
    virtual void useSearchedPrinter(std::uint32_t address) = 0;
    // The network picked on the BSS page: the Network page takes its SSID and cell mode.
    virtual void useBss(const std::string& ssid, BssCellMode mode) = 0;
    // Fills the quick configuration from one row of the Printer Search (its cells in the
    // search's column order) and gives it the focus, showing it when it is hidden.
    virtual void openQuickConfiguration(const QStringList& printerRow) = 0;
    // Opens the roll-out for these printers of the Printer Search, showing it when it is hidden.
    virtual void openRollOut(const std::vector<TickedPrinter>& printers) = 0;
};

// startExchange with a typed result: `done` gets a value-initialised R when the work produced
// nothing, which every exchange's outcome type reads as a failure.
template <class R>
[[nodiscard]] bool
startTypedExchange(ModuleSession& session, std::function<R(dlg::JobControl&, ModuleLink&)> work,
                   std::function<void(R)> done, std::function<void(int)> progress = {},
                   QWidget* livePage = nullptr) {
    ExchangeTask task;
    task.livePage = livePage;
    task.work = [work = std::move(work)](dlg::JobControl& control, ModuleLink& link) {
        return std::any(work(control, link));
    };
    task.done = [done = std::move(done)](std::any result) {
        R* value = std::any_cast<R>(&result);
        done(value ? std::move(*value) : R{});
    };
    task.progress = std::move(progress);
    return session.startExchange(std::move(task));
}

// All of them, for the page table's factories, which hand each page what it needs.
struct HubServices {
    NoticeService& notices;
    SettingsService& settings;
    ModuleSession& session;
    Navigation& navigation;
};

} // namespace corvane
