// The Protocol page: the module's network services on or off and the SNMP settings. Its fields
// are kept from its controls on every change.
#pragma once

#include "corvane/pages/CConfigPage.h"

#include <cstdint>
#include <string>

namespace corvane {

class CProtocol : public CConfigPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 149;
    enum Id : int {
        IdHttps = 1196,
        IdTelnet = 1041,
        IdFtp = 1042,
        IdSnmp = 1043,
        IdTrapDefault = 1044,
        IdCommunityRead = 1001,
        IdCommunityWrite = 1197,
        IdTrapAddress = 1198,
        IdTrapCommunity = 1002,
        IdNext = 1119,
        IdBack = 1199,
    };
    static constexpr int kCommunityChars = 16;

    CProtocol(const HubServices& services, QWidget* parent = nullptr);

    int httpsState = 0;
    int telnetState = 0;
    int ftpState = 0;
    int snmpState = 0;
    std::string communityRead;
    std::string communityWrite;
    std::uint32_t trapIpAddress = 0;
    std::string trapCommunity;
    int trapDefault = 0; // no visible control; goes back as it was read

    void loadRecord(const ModuleConfig& record) override;
    void applyTo(ModuleConfig& record) const override;
    void saveFields(SettingsFields& into) const override;
    void loadControls() override;
    void loadFields(const SettingsFields& from);

protected:
    MessageTable messageTable() const override;

private:
    void onHttps();
    void onTelnet();
    void onFtp();
    void onSnmp();
    void onCommunityRead();
    void onCommunityWrite();
    void onTrapCommunity();
    void onTrapAddress();
    void onNext();
    void onBack();
    int selectedIn(int id) const;
    void select(int id, int index);
};

} // namespace corvane
