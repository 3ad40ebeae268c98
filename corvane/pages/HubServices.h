// What the pages need from the hub and the main window. The pages sit below the shell, so they
// reach it through this interface rather than through the hub's own class.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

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

// The main window's menu buttons.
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
// The ten buttons the menu's enabled state covers (WLAN Test and Download PAC are not).
inline constexpr std::array<int, 10> kSwitching{Connect,  System,         Protocol,    BssInfo,
                                                Network,  Authentication, Certificate, Firmware,
                                                Download, Information};
} // namespace MenuId

// Results of the configuration read.
namespace ReadResult {
inline constexpr int Failed = 0;
inline constexpr int Succeeded = 1;
inline constexpr int WrongUserId = 3;
inline constexpr int WrongPassword = 4;
} // namespace ReadResult

// Connection modes, as stored under "CONNECT_MODE".
namespace ConnectionMode {
inline constexpr int Serial = 0;
inline constexpr int Wlan = 1;
} // namespace ConnectionMode

class HubServices {
public:
    virtual ~HubServices() = default;

    virtual void showNotice(const QString& text) = 0;
    virtual bool validateSettings() = 0;
    // The ten menu buttons (WLAN Test excluded).
    virtual void setMenuEnabled(bool enabled) = 0;

    virtual std::optional<QString> readSetting(const QString& section, const QString& name) = 0;
    virtual bool writeSetting(const QString& section, const QString& name, const QString& text) = 0;

    virtual void setConnectionMode(int mode) = 0;
    virtual int connectionMode() const = 0;
    virtual void setModuleAddress(std::uint32_t address) = 0;
    virtual std::uint32_t moduleAddress() const = 0;
    virtual void setTcpPort(int port) = 0;
    virtual bool connected() const = 0;
    virtual void setConnected(bool connected) = 0;

    // The system's serial ports in table order (at most 20).
    virtual QStringList serialPortTable() const = 0;
    virtual bool openSerial(const QString& portName) = 0;
    virtual void closeSerial() = 0;
    virtual void closeModule() = 0;
    // Reads the module's information and configuration with the given login: 0, 1, 3 or 4.
    virtual int readConfiguration(const QString& userId, const QString& password) = 0;
    // Resets the firmware transfer's busy flag and progress once an attempt is over.
    virtual void resetFirmwareProgress() = 0;

    // Main window actions.
    virtual void showPage(int code) = 0;
    virtual void showMainWindow() = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Every menu button except the one of `code` enabled, that one disabled.
    virtual void markMenuPage(int code) = 0;
    virtual void runWlanTest() = 0;
    virtual void openPrinterSearch() = 0;
};

} // namespace corvane
