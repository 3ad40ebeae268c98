#include "corvane/pages/CNetwork.h"

#include "corvane/pages/Services.h"

namespace corvane {

CNetwork::CNetwork(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::None) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(QStringLiteral("Network"));
}

void CNetwork::loadFields(const SettingsFields& from) {
    networkMode = from.networkMode;
    adhocChannel = from.adhocChannel;
    ssid = from.ssid;
}

void CNetwork::applyBss(const std::string& cellSsid, CellMode mode) {
    ssid = cellSsid;
    switch (mode) {
    case CellMode::Infrastructure:
        networkMode = 0;
        dhcp = kAutomatic;
        for (int id : {IdIpAddress, IdSubnetMask, IdGateway})
            enableControl(id, false);
        break;
    case CellMode::AdHoc:
        networkMode = 1;
        dhcp = kManual;
        // The gateway keeps its state: an ad hoc cell has none to offer.
        for (int id : {IdIpAddress, IdSubnetMask})
            enableControl(id, true);
        break;
    case CellMode::Unknown:
        break;
    }
}

void CNetwork::saveFields(SettingsFields& into) const {
    into.networkMode = networkMode;
    into.adhocChannel = adhocChannel;
    into.ssid = ssid;
}

} // namespace corvane
