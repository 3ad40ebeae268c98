// The Network page: infrastructure or ad hoc, the ad hoc channel, the SSID, the inactivity time
// and the IP assignment. Two limits hold while the user types (channel 14, inactivity 3600 s) and
// ad hoc always uses a manual address. Its fields are kept from its controls on every change.
#pragma once

#include "corvane/pages/CConfigPage.h"

#include <cstdint>
#include <string>

namespace corvane {

class CNetwork : public CConfigPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 131;
    enum Id : int {
        IdRegion = 1033,
        IdInfra = 1100,
        IdAdhoc = 1099,
        IdChannel = 1026,
        IdSsid = 1017,
        IdInactivity = 1018,
        IdDhcp = 1101,
        IdManual = 1102,
        IdIpAddress = 1005,
        IdSubnetMask = 1006,
        IdGateway = 1007,
        IdPowerSave = 1038,
        IdPowerSaveLabel = 1230,
        IdNoChannelSearch = 1187,
        IdNext = 1105,
        IdBack = 1081,
        IdSave = 1188,
    };
    static constexpr int kSsidChars = 32;
    static constexpr int kMaxChannel = 14;
    static constexpr int kMaxInactivity = 3600;
    // The page's form of the IP assignment (the record carries the opposite sense).
    static constexpr int kAutomatic = 0;
    static constexpr int kManual = 1;

    CNetwork(const HubServices& services, QWidget* parent = nullptr);

    int region = kDefaultRegion;
    int networkMode = 0;
    std::uint8_t adhocChannel = 0;
    std::string ssid;
    int inactivityTime = 0;
    int dhcp = kAutomatic;
    std::uint32_t ipAddress = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;
    int powerSave = 0;
    int noChannelSearch = 0;
    // The working addresses the record takes; choosing DHCP clears only the page's.
    std::uint32_t workingIpAddress = 0;
    std::uint32_t workingSubnetMask = 0;
    std::uint32_t workingGateway = 0;

    // The BSS information page's Select: the cell's SSID and, for a known mode, the network
    // mode with its IP assignment (infrastructure: DHCP; ad hoc: manual). The controls show
    // them when the page is next shown.
    using CellMode = BssCellMode;
    void applyBss(const std::string& cellSsid, CellMode mode);

    void loadRecord(const ModuleConfig& record) override;
    void applyTo(ModuleConfig& record) const override;
    void saveFields(SettingsFields& into) const override;
    void loadControls() override;
    void loadFields(const SettingsFields& from);

    // The keys the inactivity edit lets through: the digits of the main keyboard and Tab.
    static bool inactivityKeyAllowed(const QKeyEvent& event);

protected:
    MessageTable messageTable() const override;

private:
    void onInfra();
    void onAdhoc();
    void onDhcp();
    void onManual();
    void onAddress();
    void onSsid();
    void onChannel();
    void onInactivity();
    void onNext();
    void onBack();
    void enableAddresses(bool enable);
    void readControls();
};

} // namespace corvane
