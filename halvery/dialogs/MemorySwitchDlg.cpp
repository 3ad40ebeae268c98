/*
 * Implements dialog 129, the memory switch editor. The constructor builds every control, fills
 * them from a copy of the caller's SwitchValues and PrinterFacts, and only then wires the message
 * table that routes control ids to handlers. Edits stay in the widgets until Save, Default or
 * Export pull them into values_ through takeCombos and takeControls. applyTo then copies values_
 * into a MemorySwitchSet, keeping the set's own Bluetooth and RF fields when those were locked or
 * not supported. Import reads a profile into a copy of values_ and shows it by running showValues
 * again.
 */
#include "halvery/dialogs/MemorySwitchDlg.h"

#include "dialog/io/UserFile.h"
#include "halvery/commands/SwitchProfile.h"
#include "halvery/dialogs/AdvancedMsrDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace halvery {
namespace ui {

namespace {

// Control ids used by addControl, the message table and every control() lookup. onBarcode1066 to
// onBarcode1069 in the header pass the literal numbers 1066 to 1069, so kPdf417 through kQrCode
// must keep these values.
enum : int {
    kDensity = 1008,
    kSpeed = 1009,
    kCodePage = 1011,
    kFontA = 1013,
    kFontB = 1017,
    kFontC = 1023,
    kBeepPaperOff = 1014,
    kBeepPaperOn = 1015,
    kLowBatteryOn = 1059,
    kLowBatteryOff = 1060,
    kDoubleByteOff = 1057,
    kDoubleByteOn = 1058,
    kLanguage = 1061,
    kBlackMarkFront = 1081,
    kBlackMarkRear = 1082,
    kPowerOff = 1016,
    kPowerSave = 1018,
    kPdf417 = 1066,
    kDataMatrix = 1067,
    kMaxiCode = 1068,
    kQrCode = 1069,
    kReceipt = 1064,
    kLabel = 1065,
    kMsrTrigger = 1047,
    kAdvance = 1071,
    kBaud = 1019,
    kDataBits = 1020,
    kParity = 1021,
    kFlow = 1022,
    kRf = 1080,
    kBtSetting = 1063,
    kBtDisable = 1048,
    kBtEnable = 1049,
    kBtMode1 = 1050,
    kBtMode2 = 1051,
    kBtMode3 = 1062,
    kBtPin = 1052,
    kBtName = 1053,
    kDefault = 1056,
    kExport = 1093,
    kImport = 1094,
    kSave = 1,
    kCancel = 2,
};

// Switched on and off together by enableBluetooth. kBtSetting is not in this list, so the lock
// check box stays usable while the rest are disabled.
constexpr int kBluetoothControls[] = {kBtDisable, kBtEnable, kBtMode1, kBtMode2,
                                      kBtMode3,   kBtPin,    kBtName};
// Indexed by the radio number that fontRadioForValue returns and fontValueForRadio takes (0 to 2),
// so the order A, B, C matters.
constexpr int kFontRadios[] = {kFontA, kFontB, kFontC};

// Maps each stored byte to one character, so a PIN or name read from values_ shows byte for byte;
// takeControls reverses this with toLatin1.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// build must run before showValues because showValues looks controls up by id. The message table
// is wired last, once every control exists and holds its starting values.
CMemorySwitchDlg::CMemorySwitchDlg(const SwitchValues& values, const PrinterFacts& facts,
                                   QWidget* parent)
    : dlg::CDialog(129, parent), values_(values), facts_(facts), trigger_(msrTriggerList(facts)) {
    setModal(true);
    build();
    showValues();
    wireMessageTable();
}

// One static table serves every instance because the entries are member pointers. Radios and edits
// map to empty handlers because their values are read only when the dialog closes.
dlg::MessageTable CMemorySwitchDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kFontA, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kFontB, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kFontC, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBeepPaperOff, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBeepPaperOn, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kLowBatteryOn, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kLowBatteryOff, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kDoubleByteOff, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kDoubleByteOn, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBlackMarkFront, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBlackMarkRear, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kReceipt, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kLabel, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBtDisable, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBtEnable, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBtMode1, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBtMode2, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kBtMode3, dlg::Notify::Clicked, &CMemorySwitchDlg::onRadio),
        dlg::onControl(kPowerOff, dlg::Notify::Changed, &CMemorySwitchDlg::onEditChanged),
        dlg::onControl(kPowerSave, dlg::Notify::Changed, &CMemorySwitchDlg::onEditChanged),
        dlg::onControl(kBtPin, dlg::Notify::Changed, &CMemorySwitchDlg::onEditChanged),
        dlg::onControl(kBtName, dlg::Notify::Changed, &CMemorySwitchDlg::onEditChanged),
        dlg::onControl(kBtSetting, dlg::Notify::Clicked, &CMemorySwitchDlg::onBluetoothSetting),
        dlg::onControl(kPdf417, dlg::Notify::Clicked, &CMemorySwitchDlg::onBarcode1066),
        dlg::onControl(kDataMatrix, dlg::Notify::Clicked, &CMemorySwitchDlg::onBarcode1067),
        dlg::onControl(kMaxiCode, dlg::Notify::Clicked, &CMemorySwitchDlg::onBarcode1068),
        dlg::onControl(kQrCode, dlg::Notify::Clicked, &CMemorySwitchDlg::onBarcode1069),
        dlg::onControl(kAdvance, dlg::Notify::Clicked, &CMemorySwitchDlg::onAdvance),
        dlg::onControl(kDefault, dlg::Notify::Clicked, &CMemorySwitchDlg::onDefault),
        dlg::onControl(kExport, dlg::Notify::Clicked, &CMemorySwitchDlg::onExport),
        dlg::onControl(kImport, dlg::Notify::Clicked, &CMemorySwitchDlg::onImport),
        dlg::onControl(kSave, dlg::Notify::Clicked, &CMemorySwitchDlg::onOk),
        dlg::onControl(kCancel, dlg::Notify::Clicked, &CMemorySwitchDlg::onCancel),
    };
    return table;
}

void CMemorySwitchDlg::build() {
    // Labels and frames carry no id; each control takes its label's text as accessible name.
    // "&&" is how a resource writes one "&"; a label without a buddy shows it as written.
    auto label = [this](const QString& text) {
        // For example, "Authentication && Encryption :" is shown and named as "Authentication &
        // Encryption :".
        const QString shown = QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
        auto* l = new QLabel(shown, client());
        l->setAccessibleName(shown);
        return l;
    };
    auto group = [this](const QString& title) {
        auto* g = new QGroupBox(title, client());
        g->setAccessibleName(title);
        return g;
    };
    // A radio group: its own container, so its buttons exclude only each other.
    auto radios = [this](std::initializer_list<std::pair<int, QString>> buttons,
                         const QString& groupName) {
        // A separate parent widget per group gives auto-exclusive radios their own scope, so
        // checking Front does not clear Off in another row.
        auto* box = new QWidget(client());
        box->setAccessibleName(groupName);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        for (const auto& [id, text] : buttons)
            row->addWidget(addControl<QRadioButton>(id, text, {}));
        row->addStretch(1);
        return box;
    };
    auto combo = [this](int id, const QString& name) {
        return addControl<QComboBox>(id, {}, {}, name);
    };

    // General configuration.
    auto* general = group(tr("General Configuration"));
    // Column 0 holds the labels and column 1 the controls; only column 1 stretches.
    auto* g = new QGridLayout(general);
    const QString densityLabel = tr("Printing Density :");
    const QString speedLabel = tr("Printing Speed :");
    const QString codePageLabel = tr("Default Code Page :");
    const QString fontLabel = tr("Default Font Type :");
    const QString serviceLabel = tr("Printer Service :");
    g->addWidget(label(densityLabel), 0, 0);
    g->addWidget(combo(kDensity, densityLabel), 0, 1);
    g->addWidget(label(speedLabel), 1, 0);
    g->addWidget(combo(kSpeed, speedLabel), 1, 1);
    g->addWidget(label(codePageLabel), 2, 0);
    g->addWidget(combo(kCodePage, codePageLabel), 2, 1);
    g->addWidget(label(fontLabel), 3, 0);
    g->addWidget(radios({{kFontA, tr("A font(12x24)")},
                         {kFontB, tr("B font(9x17)")},
                         {kFontC, tr("C font(9x24)")}},
                        fontLabel),
                 3, 1);
    g->addWidget(label(serviceLabel), 4, 0);
    g->addWidget(radios({{kReceipt, tr("Receipt")}, {kLabel, tr("Label")}}, serviceLabel), 4, 1);
    g->setColumnStretch(1, 1);

    // Printer configuration.
    auto* printer = group(tr("Printer Configuration"));
    auto* p = new QGridLayout(printer);
    const QString beepPaperLabel = tr("Beep For Roll Paper End :");
    const QString lowBatteryLabel = tr("Beep Mode For Low Battery Status :");
    const QString doubleByteLabel = tr("Double Byte Character Mode :");
    const QString blackMarkLabel = tr("Black Mark Sensor :");
    // The newline splits the label over two lines; the same joined text becomes the edit's
    // accessible name.
    const QString powerOffLabel =
        tr("Auto Power Off Time : ") + QLatin1Char('\n') + tr("(Not Connected) ");
    const QString powerSaveLabel =
        tr("Auto Power Saving Time :") + QLatin1Char('\n') + tr("(Connected) ");
    p->addWidget(label(beepPaperLabel), 0, 0);
    p->addWidget(radios({{kBeepPaperOff, tr("Off")}, {kBeepPaperOn, tr("On")}}, beepPaperLabel), 0,
                 1, 1, 2);
    p->addWidget(label(lowBatteryLabel), 1, 0);
    p->addWidget(radios({{kLowBatteryOn, tr("On")}, {kLowBatteryOff, tr("Off")}}, lowBatteryLabel),
                 1, 1, 1, 2);
    p->addWidget(label(doubleByteLabel), 2, 0);
    p->addWidget(radios({{kDoubleByteOff, tr("Off")}, {kDoubleByteOn, tr("On")}}, doubleByteLabel),
                 2, 1);
    // This id is filled later with facts_.languageText, so the translated placeholder is replaced
    // before the dialog is shown.
    p->addWidget(addControl<QLabel>(kLanguage, tr("(KOREA C-5601)"), {}), 2, 2);
    p->addWidget(label(blackMarkLabel), 3, 0);
    p->addWidget(
        radios({{kBlackMarkFront, tr("Front")}, {kBlackMarkRear, tr("Rear")}}, blackMarkLabel), 3,
        1, 1, 2);
    p->addWidget(label(powerOffLabel), 4, 0);
    auto* powerOff = addControl<QLineEdit>(kPowerOff, {}, {}, powerOffLabel);
    // The validator allows 0 to 999 while typing; takeControls narrows this to 0–90 for power off
    // and 0–255 for power save when the dialog closes.
    powerOff->setValidator(new QIntValidator(0, 999, powerOff));
    powerOff->setMaxLength(3);
    p->addWidget(powerOff, 4, 1);
    p->addWidget(label(tr("min") + QLatin1Char('\n') + tr("(1~90 ex> 30)")), 4, 2);
    p->addWidget(label(powerSaveLabel), 5, 0);
    auto* powerSave = addControl<QLineEdit>(kPowerSave, {}, {}, powerSaveLabel);
    powerSave->setValidator(new QIntValidator(0, 999, powerSave));
    powerSave->setMaxLength(3);
    p->addWidget(powerSave, 5, 1);
    p->addWidget(label(tr("sec") + QLatin1Char('\n') + tr("(10~255 ex> 100)")), 5, 2);
    p->setColumnStretch(2, 1);

    // Two-dimensional barcodes.
    auto* barcodes = group(tr("Two-Dimensional Barcode"));
    auto* b = new QHBoxLayout(barcodes);
    b->addWidget(addControl<QCheckBox>(kPdf417, QStringLiteral("PDF417"), {}));
    b->addWidget(addControl<QCheckBox>(kDataMatrix, QStringLiteral("Datamatrix"), {}));
    b->addWidget(addControl<QCheckBox>(kMaxiCode, QStringLiteral("Maxi Code"), {}));
    b->addWidget(addControl<QCheckBox>(kQrCode, QStringLiteral("QR Code"), {}));
    b->addStretch(1);

    // MSR.
    auto* msr = group(tr("MSR Configuration"));
    auto* m = new QHBoxLayout(msr);
    const QString triggerLabel = tr("MSR Trigger :");
    m->addWidget(label(triggerLabel));
    m->addWidget(combo(kMsrTrigger, triggerLabel), 1);
    m->addWidget(addControl<QPushButton>(kAdvance, tr("Advance"), {}));

    // Serial interface.
    auto* serial = group(tr("Serial Interface Configuration"));
    auto* s = new QGridLayout(serial);
    const QString baudLabel = tr("Baud Rate :");
    const QString dataBitsLabel = tr("Data Bits :");
    const QString parityLabel = tr("Parity :");
    const QString flowLabel = tr("Flow Control :");
    s->addWidget(label(baudLabel), 0, 0);
    s->addWidget(combo(kBaud, baudLabel), 0, 1);
    s->addWidget(label(dataBitsLabel), 0, 2);
    s->addWidget(combo(kDataBits, dataBitsLabel), 0, 3);
    s->addWidget(label(parityLabel), 1, 0);
    s->addWidget(combo(kParity, parityLabel), 1, 1);
    s->addWidget(label(flowLabel), 1, 2);
    s->addWidget(combo(kFlow, flowLabel), 1, 3);
    s->setColumnStretch(1, 1);
    s->setColumnStretch(3, 1);

    // RF interface.
    auto* rf = group(tr("RF Interface Configuration"));
    auto* r = new QHBoxLayout(rf);
    const QString rfLabel = tr("Select RF Interface Type");
    r->addWidget(label(rfLabel));
    r->addWidget(combo(kRf, rfLabel), 1);

    // Bluetooth.
    auto* bt = group(tr("Bluetooth Interface Configuration"));
    auto* t = new QGridLayout(bt);
    // Written with "&&" so the label lambda turns it into a single "&".
    const QString securityLabel = tr("Authentication && Encryption :");
    const QString modeLabel = tr("Connection Mode :");
    const QString pinLabel = tr("PIN Code :");
    const QString nameLabel = tr("Printer Name :");
    // Spans two columns because it heads the Bluetooth group; its click toggles bluetoothLocked_
    // through onBluetoothSetting.
    t->addWidget(addControl<QCheckBox>(kBtSetting, tr("Enable Bluetooth Setting"), {}), 0, 0, 1, 2);
    auto* securityText = label(securityLabel);
    t->addWidget(securityText, 1, 0);
    // Takes the name from the created label, so the radio group carries the text after the "&&"
    // replacement.
    t->addWidget(radios({{kBtDisable, tr("Disable")}, {kBtEnable, tr("Enable")}},
                        securityText->accessibleName()),
                 1, 1);
    t->addWidget(label(modeLabel), 2, 0);
    t->addWidget(
        radios({{kBtMode1, tr("Mode 1")}, {kBtMode2, tr("Mode 2")}, {kBtMode3, tr("Mode 3")}},
               modeLabel),
        2, 1);
    t->addWidget(label(pinLabel), 3, 0);
    auto* pin = addControl<QLineEdit>(kBtPin, {}, {}, pinLabel);
    // The edit's limit matches the truncation in takeControls, so typed text fits what is stored.
    pin->setMaxLength(static_cast<int>(kBtPinMax));
    t->addWidget(pin, 3, 1);
    t->addWidget(label(nameLabel), 4, 0);
    auto* name = addControl<QLineEdit>(kBtName, {}, {}, nameLabel);
    name->setMaxLength(static_cast<int>(kBtNameMax));
    t->addWidget(name, 4, 1);
    t->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addControl<QPushButton>(kDefault, tr("Default"), {}));
    // These two captions come from the string table instead of tr().
    buttons->addWidget(addControl<QPushButton>(kExport, loadMessage(Str::ExportProfile), {}));
    buttons->addWidget(addControl<QPushButton>(kImport, loadMessage(Str::ImportProfile), {}));
    buttons->addStretch(1);
    auto* save = addControl<QPushButton>(kSave, tr("Save"), {});
    // Makes Save the default button, so Enter goes through onOk and the validating accept().
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(addControl<QPushButton>(kCancel, tr("Cancel"), {}));

    // Two equal-stretch columns: general, printer and barcode groups on the left; MSR, serial, RF
    // and Bluetooth on the right; the buttons row goes under both.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(general);
    left->addWidget(printer);
    left->addWidget(barcodes);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(msr);
    right->addWidget(serial);
    right->addWidget(rf);
    right->addWidget(bt);
    right->addStretch(1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* outer = new QVBoxLayout(client());
    outer->addLayout(columns);
    outer->addLayout(buttons);
}

void CMemorySwitchDlg::showValues() {
    // Runs again on import, so every control is reset here and not only in build.
    setWindowTitle(switchDialogCaption(facts_));
    const bool extended = facts_.extended();

    // Clears and refills the combo each time. An index outside the list selects nothing, for
    // example index 5 with 3 entries gives -1.
    auto fill = [this](int id, const QStringList& entries, int index) {
        auto* c = control<QComboBox>(id);
        c->clear();
        c->addItems(entries);
        c->setCurrentIndex(index >= 0 && index < entries.size() ? index : -1);
    };
    fill(kDensity, densityEntries(), densityEntryForValue(values_.density));
    fill(kSpeed, speedEntries(facts_), values_.speed);
    fill(kCodePage, codePageEntries(facts_), values_.codePage);

    // Font: the standard printers have two fonts, shown on the second and third radio.
    if (!extended) {
        // Hides the first radio and relabels the second and third as the "A" and "B" fonts, so
        // radio index 1 stands for the A font here.
        showControl(kFontA, false);
        setControlText(kFontB,
                       QStringLiteral("A ") + loadString(Str::Font) + QStringLiteral("(12x24)"));
        setControlText(kFontC,
                       QStringLiteral("B ") + loadString(Str::Font) + QStringLiteral("(9x24)"));
    }
    // A negative result checks no font radio.
    if (const int radio = fontRadioForValue(facts_, values_.fontType); radio >= 0)
        setChecked(kFontRadios[radio], true);

    setChecked(values_.beepPaper ? kBeepPaperOn : kBeepPaperOff, true);
    // Inverted on purpose: a nonzero beepLowBattery checks Off, and takeControls stores 1 when Off
    // is checked.
    setChecked(values_.beepLowBattery ? kLowBatteryOff : kLowBatteryOn, true);
    setChecked(values_.doubleByte ? kDoubleByteOn : kDoubleByteOff, true);
    setControlText(kLanguage, facts_.languageText);

    // 0 is Front, 1 is Rear, negative leaves both unchecked.
    const int mark = blackMarkRadio(values_.blackMark);
    if (mark >= 0)
        setChecked(mark == 0 ? kBlackMarkFront : kBlackMarkRear, true);
    // Black mark stays editable only on extended printers with a recognised value.
    const bool markEnabled = extended && mark >= 0;
    enableControl(kBlackMarkFront, markEnabled);
    enableControl(kBlackMarkRear, markEnabled);

    setControlText(kPowerOff, QString::number(values_.powerOffTime));
    setControlText(kPowerSave, QString::number(values_.powerSaveTime));

    setChecked(kPdf417, values_.pdf417 != 0);
    setChecked(kDataMatrix, values_.dataMatrix != 0);
    setChecked(kMaxiCode, values_.maxiCode != 0);
    setChecked(kQrCode, values_.qrCode != 0);
    // The barcode boxes are editable only on printers that are not extended.
    for (int id : {kPdf417, kDataMatrix, kMaxiCode, kQrCode})
        enableControl(id, !extended);
    // Sets the baseline that toggleBarcode compares against when it decides whether to warn.
    barcodeCount_ = barcodesOn();

    setChecked(values_.service ? kLabel : kReceipt, true);

    // When the trigger is fixed, index 0 selects its single entry whatever values_.msrTrigger
    // holds.
    fill(kMsrTrigger, trigger_.entries, trigger_.enabled ? values_.msrTrigger : 0);
    enableControl(kMsrTrigger, trigger_.enabled);
    bool advance = trigger_.advanceEnabled;
    // Zeroing sentinelMode here changes values_ itself, so a printer version without sentinel
    // support always hands back mode 0.
    if (!isSentinelCapable(facts_.version)) {
        advance = false;
        values_.sentinelMode = 0;
    }
    enableControl(kAdvance, advance);

    fill(kBaud, serialBaudEntries(), serialBaudEntry(values_.serialBaud));
    fill(kDataBits, serialDataBitsEntries(), serialDataBitsEntry(values_.serialDataBits));
    fill(kParity, serialParityEntries(), serialParityEntry(values_.serialParity));
    fill(kFlow, serialFlowEntries(), values_.serialFlow);

    // -1 leaves the RF combo empty on printers that are not extended; applyTo restores the set's
    // RF value for them.
    fill(kRf, rfInterfaceEntries(), extended ? values_.rfInterface : -1);
    enableControl(kRf, extended);

    // Extended printers show the stored Bluetooth settings. Others get fixed placeholder text and
    // choices, which applyTo keeps from going back while Bluetooth stays locked.
    if (extended) {
        setChecked(values_.btSecurity ? kBtEnable : kBtDisable, true);
        const int modes[] = {kBtMode1, kBtMode2, kBtMode3};
        if (values_.btMode >= 0 && values_.btMode <= 2)
            setChecked(modes[values_.btMode], true);
        setControlText(kBtPin, latin1(values_.btPin));
        setControlText(kBtName, latin1(values_.btName));
    } else {
        setControlText(kBtName, facts_.modelText);
        setControlText(kBtPin, QStringLiteral("7386"));
        setChecked(kBtMode2, true);
        setChecked(kBtEnable, true);
    }
    // Every display, including one after import, starts with Bluetooth locked and unchecked, so
    // its values are sent only after the user unlocks them.
    bluetoothLocked_ = true;
    setChecked(kBtSetting, false);
    enableBluetooth(false);

    // The dialog is as large as its longest texts need.
    const QSize hint = client()->sizeHint();
    setClientSize(hint.width(), hint.height());
}

// Changes only the enabled state; the values in the controls are kept.
void CMemorySwitchDlg::enableBluetooth(bool enable) {
    for (int id : kBluetoothControls)
        enableControl(id, enable);
}

// Counts the barcode check boxes that are ticked, from 0 to 4.
int CMemorySwitchDlg::barcodesOn() const {
    int n = 0;
    for (int id : {kPdf417, kDataMatrix, kMaxiCode, kQrCode})
        n += isChecked(id) ? 1 : 0;
    return n;
}

bool CMemorySwitchDlg::takeControls() {
    // A checked radio counts only when visible, so the hidden first radio on printers that are not
    // extended is ignored. With no counted radio, fontType keeps its value.
    for (int i = 0; i < 3; ++i)
        if (isChecked(kFontRadios[i]) && control(kFontRadios[i])->isVisibleTo(this))
            values_.fontType = fontValueForRadio(facts_, i);
    values_.beepPaper = isChecked(kBeepPaperOn) ? 1 : 0;
    values_.beepLowBattery = isChecked(kLowBatteryOff) ? 1 : 0;
    values_.doubleByte = isChecked(kDoubleByteOn) ? 1 : 0;
    // Neither radio checked passes -1 to blackMarkForRadio.
    values_.blackMark = blackMarkForRadio(isChecked(kBlackMarkFront)  ? 0
                                          : isChecked(kBlackMarkRear) ? 1
                                                                      : -1);
    values_.service = isChecked(kLabel) ? 1 : 0;
    values_.pdf417 = isChecked(kPdf417) ? 1 : 0;
    values_.dataMatrix = isChecked(kDataMatrix) ? 1 : 0;
    values_.maxiCode = isChecked(kMaxiCode) ? 1 : 0;
    values_.qrCode = isChecked(kQrCode) ? 1 : 0;
    values_.btSecurity = isChecked(kBtEnable) ? 1 : 0;
    // With no mode radio checked, btMode keeps its previous value.
    if (isChecked(kBtMode1))
        values_.btMode = 0;
    else if (isChecked(kBtMode2))
        values_.btMode = 1;
    else if (isChecked(kBtMode3))
        values_.btMode = 2;
    // Truncates to the edit limits and converts to one byte per character, matching latin1() on
    // the way in.
    values_.btPin = controlText(kBtPin).left(kBtPinMax).toLatin1().toStdString();
    values_.btName = controlText(kBtName).left(kBtNameMax).toLatin1().toStdString();

    // Ties an edit id to its allowed range and the SwitchValues field it fills, so one loop checks
    // both time edits.
    struct Range {
        int id;
        int low;
        int high;
        std::int32_t SwitchValues::*field;
    };
    // Checked in this order: a bad power-save value is reported only after a valid power-off value
    // has already been stored.
    const Range ranges[] = {{kPowerOff, 0, 90, &SwitchValues::powerOffTime},
                            {kPowerSave, 0, 255, &SwitchValues::powerSaveTime}};
    for (const Range& range : ranges) {
        bool ok = false;
        // Leading and trailing spaces are allowed, so " 30 " reads as 30; empty text fails toInt
        // and shows the message.
        const int value = controlText(range.id).trimmed().toInt(&ok);
        if (!ok || value < range.low || value > range.high) {
            messageBox(
                this,
                tr("Please enter an integer between %1 and %2.").arg(range.low).arg(range.high),
                windowTitle(), QMessageBox::Warning);
            // Focuses and selects the bad text so the user can retype it. The radio values taken
            // above stay in values_ even though false is returned.
            control(range.id)->setFocus();
            if (auto* edit = control<QLineEdit>(range.id))
                edit->selectAll();
            return false;
        }
        // Writes through the member pointer, so each range entry lands in its own field.
        values_.*range.field = value;
    }
    return true;
}

void CMemorySwitchDlg::takeCombos() {
    // A negative result from densityValueForEntry, as with no selection, keeps the stored density.
    if (const int v = densityValueForEntry(control<QComboBox>(kDensity)->currentIndex()); v >= 0)
        values_.density = v;
    auto index = [this](int id) { return control<QComboBox>(id)->currentIndex(); };
    // The speed, code page, parity and flow values are combo positions, stored as is and skipped
    // when nothing is selected.
    if (index(kSpeed) >= 0)
        values_.speed = index(kSpeed);
    if (index(kCodePage) >= 0)
        values_.codePage = index(kCodePage);
    // A fixed single entry (encrypted MSR, IC card) keeps the printer's trigger.
    if (trigger_.enabled && index(kMsrTrigger) >= 0)
        values_.msrTrigger = index(kMsrTrigger);
    if (facts_.extended() && index(kRf) >= 0)
        values_.rfInterface = index(kRf);
    // Baud and data bits come from the entry text, so "9600" stores 9600; with no selection the
    // text is empty and toInt gives 0.
    values_.serialBaud = control<QComboBox>(kBaud)->currentText().toInt();
    values_.serialDataBits = control<QComboBox>(kDataBits)->currentText().toInt();
    if (index(kParity) >= 0)
        values_.serialParity = index(kParity);
    if (index(kFlow) >= 0)
        values_.serialFlow = index(kFlow);
}

void CMemorySwitchDlg::onRadio() {
    // Radio values are read when the dialog closes; nothing depends on them before.
}

void CMemorySwitchDlg::onEditChanged() {
    // Range checks run when the dialog is accepted, so typing is never interrupted.
}

// Sequence when locked: controls are enabled, the flag clears and the box is set checked; the next
// click reverses all three. Setting the box explicitly keeps it in step with bluetoothLocked_.
void CMemorySwitchDlg::onBluetoothSetting() {
    enableBluetooth(bluetoothLocked_);
    bluetoothLocked_ = !bluetoothLocked_;
    setChecked(kBtSetting, !bluetoothLocked_);
}

// Called only for the four barcode ids. Unticking a box returns early, so barcodeCount_ changes
// only when a box is ticked.
void CMemorySwitchDlg::toggleBarcode(int id) {
    if (!isChecked(id))
        return;
    const int now = barcodesOn();
    // Warns only on the step from exactly one ticked box to more. For example, with PDF417 ticked
    // (count 1), ticking QR Code gives now 2 and the warning; ticking a third box after that does
    // not warn again.
    if (barcodeCount_ == 1 && now > 1)
        messageBox(this, loadString(Str::BarcodeWarning), loadString(Str::SwitchManager),
                   QMessageBox::Warning);
    barcodeCount_ = now;
}

// The sub-dialog works on a copy; values_ changes only when it is accepted.
void CMemorySwitchDlg::onAdvance() {
    SentinelCodes codes;
    codes.sentinelMode = values_.sentinelMode;
    codes.start = values_.trackStart;
    codes.end = values_.trackEnd;
    CAdvancedMsrDlg advanced(codes, this);
    if (advanced.exec() != QDialog::Accepted)
        return;
    values_.sentinelMode = advanced.codes().sentinelMode;
    values_.trackStart = advanced.codes().start;
    values_.trackEnd = advanced.codes().end;
}

// Takes radios, boxes and edits but not the combos, and calls the base accept directly, so this
// override's combo read is skipped. The caller learns the choice from defaultRequested().
void CMemorySwitchDlg::onDefault() {
    if (!takeControls())
        return;
    defaultRequested_ = true;
    dlg::CDialog::accept();
}

// values_ takes the on-screen values before the file is chosen, so it keeps them even if the save
// dialog is cancelled.
void CMemorySwitchDlg::onExport() {
    takeCombos();
    if (!takeControls())
        return;
    const QString path = chooseSaveFile(this, windowTitle(), QStringLiteral("switches.json"),
                                        loadMessage(Str::ProfileFilter));
    if (path.isEmpty())
        return;
    // A profile holds the Bluetooth PIN: for the owner only.
    const std::string text = switchProfileText(switchProfileJson(values_));
    // A write failure only shows a message; values_ and the dialog stay as they are.
    if (!dialog::io::writeUserFile(path.toStdString(), text, dialog::io::FileAccess::OwnerOnly))
        messageBox(this, loadMessage(Str::ProfileNotWritten).arg(path), windowTitle(),
                   QMessageBox::Warning);
}

// Reads into a copy, so a refused value or unreadable file leaves values_ unchanged.
void CMemorySwitchDlg::onImport() {
    const QString path =
        chooseOpenFile(this, windowTitle(), QString(), loadMessage(Str::ProfileFilter));
    if (path.isEmpty())
        return;
    SwitchValues imported = values_;
    const SwitchProfileRead read = readSwitchProfile(path.toStdString(), imported);
    switch (read.status) {
    case SwitchProfileRead::Status::Read:
        values_ = imported;
        // Radios that the values may leave all unset must not keep the old choice.
        for (int id : {kBlackMarkFront, kBlackMarkRear, kFontA, kFontB, kFontC}) {
            // An auto-exclusive button in a group cannot be unchecked directly, so exclusivity is
            // switched off around setChecked(false).
            auto* radio = control<QRadioButton>(id);
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        // Redraws every control from the imported values, which locks Bluetooth again and resets
        // the barcode count.
        showValues();
        return;
    // read.field names the value that was refused and goes into the message.
    case SwitchProfileRead::Status::ValueRefused:
        messageBox(this,
                   loadMessage(Str::ProfileRefused).arg(path, QString::fromStdString(read.field)),
                   windowTitle(), QMessageBox::Warning);
        return;
    case SwitchProfileRead::Status::FileRefused:
        messageBox(this, loadMessage(Str::ProfileUnreadable).arg(path), windowTitle(),
                   QMessageBox::Warning);
        return;
    }
}

// Used by Save through onOk. An out-of-range edit keeps the dialog open, and the combo values
// taken before that stay in values_.
void CMemorySwitchDlg::accept() {
    takeCombos();
    if (!takeControls())
        return;
    dlg::CDialog::accept();
}

// Expected after acceptance. Copies the base part of the set from values_, then puts back fields
// the user could not edit.
void CMemorySwitchDlg::applyTo(MemorySwitchSet& set) const {
    const SwitchValues before = set;
    // Assigns only the SwitchValues part of the set; fields that exist only in MemorySwitchSet,
    // other than skipBluetooth below, keep their values.
    static_cast<SwitchValues&>(set) = values_;
    // Lets the sender tell that the Bluetooth fields were not unlocked, in addition to keeping
    // their old values.
    set.skipBluetooth = bluetoothLocked_ ? 1 : 0;
    if (bluetoothLocked_) {
        set.btSecurity = before.btSecurity;
        set.btMode = before.btMode;
        set.btPin = before.btPin;
        set.btName = before.btName;
    }
    // Printers that are not extended show no RF choice, so the set keeps its earlier RF interface.
    if (!facts_.extended())
        set.rfInterface = before.rfInterface;
}

// Routed from the Save button; it calls the override, so the values are checked before the dialog
// closes.
void CMemorySwitchDlg::onOk() {
    accept();
}

void CMemorySwitchDlg::onCancel() {
    reject();
}

} // namespace ui
} // namespace halvery
