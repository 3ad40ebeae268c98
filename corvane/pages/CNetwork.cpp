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

void CNetwork::saveFields(SettingsFields& into) const {
    into.networkMode = networkMode;
    into.adhocChannel = adhocChannel;
    into.ssid = ssid;
}

} // namespace corvane
