/*
 * Builds the Protocol page and keeps its public fields in step with its controls. Each list or
 * edit change handler copies its control into a field, and loadControls writes the fields back
 * into the controls. loadRecord, applyTo, loadFields and saveFields move the fields to and from a
 * ModuleConfig or a SettingsFields. A hidden Trap Default list lets trapDefault travel through
 * unchanged. Back and Next move to the System and BSS Information pages only when the navigation
 * service accepts the settings.
 */
#include "corvane/pages/CProtocol.h"

#include "dialog/CIpAddressCtrl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace corvane {

namespace {
constexpr int kStatic = -1;
}

// The controls are created and the table wired before loadControls, so the fields' starting values
// (zeros and empty strings) show at once.
CProtocol::CProtocol(const HubServices& services, QWidget* parent)
    : CConfigPage(kTemplateId, services, parent) {
    setAccessibleName(tr("Protocol"));
    addControl<QGroupBox>(kStatic, tr("Protocol"), {20, 12, 520, 330});
    addControl<QGroupBox>(kStatic, tr("Task State"), {36, 36, 488, 96});
    struct Task {
        int id;
        QString label;
        QRect labelRect;
    };
    const Task tasks[] = {
        {IdHttps, tr("HTTPS"), {56, 62, 70, 26}},
        {IdTelnet, tr("TELNET"), {290, 62, 70, 26}},
        {IdFtp, tr("FTP"), {56, 96, 70, 26}},
        {IdSnmp, tr("SNMP"), {290, 96, 70, 26}},
    };
    for (const Task& t : tasks) {
        addLabel(kStatic, t.label, t.labelRect);
        // Each list sits 80 pixels right of its label and is 60 pixels wider; for example, the
        // HTTPS label at {56, 62, 70, 26} gives the list {136, 62, 130, 26}. The item order makes
        // index 0 Disable and index 1 Enable, and that index is the stored state.
        auto* box = addControl<QComboBox>(
            t.id, {}, t.labelRect.translated(80, 0).adjusted(0, 0, 60, 0), t.label);
        box->addItems({tr("Disable"), tr("Enable")});
    }
    // Read from the module and sent back unchanged; nothing shows it.
    addLabel(kStatic, tr("Trap Default"), {56, 400, 10, 10})->hide();
    auto* trap = addControl<QComboBox>(IdTrapDefault, {}, {70, 400, 10, 10}, tr("Trap Default"));
    trap->addItems({tr("Disable"), tr("Enable")});
    trap->hide();

    addControl<QGroupBox>(kStatic, tr("SNMP"), {36, 144, 488, 186});
    const int labelX = 56;
    const int editX = 290;
    addLabel(kStatic, tr("Community Name (Read) : "), {labelX, 170, 230, 26});
    // kCommunityChars (16) is passed to addTextEdit for each community name edit.
    addTextEdit(IdCommunityRead, {editX, 170, 200, 26}, kCommunityChars,
                tr("Community Name (Read) : "));
    addLabel(kStatic, tr("Community Name (Write) :  "), {labelX, 210, 230, 26});
    addTextEdit(IdCommunityWrite, {editX, 210, 200, 26}, kCommunityChars,
                tr("Community Name (Write) :  "));
    addLabel(kStatic, tr("Trap IP Address"), {labelX, 250, 230, 26});
    addControl<dlg::CIpAddressCtrl>(IdTrapAddress, {}, {editX, 250, 200, 26},
                                    tr("Trap IP Address"));
    addLabel(kStatic, tr("Trap Community"), {labelX, 290, 230, 26});
    addTextEdit(IdTrapCommunity, {editX, 290, 200, 26}, kCommunityChars, tr("Trap Community"));

    addControl<QPushButton>(IdBack, tr("Back"), {290, 356, 120, 32});
    addControl<QPushButton>(IdNext, tr("Next"), {420, 356, 120, 32});
    wireMessageTable();
    loadControls();
}

MessageTable CProtocol::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdHttps, Notify::SelChange, &CProtocol::onHttps),
        onControl(IdTelnet, Notify::SelChange, &CProtocol::onTelnet),
        onControl(IdFtp, Notify::SelChange, &CProtocol::onFtp),
        onControl(IdSnmp, Notify::SelChange, &CProtocol::onSnmp),
        onControl(IdCommunityRead, Notify::Changed, &CProtocol::onCommunityRead),
        onControl(IdCommunityWrite, Notify::Changed, &CProtocol::onCommunityWrite),
        onControl(IdTrapCommunity, Notify::Changed, &CProtocol::onTrapCommunity),
        onControl(IdTrapAddress, Notify::Changed, &CProtocol::onTrapAddress),
        onControl(IdNext, Notify::Clicked, &CProtocol::onNext),
        onControl(IdBack, Notify::Clicked, &CProtocol::onBack),
    };
    return table;
}

// Returns the list's index, reading no selection (-1) or a missing control as 0, so a state taken
// from a control is never negative.
int CProtocol::selectedIn(int id) const {
    const auto* box = control<QComboBox>(id);
    return box ? std::max(0, box->currentIndex()) : 0;
}

// Ignores indexes outside the list's items. For example, a state of 2 from the module leaves the
// previous selection showing while the field keeps 2.
void CProtocol::select(int id, int index) {
    if (auto* box = control<QComboBox>(id); box && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// loading_ stays true for the whole call and is restored on return by the rollback guard.
// onTrapAddress checks it, so setting the address box here does not write back into trapIpAddress.
void CProtocol::loadControls() {
    const QScopedValueRollback guard(loading_, true);
    select(IdHttps, httpsState);
    select(IdTelnet, telnetState);
    select(IdFtp, ftpState);
    select(IdSnmp, snmpState);
    select(IdTrapDefault, trapDefault);
    showText(IdCommunityRead, fromField(communityRead));
    showText(IdCommunityWrite, fromField(communityWrite));
    showText(IdTrapCommunity, fromField(trapCommunity));
    // The address box is written only when it holds a different address.
    if (auto* trap = control<dlg::CIpAddressCtrl>(IdTrapAddress);
        trap && trap->address() != trapIpAddress)
        trap->setAddress(trapIpAddress);
}

// Copies the module's values into the nine fields first and then shows them; applyTo writes the
// same nine fields back.
void CProtocol::loadRecord(const ModuleConfig& record) {
    httpsState = record.httpsState;
    telnetState = record.telnetState;
    ftpState = record.ftpState;
    snmpState = record.snmpState;
    trapDefault = record.trapDefault;
    communityRead = record.communityRead;
    communityWrite = record.communityWrite;
    trapCommunity = record.trapCommunity;
    trapIpAddress = record.trapIpAddress;
    loadControls();
}

// Takes only the three community strings. The controls keep showing the old text until
// loadControls runs.
void CProtocol::loadFields(const SettingsFields& from) {
    communityWrite = from.communityWrite;
    communityRead = from.communityRead;
    trapCommunity = from.trapCommunity;
}

// The states are cast to std::uint8_t. A value taken from a list is always 0 or 1; a value kept
// from loadRecord goes back as it came.
void CProtocol::applyTo(ModuleConfig& record) const {
    record.httpsState = static_cast<std::uint8_t>(httpsState);
    record.telnetState = static_cast<std::uint8_t>(telnetState);
    record.ftpState = static_cast<std::uint8_t>(ftpState);
    record.snmpState = static_cast<std::uint8_t>(snmpState);
    record.trapDefault = static_cast<std::uint8_t>(trapDefault);
    record.communityRead = communityRead;
    record.communityWrite = communityWrite;
    record.trapCommunity = trapCommunity;
    record.trapIpAddress = trapIpAddress;
}

void CProtocol::saveFields(SettingsFields& into) const {
    into.communityWrite = communityWrite;
    into.communityRead = communityRead;
    into.trapCommunity = trapCommunity;
}

void CProtocol::onHttps() {
    httpsState = selectedIn(IdHttps);
}
void CProtocol::onTelnet() {
    telnetState = selectedIn(IdTelnet);
}
void CProtocol::onFtp() {
    ftpState = selectedIn(IdFtp);
}
void CProtocol::onSnmp() {
    snmpState = selectedIn(IdSnmp);
}
// Each change of an edit converts its text with toField and replaces the field, so the fields are
// always current when applyTo or saveFields runs.
void CProtocol::onCommunityRead() {
    communityRead = toField(controlText(IdCommunityRead));
}
void CProtocol::onCommunityWrite() {
    communityWrite = toField(controlText(IdCommunityWrite));
}
void CProtocol::onTrapCommunity() {
    trapCommunity = toField(controlText(IdTrapCommunity));
}
// Ignores changes made while loadControls is filling the controls.
void CProtocol::onTrapAddress() {
    if (loading_)
        return;
    if (const auto* trap = control<dlg::CIpAddressCtrl>(IdTrapAddress))
        trapIpAddress = trap->address();
}

// Stays on the page when the navigation service refuses the settings; otherwise goes to System.
// The fields are already current, so nothing is copied here.
void CProtocol::onBack() {
    if (!navigation_.validateSettings())
        return;
    goToPage(PageCode::System);
}

// Like onBack, but the target page is BSS Information.
void CProtocol::onNext() {
    if (!navigation_.validateSettings())
        return;
    goToPage(PageCode::BssInformation);
}

} // namespace corvane
