// The Network page. Its fields live here so that the settings check and the configuration read see
// them; the page's controls write into the same fields.
#pragma once

#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <cstdint>
#include <string>

namespace corvane {

class CNetwork : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 131;
    enum Id : int {
        IdIpAddress = 1005,
        IdSubnetMask = 1006,
        IdGateway = 1007,
    };
    // The page's form of the IP assignment (the record carries the opposite sense).
    static constexpr int kAutomatic = 0;
    static constexpr int kManual = 1;

    explicit CNetwork(QWidget* parent = nullptr);

    int networkMode = 0;
    std::uint8_t adhocChannel = 0;
    std::string ssid;
    int dhcp = kAutomatic;
    // The working address the record takes and manual assignment offers.
    std::uint32_t workingIpAddress = 0;

    // The BSS information page's Select: the cell's SSID and, for a known mode, the network
    // mode with its IP assignment (infrastructure: DHCP, address controls off; ad hoc: manual,
    // address and mask controls on). Only this page's fields change; the controls show them
    // when the page is next loaded.
    enum class CellMode { Unknown, Infrastructure, AdHoc };
    void applyBss(const std::string& cellSsid, CellMode mode);

    void loadFields(const SettingsFields& from);
    void saveFields(SettingsFields& into) const;
};

} // namespace corvane
