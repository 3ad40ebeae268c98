// What the memory switch and Advanced MSR dialogs show for a printer, and how a choice turns
// back into a value: the lists, the density table, the font, black mark and serial rules, and
// the sentinel code entry. No widgets here, so the rules can be checked on their own.
#pragma once

#include "halvery/commands/PrinterContext.h"
#include "halvery/commands/SwitchCodec.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace halvery {
namespace ui {

// What the dialogs need to know about the printer.
struct PrinterFacts {
    ModelClass modelClass = ModelClass::K500;
    std::uint32_t version = 0;
    std::uint8_t msrMode = 0;
    QString modelText;
    QString versionText;
    QString languageText;

    static PrinterFacts from(const PrinterContext& context);
    bool extended() const { return isExtended(version); }
};

// Density: eight entries from 150% down to 80%; the printer's codes map onto them.
QStringList densityEntries();
int densityEntryForValue(int density); // -1 for a code outside 0..7
int densityValueForEntry(int entry);   // -1 for an entry outside the list

QStringList speedEntries(const PrinterFacts& facts);
QStringList codePageEntries(const PrinterFacts& facts);

struct MsrTriggerList {
    QStringList entries;
    bool enabled = true;        // false: one fixed entry, the value is kept as it is
    bool advanceEnabled = true; // the "Advance" button (IC card mode disables it)
};
MsrTriggerList msrTriggerList(const PrinterFacts& facts);

// Font radios 1013, 1017, 1023: the index of the radio for `fontType`, and back.
int fontRadioForValue(const PrinterFacts& facts, int fontType);
int fontValueForRadio(const PrinterFacts& facts, int radio);

// Black mark: 0 front, 1 rear, -1 no radio; and the pair for a radio (-1: "0","0").
int blackMarkRadio(std::uint16_t pair);
std::uint16_t blackMarkForRadio(int radio);

QStringList serialBaudEntries();
int serialBaudEntry(int baud); // values not listed select 19200
QStringList serialDataBitsEntries();
int serialDataBitsEntry(int dataBits);
QStringList serialParityEntries();
int serialParityEntry(int parity);
QStringList serialFlowEntries();
QStringList rfInterfaceEntries();

// The caption of the memory switch dialog.
QString switchDialogCaption(const PrinterFacts& facts);

// A sentinel code typed in hexadecimal: pairs of hex digits, spaces between pairs ignored.
// nullopt when a character is not a hex digit; an empty code when a pair is cut short.
std::optional<std::string> parseHexCode(const QString& text);

// Sentinel codes as the Advanced MSR dialog hands them back, and its checks.
struct SentinelCodes {
    int sentinelMode = 0;
    std::array<std::string, 3> start;
    std::array<std::string, 3> end;
};
enum class EntryMode { Ascii, Hex };
// Converts (in hex mode) and checks the six texts; on success fills `codes`. Otherwise the
// message to show after "Invalid value!" and a line break.
std::optional<QString> checkSentinelCodes(EntryMode mode, const std::array<QString, 3>& start,
                                          const std::array<QString, 3>& end, SentinelCodes& codes);

} // namespace ui
} // namespace halvery
