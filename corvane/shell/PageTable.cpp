#include "corvane/shell/PageTable.h"

#include "corvane/pages/Bssinfo.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CSystem.h"

namespace corvane {

namespace {

using P = Placement;
using R = WindowRole;

CSkinDialog* createConnect(const HubServices& services, QWidget* parent) {
    return new CConnect(services, parent);
}
CSkinDialog* createSystem(const HubServices& services, QWidget* parent) {
    return new CSystem(services, parent);
}
CSkinDialog* createProtocol(const HubServices& services, QWidget* parent) {
    return new CProtocol(services, parent);
}
CSkinDialog* createNetwork(const HubServices& services, QWidget* parent) {
    return new CNetwork(services, parent);
}
CSkinDialog* createAuthentication(const HubServices& services, QWidget* parent) {
    return new CAuth_Security(services, parent);
}
CSkinDialog* createResultList(const HubServices&, QWidget*) {
    return new CResult();
}
CSkinDialog* createInformation(const HubServices&, QWidget* parent) {
    return new CInformation(parent);
}
CSkinDialog* createNoticeBox(const HubServices&, QWidget*) {
    return new CMsgBox();
}
CSkinDialog* createPrinterSearch(const HubServices& services, QWidget*) {
    return new CPrint(services);
}
CSkinDialog* createQuickConfiguration(const HubServices& services, QWidget*) {
    return new CPrintConf(services);
}
CSkinDialog* createBssInformation(const HubServices& services, QWidget* parent) {
    return new Bssinfo(services, parent);
}

// clang-format off
constexpr PageEntry kPages[] = {
    // code                          role                      menu button             placement         at start  first focus         factory
    {PageCode::Connect,              R::ConnectPage,           MenuId::Connect,        P::Docked,          true,  CConnect::IdUserId, createConnect},
    {PageCode::System,               R::SystemPage,            MenuId::System,         P::Docked,          true,  1050,               createSystem},
    {PageCode::Protocol,             R::ProtocolPage,          MenuId::Protocol,       P::Docked,          true,  1119,               createProtocol},
    {PageCode::Network,              R::NetworkPage,           MenuId::Network,        P::Docked,          true,  0,                  createNetwork},
    {PageCode::Authentication,       R::AuthenticationPage,    MenuId::Authentication, P::Docked,          true,  0,                  createAuthentication},
    {PageCode::Firmware,             R::FirmwarePage,          MenuId::Firmware,       P::Docked,          true,  0,                  nullptr},
    {PageCode::ResultList,           R::ResultList,            0,                      P::PopUpAtPageArea, false, CResult::kOkId,    createResultList},
    {PageCode::PrinterSearch,        R::PrinterSearch,         0,                      P::PopUpCentred,    true,  CPrint::IdSearch,   createPrinterSearch},
    {PageCode::QuickConfiguration,   R::QuickConfiguration,    0,                      P::PopUpCentred,    true,  CPrintConf::IdIpAddress, createQuickConfiguration},
    {PageCode::BssInformation,       R::BssInformationPage,    MenuId::BssInfo,        P::Docked,          true,  Bssinfo::IdGetInformation, createBssInformation},
    {PageCode::UploadCertificate,    R::UploadCertificatePage, MenuId::Certificate,    P::Docked,          true,  0,                  nullptr},
    {PageCode::DownloadCertificate,  R::DownloadCertificatePage, MenuId::Download,     P::Docked,          false, 0,                  nullptr},
    {PageCode::Information,          R::InformationPage,       MenuId::Information,    P::Docked,          true,  0,                  createInformation},
    {PageCode::AgingTest,            R::AgingTestPage,         MenuId::WlanTest,       P::Docked,          true,  0,                  nullptr},
    {0,                              R::NoticeBox,             0,                      P::PopUpFree,       false, 0,                  createNoticeBox},
};
// clang-format on

} // namespace

std::span<const PageEntry> pageTable() {
    return kPages;
}

const PageEntry* pageByCode(int code) {
    if (code == 0)
        return nullptr;
    for (const PageEntry& e : kPages)
        if (e.code == code)
            return &e;
    return nullptr;
}

const PageEntry* pageByRole(WindowRole role) {
    for (const PageEntry& e : kPages)
        if (e.role == role)
            return &e;
    return nullptr;
}

const PageEntry* pageByMenu(int menuId) {
    if (menuId == 0)
        return nullptr;
    for (const PageEntry& e : kPages)
        if (e.menuId == menuId)
            return &e;
    return nullptr;
}

QWidget* firstFocusOf(const PageEntry& entry, QWidget* window) {
    if (!window)
        return nullptr;
    if (entry.firstFocusId != 0)
        if (QWidget* w = findControl(window, entry.firstFocusId);
            w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            return w;
    return window;
}

} // namespace corvane
