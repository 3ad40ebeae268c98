// The Authentication page: the WLAN authentication, the cipher and the EAP method, with only the
// key and login fields the combination needs. Update sends the whole record (every page) to the
// module and shows the Result list; Save writes the configuration text file.
#pragma once

#include "corvane/pages/CConfigPage.h"

#include <QString>
#include <functional>
#include <string>

namespace corvane {

class CAuth_Security : public CConfigPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 132;
    enum Id : int {
        IdOpenSystem = 1088,
        IdSharedKey = 1089,
        IdWpaPsk = 1094,
        IdWpa2Psk = 1095,
        IdWpa = 1129,
        IdWpa2 = 1130,
        IdNone = 1085,
        IdWep = 1087,
        IdTkip = 1124,
        IdAes = 1125,
        IdAesTkip = 1086,
        IdPeap = 1131,
        IdTtls = 1132,
        IdTls = 1133,
        IdLeap = 1134,
        IdFast = 1135,
        IdEapLabel = 1229,
        IdWepKey = 1090,
        IdWepLabel = 1141,
        IdWepKey2 = 1091,
        IdWepKey3 = 1092,
        IdWepKey4 = 1093,
        IdPskKey = 1113,
        IdPskLabel = 1140,
        IdEapId = 1137,
        IdEapIdLabel = 1136,
        IdEapPassword = 1139,
        IdEapPasswordLabel = 1138,
        IdUpdate = 1121,
        IdBack = 1202,
        IdSave = 1228,
        // The "Show" boxes beside the masked keys.
        IdShowWepKey = 1142,
        IdShowPskKey = 1143,
        IdShowEapPassword = 1144,
    };
    // Values of `authentication` and `cryptograph`.
    enum Authentication : int { OpenSystem, SharedKey, WpaPsk, Wpa2Psk, Wpa, Wpa2 };
    enum Cryptograph : int { None, Wep64, Wep128, Tkip, Aes, AesTkip };
    static constexpr int kWepChars = 26;
    static constexpr int kPskChars = 64;
    static constexpr int kEapChars = 32;

    CAuth_Security(const HubServices& services, QWidget* parent = nullptr);

    int authentication = OpenSystem;
    int cryptograph = None;
    int eapMode = 0;
    std::string wepKey;
    std::string pskKey;
    std::string eapId;
    std::string eapPassword;

    void loadRecord(const ModuleConfig& record) override;
    void applyTo(ModuleConfig& record) const override;
    void saveFields(SettingsFields& into) const override;
    void loadControls() override;
    void loadFields(const SettingsFields& from);

    // Makes the controls match `authentication`, `cryptograph` and `eapMode`.
    void refreshAuthenticationPage();

    // Asks where to save the configuration text; empty when the user cancels. A file dialog
    // by default.
    std::function<QString(QWidget* parent)> chooseSaveFile;
    static QString askSaveFileName(QWidget* parent);

protected:
    MessageTable messageTable() const override;
    void showEvent(QShowEvent* event) override;
    // Leaving the page masks every key again.
    void hideEvent(QHideEvent* event) override;

private:
    // A "Show" box beside the masked `fieldId`: unmasks it while ticked, shown and enabled with it.
    void addShowBox(int id, int fieldId);
    // A "Show" box is described by what its field is called, which its label may change.
    void describeShowBox(int id, int fieldId);
    void onAuthentication(int value);
    void onOpenSystem() { onAuthentication(OpenSystem); }
    void onSharedKey() { onAuthentication(SharedKey); }
    void onWpaPsk() { onAuthentication(WpaPsk); }
    void onWpa2Psk() { onAuthentication(Wpa2Psk); }
    void onWpa() { onAuthentication(Wpa); }
    void onWpa2() { onAuthentication(Wpa2); }
    void setCipherButton(int id);
    void onNone();
    void onWep();
    void onTkip();
    void onAes();
    void onAesTkip();
    void onEap(int mode);
    void onPeap() { onEap(0); }
    void onTtls() { onEap(1); }
    void onTls() { onEap(2); }
    void onLeap() { onEap(3); }
    void onFast() { onEap(4); }
    void onWepKey();
    void onPskKey();
    void onEapId();
    void onEapPassword();
    void onUpdate();
    void onBack();
    void onSave();
    void writeDone(const WriteOutcome& outcome);
};

} // namespace corvane
