// The Connect page: how Corvane reaches the module (serial cable or WLAN), the login, and the
// "Connect" that reads the module's configuration.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QString>

namespace corvane {

class CConnect : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 129;
    enum Id : int {
        IdSerialRadio = 1043,
        IdWlanRadio = 1044,
        IdSerialPort = 1123,
        IdAddress = 1005,
        IdTcpPort = 1157,
        IdUserId = 1222,
        IdUserIdLabel = 1224,
        IdPassword = 1223,
        IdSave = 1221,
        IdPrinterSearch = 1126,
        IdConnect = 1047,
        IdNext = 1039,
        IdUnused1 = 1046,
        IdUnused2 = 1183,
    };
    static constexpr int kLoginChars = 32;
    static constexpr int kSystemNextId = 1050;

    // Texts of the page's notices (translated where shown).

    // The aging test's access code when nothing else is stored under "SERVICE_CODE".
    static constexpr char kDefaultServiceCode[] = "Wexor";

    CConnect(const HubServices& services, QWidget* parent = nullptr);

    int connectionMode() const { return connectionMode_; }
    const QString& serialPort() const { return serialPort_; }
    const QString& userId() const { return userId_; }
    const QString& userPassword() const { return userPassword_; }
    bool saveFlag() const { return saveFlag_; }
    int tcpPort() const { return tcpPort_; }

    // Used by the hub's start-up to put the stored values into the controls.
    void setAddress(std::uint32_t address);
    void setTcpPortField(int port);
    void setLogin(const QString& userId, const QString& password);
    void setSaveFlag(bool save);
    // Refills the serial port box from the hub's port table; the first entry becomes current.
    void fillSerialPorts();
    // The Printer Search's Select: WLAN mode as "Connect Wlan" sets it, and `address` as the
    // printer address.
    void useWlanAddress(std::uint32_t address);

    QString serviceCode() const;
    // The service code as both user ID and password: the Aging Test's key, never a login to
    // keep.
    bool isServiceLogin(const QString& userId, const QString& password) const;
    // The same, for the hub, which restores the login before the page exists.
    static bool isServiceLogin(SettingsService& settings, const QString& userId,
                               const QString& password);
    // The connection mode the page starts in: the stored one.
    static int storedConnectionMode(SettingsService& settings);

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void applyMode(int mode);

    void onSerialMode();
    void onWlanMode();
    void onPortChanged();
    void onAddressChanged();
    void onTcpPortChanged();
    void onUserIdChanged();
    void onPasswordChanged();
    void onSaveClicked();
    void onConnect();
    void onNext();
    void onPrinterSearch();

    // Disables the main window and this page before a failure notice; dismissing the notice
    // gives the focus back to `field`.
    void failWith(const QString& notice, int field);
    void onExchangeDone(const ConnectOutcome& outcome);
    void actOnReadResult(ReadResult result);
    // The field to correct after a failed connect: the port or the address by the mode.
    int linkField() const;

    NoticeService& notices_;
    SettingsService& settings_;
    ModuleSession& session_;
    Navigation& navigation_;
    int connectionMode_ = 0;
    QString serialPort_;
    QString userId_;
    QString userPassword_;
    bool saveFlag_ = false;
    int tcpPort_ = 0;
};

} // namespace corvane
