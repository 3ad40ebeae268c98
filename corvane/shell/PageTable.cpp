/*
 * Keeps one constant table of every page and pop-up and answers lookups over it by page code,
 * window role or menu button id. Each row carries a factory that builds its window from the shared
 * HubServices and, for docked pages, the parent panel it will live in. Every lookup scans the
 * static array linearly and returns a pointer into it, so the pointers stay valid for the whole
 * run. The menu helpers order buttons by each row's top rather than by table order, and
 * firstFocusOf falls back to the window itself whenever the listed control cannot take the focus.
 */
#include "corvane/shell/PageTable.h"

#include "corvane/pages/Bssinfo.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CDownloadCertificate.h"
#include "corvane/pages/CFIRMWARE.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CRollOut.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/CTest.h"
#include "corvane/pages/CUpload.h"

#include <QtGlobal>
#include <algorithm>

namespace corvane {

namespace {

using P = Placement;
using R = WindowRole;

// The factories are plain functions so they fit the PageEntry::create function pointer; the docked
// pages are handed the parent they are shown in.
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
// The Result list is built with neither services nor parent, so it starts as a window of its own,
// which suits its pop-up placement.
CSkinDialog* createResultList(const HubServices&, QWidget*) {
    return new CResult();
}
CSkinDialog* createInformation(const HubServices& services, QWidget* parent) {
    return new CInformation(services, parent);
}
// The notice box is given only the address of the services' navigation member, not the whole
// services object, and no parent.
CSkinDialog* createNoticeBox(const HubServices& services, QWidget*) {
    return new CMsgBox(&services.navigation);
}
// The two search pop-ups and the roll-out take the services but ignore the parent, so each is
// created top-level.
CSkinDialog* createPrinterSearch(const HubServices& services, QWidget*) {
    return new CPrint(services);
}
CSkinDialog* createQuickConfiguration(const HubServices& services, QWidget*) {
    return new CPrintConf(services);
}
CSkinDialog* createRollOut(const HubServices& services, QWidget*) {
    return new CRollOut(services);
}
CSkinDialog* createFirmware(const HubServices& services, QWidget* parent) {
    return new CFIRMWARE(services, parent);
}
CSkinDialog* createDownloadCertificate(const HubServices& services, QWidget* parent) {
    return new CDownloadCertificate(services, parent);
}
CSkinDialog* createBssInformation(const HubServices& services, QWidget* parent) {
    return new Bssinfo(services, parent);
}
CSkinDialog* createUploadCertificate(const HubServices& services, QWidget* parent) {
    return new CUpload(services, parent);
}
CSkinDialog* createAgingTest(const HubServices& services, QWidget* parent) {
    return new CTest(services, parent);
}

// The menu buttons' texts are translated where the buttons are made, in that window's context.
constexpr MenuButton kNoButton{std::nullopt, 0, 0, false, false};

// clang-format off
constexpr PageEntry kPages[] = {
    // code                         role                      menu button             its text, top, icon, shown, follows the menu state   placement         at start  first focus                     held   factory
    {PageCode::Connect,             R::ConnectPage,           MenuId::Connect,        {Text::MenuConnect, 45, 6, true, true},               P::Docked,          true,  CConnect::IdUserId,             true,  createConnect},
    {PageCode::System,              R::SystemPage,            MenuId::System,         {Text::MenuSystem, 90, 10, true, true},               P::Docked,          true,  1050,                           true,  createSystem},
    {PageCode::Protocol,            R::ProtocolPage,          MenuId::Protocol,       {Text::MenuProtocol, 135, 6, true, true},             P::Docked,          true,  1119,                           true,  createProtocol},
    {PageCode::Network,             R::NetworkPage,           MenuId::Network,        {Text::MenuNetwork, 225, 2, true, true},              P::Docked,          true,  0,                              true,  createNetwork},
    {PageCode::Authentication,      R::AuthenticationPage,    MenuId::Authentication, {Text::MenuAuthentication, 270, 13, true, true},      P::Docked,          true,  0,                              true,  createAuthentication},
    {PageCode::Firmware,            R::FirmwarePage,          MenuId::Firmware,       {Text::MenuFirmware, 360, 9, true, true},             P::Docked,          true,  CFIRMWARE::IdOpenFile,          true,  createFirmware},
    {PageCode::ResultList,          R::ResultList,            0,                      kNoButton,                                            P::PopUpAtPageArea, false, CResult::kOkId,                 true,  createResultList},
    {PageCode::PrinterSearch,       R::PrinterSearch,         0,                      kNoButton,                                            P::PopUpCentred,    true,  CPrint::IdSearch,               true,  createPrinterSearch},
    {PageCode::QuickConfiguration,  R::QuickConfiguration,    0,                      kNoButton,                                            P::PopUpCentred,    true,  CPrintConf::IdIpAddress,        true,  createQuickConfiguration},
    {PageCode::BssInformation,      R::BssInformationPage,    MenuId::BssInfo,        {Text::MenuBssInfo, 180, 12, true, true},             P::Docked,          true,  Bssinfo::IdGetInformation,      true,  createBssInformation},
    {PageCode::UploadCertificate,   R::UploadCertificatePage, MenuId::Certificate,    {Text::MenuCertificate, 315, 11, true, true},         P::Docked,          true,  CUpload::IdOpenFile,            true,  createUploadCertificate},
    {PageCode::DownloadCertificate, R::DownloadCertificatePage, MenuId::Download,     {Text::MenuDownload, 405, 6, false, true},            P::Docked,          false, CDownloadCertificate::IdSaveAs, false, createDownloadCertificate},
    {PageCode::Information,         R::InformationPage,       MenuId::Information,    {Text::MenuInformation, 405, 2, true, true},          P::Docked,          true,  0,                              false, createInformation},
    {PageCode::AgingTest,           R::AgingTestPage,         MenuId::WlanTest,       {Text::MenuWlanTest, 435, 9, false, false},           P::Docked,          true,  CTest::IdStart,                 false, createAgingTest},
    {0,                             R::RollOut,               0,                      kNoButton,                                            P::PopUpFree,       false, CRollOut::IdProfileBrowse,      false, createRollOut},
    {0,                             R::NoticeBox,             0,                      kNoButton,                                            P::PopUpFree,       false, 0,                              false, createNoticeBox},
};
// clang-format on

} // namespace

// The span covers the array in declaration order, which is also the order every lookup below
// searches in; on a duplicate key the earlier row wins.
std::span<const PageEntry> pageTable() {
    return kPages;
}

// Code 0 marks rows no code shows (the roll-out and the notice box), so it is refused up front
// instead of matching the first such row.
const PageEntry* pageByCode(int code) {
    if (code == 0)
        return nullptr;
    for (const PageEntry& e : kPages)
        if (e.code == code)
            return &e;
    return nullptr;
}

// No guard is needed here: every row has a role, so a role lookup also reaches the roll-out and
// notice box rows that pageByCode cannot.
const PageEntry* pageByRole(WindowRole role) {
    for (const PageEntry& e : kPages)
        if (e.role == role)
            return &e;
    return nullptr;
}

// menuId 0 marks rows without a button; refusing it keeps pageByMenu(0) from returning the Result
// list, the first row with 0.
const PageEntry* pageByMenu(int menuId) {
    if (menuId == 0)
        return nullptr;
    for (const PageEntry& e : kPages)
        if (e.menuId == menuId)
            return &e;
    return nullptr;
}

// Collects the rows with a button, then orders them by their top. With the tops 45, 90, 135, 180,
// 225 the BSS information button (180) comes fourth even though its row is listed after the
// pop-ups.
std::vector<const PageEntry*> menuEntries() {
    std::vector<const PageEntry*> entries;
    for (const PageEntry& e : kPages)
        if (e.menuId != 0)
            entries.push_back(&e);
    // Stable: of two buttons at one height (Download, Information) the earlier row comes first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PageEntry* a, const PageEntry* b) { return a->menu.y < b->menu.y; });
    return entries;
}

// Walks the sorted list, so the ids come top to bottom; WLAN Test is the only button row with
// followsMenuState false, so ten of the eleven button rows remain.
std::vector<int> menuStateButtons() {
    std::vector<int> ids;
    for (const PageEntry* e : menuEntries())
        if (e->menu.followsMenuState)
            ids.push_back(e->menuId);
    return ids;
}

// Adds the shown test to menuStateButtons: Download is not shown, so nine ids remain, again top to
// bottom.
std::vector<int> shownMenuStateButtons() {
    std::vector<int> ids;
    for (const PageEntry* e : menuEntries())
        if (e->menu.followsMenuState && e->menu.shown)
            ids.push_back(e->menuId);
    return ids;
}

// The main window is not a table row, so it is put first by hand, followed by each row with
// heldByNotice set, in table order.
std::vector<WindowRole> windowsHeldByNotice() {
    std::vector<WindowRole> roles{WindowRole::MainWindow};
    for (const PageEntry& e : kPages)
        if (e.heldByNotice)
            roles.push_back(e.role);
    return roles;
}

// A null window gives null. The control is searched for only when the row names an id; rows with 0
// (Network, Authentication, Information, the notice box) go straight to the window.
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
