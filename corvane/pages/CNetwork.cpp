/*
 * Builds the Network page and keeps its fields in step with its controls. Values come in through
 * loadRecord (a normalised module record), loadFields or applyBss. loadControls shows them, the
 * message-table handlers update them one control at a time, and applyTo and saveFields write them
 * back out. Each address exists in two copies: the page's, which the controls show and choosing
 * DHCP zeroes, and the working one the record takes, from which onManual restores the page's.
 * loading_ stays raised during loadControls so that an address control being set does not write
 * back through onAddress.
 */
#include "corvane/pages/CNetwork.h"

#include "corvane/protocol/ConfigFields.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace corvane {

namespace {
// Id for the group box, labels and other controls that no handler addresses.
constexpr int kStatic = -1;
// The order IP, mask, gateway matches the page and working arrays indexed alongside this one in
// loadControls, onAddress and onNext.
constexpr int kAddressIds[] = {CNetwork::IdIpAddress, CNetwork::IdSubnetMask, CNetwork::IdGateway};
} // namespace

CNetwork::CNetwork(const HubServices& services, QWidget* parent)
    : CConfigPage(kTemplateId, services, parent) {
    setAccessibleName(tr("Network"));
    addControl<QGroupBox>(kStatic, tr("Network"), {20, 12, 520, 330});
    const int labelX = 40;
    const int editX = 210;

    addLabel(kStatic, tr("Network Mode"), {labelX, 34, 160, 26});
    auto* modes = new QButtonGroup(this);
    modes->addButton(addControl<QRadioButton>(IdInfra, tr("Infra Network"), {editX, 34, 150, 26}));
    modes->addButton(addControl<QRadioButton>(IdAdhoc, tr("Adhoc"), {editX + 160, 34, 120, 26}));
    addLabel(kStatic, tr("Ad Hoc Channel"), {labelX, 66, 160, 26});
    addNumberEdit(IdChannel, {editX, 66, 70, 26}, tr("Ad Hoc Channel"));
    addLabel(kStatic, tr("SSID"), {labelX, 98, 160, 26});
    addTextEdit(IdSsid, {editX, 98, 300, 26}, kSsidChars, tr("SSID"));
    addLabel(kStatic, tr("Inactivity Time"), {labelX, 130, 160, 26});
    addNumberEdit(IdInactivity, {editX, 130, 70, 26}, tr("Inactivity Time"));
    // The filter only limits which keys get through; onInactivity still caps the value after every
    // change.
    filterKeys(IdInactivity, &CNetwork::inactivityKeyAllowed);
    addLabel(kStatic, tr("0 : Disable, MAX : 3600 (sec)"), {editX + 80, 130, 220, 26});

    addLabel(kStatic, tr("IP Assignment Method"), {labelX, 166, 160, 26});
    auto* assignment = new QButtonGroup(this);
    assignment->addButton(
        addControl<QRadioButton>(IdDhcp, tr("Automatic Allocation(DHCP)"), {editX, 166, 300, 26}));
    assignment->addButton(
        addControl<QRadioButton>(IdManual, tr("Manual Allocation"), {editX, 192, 300, 26}));
    addLabel(kStatic, tr("IP Address"), {labelX, 228, 160, 26});
    addControl<dlg::CIpAddressCtrl>(IdIpAddress, {}, {editX, 228, 200, 26}, tr("IP Address"));
    addLabel(kStatic, tr("Subnet Mask"), {labelX, 262, 160, 26});
    addControl<dlg::CIpAddressCtrl>(IdSubnetMask, {}, {editX, 262, 200, 26}, tr("Subnet Mask"));
    addLabel(kStatic, tr("Gateway"), {labelX, 296, 160, 26});
    addControl<dlg::CIpAddressCtrl>(IdGateway, {}, {editX, 296, 200, 26}, tr("Gateway"));

    // Read from the module and sent back unchanged; nothing shows them.
    addLabel(kStatic, tr("Locality"), {labelX, 400, 10, 10})->hide();
    // These controls are placed at y = 400 with a 10×10 size and then hidden. They exist only so
    // that loadControls and readControls can carry their values through.
    auto* regions = addControl<QComboBox>(IdRegion, {}, {60, 400, 10, 10}, tr("Locality"));
    // Items are added in the value table's order, so a combo index is the region value that
    // loadControls selects and readControls stores.
    for (std::string_view name : valueLabels(ValueTable::Region))
        regions->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    regions->hide();
    addControl<QCheckBox>(IdPowerSave, tr("PowerSave"), {80, 400, 10, 10})->hide();
    addLabel(IdPowerSaveLabel, tr("PowerSave"), {100, 400, 10, 10})->hide();
    addControl<QCheckBox>(IdNoChannelSearch, tr("No Channel Searching"), {120, 400, 10, 10})
        ->hide();
    addControl<QPushButton>(IdSave, tr("Save"), {140, 400, 10, 10})->hide();

    addControl<QPushButton>(IdBack, tr("Back"), {290, 356, 120, 32});
    addControl<QPushButton>(IdNext, tr("Next"), {420, 356, 120, 32});
    wireMessageTable();
    // The controls show the member defaults until a record arrives.
    loadControls();
}

MessageTable CNetwork::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdInfra, Notify::Clicked, &CNetwork::onInfra),
        onControl(IdAdhoc, Notify::Clicked, &CNetwork::onAdhoc),
        onControl(IdDhcp, Notify::Clicked, &CNetwork::onDhcp),
        onControl(IdManual, Notify::Clicked, &CNetwork::onManual),
        onControl(IdIpAddress, Notify::Changed, &CNetwork::onAddress),
        onControl(IdSubnetMask, Notify::Changed, &CNetwork::onAddress),
        onControl(IdGateway, Notify::Changed, &CNetwork::onAddress),
        onControl(IdSsid, Notify::Changed, &CNetwork::onSsid),
        onControl(IdChannel, Notify::Changed, &CNetwork::onChannel),
        onControl(IdInactivity, Notify::Changed, &CNetwork::onInactivity),
        onControl(IdNext, Notify::Clicked, &CNetwork::onNext),
        onControl(IdBack, Notify::Clicked, &CNetwork::onBack),
    };
    return table;
}

bool CNetwork::inactivityKeyAllowed(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    // Only main-keyboard digits 0–9 without the keypad modifier pass, plus Tab and Backtab so
    // focus can still leave the edit.
    return !(event.modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;
}

void CNetwork::loadControls() {
    // QScopedValueRollback sets loading_ to true for this scope and restores its previous value on
    // every exit.
    const QScopedValueRollback guard(loading_, true);
    if (auto* regions = control<QComboBox>(IdRegion)) {
        // A region outside the combo's items leaves the current selection as it is.
        if (region >= 0 && region < regions->count())
            regions->setCurrentIndex(region);
        // The region choice is enabled only while channel searching is on (noChannelSearch == 0).
        regions->setEnabled(noChannelSearch == 0);
    }
    // Any non-zero mode shows as ad hoc.
    setChecked(IdInfra, networkMode == 0);
    setChecked(IdAdhoc, networkMode != 0);
    showText(IdChannel, QString::number(adhocChannel));
    showText(IdSsid, fromField(ssid));
    showText(IdInactivity, QString::number(inactivityTime));
    // A dhcp value other than kAutomatic or kManual would leave both buttons unticked.
    setChecked(IdDhcp, dhcp == kAutomatic);
    setChecked(IdManual, dhcp == kManual);
    const std::uint32_t addresses[] = {ipAddress, subnetMask, gateway};
    // A control is set only when its address differs, so one already showing the value is left
    // untouched.
    for (int i = 0; i < 3; ++i)
        if (auto* c = control<dlg::CIpAddressCtrl>(kAddressIds[i]);
            c && c->address() != addresses[i])
            c->setAddress(addresses[i]);
    setChecked(IdPowerSave, powerSave != 0);
    setChecked(IdNoChannelSearch, noChannelSearch != 0);
}

// Collects the controls that have no change handler of their own. A currentIndex of -1, meaning no
// item, is stored as region 0.
void CNetwork::readControls() {
    if (const auto* regions = control<QComboBox>(IdRegion))
        region = std::max(0, regions->currentIndex());
    networkMode = isChecked(IdAdhoc) ? 1 : 0;
    ssid = toField(controlText(IdSsid));
    // Anything but Manual being ticked counts as automatic.
    dhcp = isChecked(IdManual) ? kManual : kAutomatic;
    powerSave = isChecked(IdPowerSave) ? 1 : 0;
    noChannelSearch = isChecked(IdNoChannelSearch) ? 1 : 0;
}

void CNetwork::enableAddresses(bool enable) {
    for (int id : kAddressIds)
        enableControl(id, enable);
}

// Normalisation works on a copy, so the caller's record stays as it was.
void CNetwork::loadRecord(const ModuleConfig& in) {
    ModuleConfig record = in;
    normaliseNetworkSettings(record);
    region = record.region;
    networkMode = record.networkMode != 0 ? 1 : 0;
    adhocChannel = record.adhocChannel;
    ssid = record.ssid;
    inactivityTime = record.inactivityTime;
    // The record's sense is inverted here: a record dhcp of 1 becomes kAutomatic (0), and 0
    // becomes kManual (1).
    dhcp = record.dhcp != 0 ? kAutomatic : kManual;
    // Ad hoc forces manual assignment whatever the record says.
    if (networkMode == 1)
        dhcp = kManual;
    // The page and working copies start out equal.
    ipAddress = workingIpAddress = record.ipAddress;
    subnetMask = workingSubnetMask = record.subnetMask;
    gateway = workingGateway = record.gateway;
    powerSave = record.powerSave;
    noChannelSearch = record.noChannelSearch;
    loadControls();
    // The address controls are enabled only under manual assignment, after loadControls has filled
    // them.
    enableAddresses(dhcp == kManual);
}

// Only the fields are set here; the controls show them after the next loadControls.
void CNetwork::loadFields(const SettingsFields& from) {
    networkMode = from.networkMode;
    adhocChannel = from.adhocChannel;
    ssid = from.ssid;
}

// int fields are narrowed to the record's widths. inactivityTime fits in 16 bits once onInactivity
// has capped it at 3600.
void CNetwork::applyTo(ModuleConfig& record) const {
    record.region = static_cast<std::uint8_t>(region);
    record.networkMode = static_cast<std::uint8_t>(networkMode);
    record.adhocChannel = adhocChannel;
    record.ssid = ssid;
    record.inactivityTime = static_cast<std::uint16_t>(inactivityTime);
    // Back to the record's sense: kAutomatic (0) is written as 1.
    record.dhcp = dhcp == kAutomatic ? 1 : 0;
    record.ipAddress = workingIpAddress;
    record.subnetMask = workingSubnetMask;
    record.gateway = workingGateway;
    record.powerSave = static_cast<std::uint8_t>(powerSave);
    record.noChannelSearch = static_cast<std::uint8_t>(noChannelSearch);
}

// Only fields and the enabled state of the address controls change here; nothing is loaded into
// the controls. CellMode::Unknown changes only the SSID.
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

// Only the mode changes, so an assignment left manual by ad hoc stays manual under infrastructure.
void CNetwork::onInfra() {
    networkMode = 0;
    loadControls();
}

void CNetwork::onAdhoc() {
    networkMode = 1;
    dhcp = kManual;
    enableAddresses(true);
    loadControls();
}

void CNetwork::onDhcp() {
    if (networkMode == 1) {
        if (QWidget* manual = control(IdManual))
            manual->setFocus();
        notice(text(Text::AdhocNeedsManual), IdManual);
        dhcp = kManual;
    } else {
        dhcp = kAutomatic;
        ipAddress = subnetMask = gateway = 0;
        enableAddresses(false);
    }
    loadControls();
}

// Restoring the page copies from the working ones brings back the addresses that were there before
// DHCP was chosen.
void CNetwork::onManual() {
    dhcp = kManual;
    ipAddress = workingIpAddress;
    subnetMask = workingSubnetMask;
    gateway = workingGateway;
    loadControls();
    enableAddresses(true);
}

// A change in any one control copies all three controls into both copies. The early return stops
// loadControls' own setAddress calls from overwriting the working copies, for example with the
// zeros shown under DHCP.
void CNetwork::onAddress() {
    if (loading_)
        return;
    std::uint32_t* page[] = {&ipAddress, &subnetMask, &gateway};
    std::uint32_t* working[] = {&workingIpAddress, &workingSubnetMask, &workingGateway};
    for (int i = 0; i < 3; ++i)
        if (const auto* c = control<dlg::CIpAddressCtrl>(kAddressIds[i]))
            *page[i] = *working[i] = c->address();
}

void CNetwork::onSsid() {
    ssid = toField(controlText(IdSsid));
}

// For example, typing 15 stores 14, shows the notice and rewrites the edit as 14; values up to 14
// are stored as typed.
void CNetwork::onChannel() {
    const long long value = numberIn(IdChannel);
    if (value > kMaxChannel) {
        adhocChannel = kMaxChannel;
        notice(text(Text::MaxAdhocChannel), IdChannel);
        loadControls();
        return;
    }
    adhocChannel = static_cast<std::uint8_t>(value);
}

void CNetwork::onInactivity() {
    const long long value = numberIn(IdInactivity);
    // Capping at 3601 before the int cast keeps a huge entry within range. For example, 99999
    // becomes 3601 here and is then set to 3600 below.
    inactivityTime = static_cast<int>(std::min<long long>(value, kMaxInactivity + 1));
    if (value > kMaxInactivity) {
        inactivityTime = kMaxInactivity;
        notice(text(Text::MaxInactivityTime), IdInactivity);
        loadControls();
    }
}

// Nothing is read or changed unless validateSettings passes.
void CNetwork::onNext() {
    if (!navigation_.validateSettings())
        return;
    readControls();
    // The two limit checks run again on the current text before the page is left.
    onInactivity();
    onChannel();
    // What the address controls show becomes the working addresses (0.0.0.0 under DHCP).
    std::uint32_t* working[] = {&workingIpAddress, &workingSubnetMask, &workingGateway};
    for (int i = 0; i < 3; ++i)
        if (const auto* c = control<dlg::CIpAddressCtrl>(kAddressIds[i]))
            *working[i] = c->address();
    goToPage(PageCode::Authentication);
}

// Back checks the settings but does not read the controls or update the working addresses.
void CNetwork::onBack() {
    if (!navigation_.validateSettings())
        return;
    goToPage(PageCode::BssInformation);
}

} // namespace corvane
