#include "corvane/pages/CSystem.h"

#include "corvane/pages/Services.h"

namespace corvane {

CSystem::CSystem(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::None) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(QStringLiteral("System"));
}

void CSystem::loadFields(const SettingsFields& from) {
    printerName = from.printerName;
    m_Tcp_port_num = from.m_Tcp_port_num;
    userId = from.userId;
    userPassword = from.userPassword;
    confirmPassword = from.confirmPassword;
}

void CSystem::saveFields(SettingsFields& into) const {
    into.printerName = printerName;
    into.m_Tcp_port_num = m_Tcp_port_num;
    into.userId = userId;
    into.userPassword = userPassword;
    into.confirmPassword = confirmPassword;
}

} // namespace corvane
