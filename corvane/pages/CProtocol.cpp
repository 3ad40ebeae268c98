#include "corvane/pages/CProtocol.h"

#include "corvane/pages/Services.h"

namespace corvane {

CProtocol::CProtocol(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::None) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(QStringLiteral("Protocol"));
}

void CProtocol::loadFields(const SettingsFields& from) {
    communityWrite = from.communityWrite;
    communityRead = from.communityRead;
    trapCommunity = from.trapCommunity;
}

void CProtocol::saveFields(SettingsFields& into) const {
    into.communityWrite = communityWrite;
    into.communityRead = communityRead;
    into.trapCommunity = trapCommunity;
}

} // namespace corvane
