// The System page: the printer name, the port the printer takes print data on and the module's
// login, typed twice. Its fields are kept from its controls on every change.
#pragma once

#include "corvane/pages/CConfigPage.h"

#include <string>

namespace corvane {

class CSystem : public CConfigPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 130;
    enum Id : int {
        IdPrinterName = 1084,
        IdPortNumber = 1154,
        IdPortLabel = 1145,
        IdUserId = 1156,
        IdUserIdLabel = 1155,
        IdPassword = 1001,
        IdConfirm = 1003,
        IdNext = 1050,
        IdBack = 1051,
    };
    static constexpr int kTextChars = 32;
    static constexpr int kMaxPort = 65535;

    CSystem(const HubServices& services, QWidget* parent = nullptr);

    std::string printerName;
    int m_Tcp_port_num = 0;
    std::string userId;
    std::string userPassword;
    std::string confirmPassword;

    void loadRecord(const ModuleConfig& record) override;
    void applyTo(ModuleConfig& record) const override;
    void saveFields(SettingsFields& into) const override;
    void loadControls() override;
    void loadFields(const SettingsFields& from);

    // The keys the port edit lets through: space to "9" by key code, keypad digits, Backspace,
    // Tab.
    static bool portKeyAllowed(const QKeyEvent& event);

protected:
    MessageTable messageTable() const override;

private:
    void onPrinterName();
    void onPort();
    void onUserId();
    void onPassword();
    void onConfirm();
    void onNext();
    void onBack();
};

} // namespace corvane
