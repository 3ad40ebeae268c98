#include "corvane/pages/CAuth_Security.h"

#include "corvane/pages/Services.h"

namespace corvane {

CAuth_Security::CAuth_Security(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::None) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(QStringLiteral("Authentication"));
}

void CAuth_Security::loadFields(const SettingsFields& from) {
    authentication = from.authentication;
    cryptograph = from.cryptograph;
    wepKey = from.wepKey;
    pskKey = from.pskKey;
    eapId = from.eapId;
    eapPassword = from.eapPassword;
}

void CAuth_Security::saveFields(SettingsFields& into) const {
    into.authentication = authentication;
    into.cryptograph = cryptograph;
    into.wepKey = wepKey;
    into.pskKey = pskKey;
    into.eapId = eapId;
    into.eapPassword = eapPassword;
}

} // namespace corvane
