/*
 * Converts between printer values and what the memory switch dialog shows: it builds the combo-box
 * and radio texts for density, speed, code page, MSR trigger, font and serial settings, and maps
 * each stored value to an entry index and back. PrinterFacts, copied once from the PrinterContext,
 * picks the variants through its model class, firmware version and MSR mode. The last two
 * functions check the sentinel codes the user typed, in hex or ASCII, and fill SentinelCodes only
 * when every code passes.
 */
#include "halvery/dialogs/SwitchDialogModel.h"

#include "halvery/dialogs/StringTable.h"

#include <QCoreApplication>

namespace halvery {
namespace ui {

namespace {

QString latin1(const std::string& text) {
    // Each byte becomes one character, so printer replies keep their length and no byte is dropped
    // as invalid UTF-8.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The entry shown for each density code, and the percentages of the entries.
constexpr int kDensityEntry[8] = {2, 3, 4, 0, 5, 1, 6, 7};
// kDensityEntry is a permutation of 0 to 7: code 3 maps to entry 0, shown as 150%, and code 5 to
// entry 1, shown as 140%.
constexpr int kDensityPercent[8] = {150, 140, 130, 120, 110, 100, 90, 80};
constexpr int kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

} // namespace

PrinterFacts PrinterFacts::from(const PrinterContext& context) {
    PrinterFacts f;
    f.modelClass = context.modelClass;
    f.version = context.version;
    f.msrMode = context.msrMode;
    f.modelText = latin1(context.modelText);
    f.versionText = latin1(context.versionText);
    f.languageText = latin1(context.languageText);
    return f;
}

QStringList densityEntries() {
    QStringList list;
    for (int percent : kDensityPercent)
        list << loadString(Str::PrintDensity) + QStringLiteral(" %1%").arg(percent);
    return list;
}

int densityEntryForValue(int density) {
    // The range check keeps codes outside 0 to 7 from indexing past the table; they give -1.
    return density >= 0 && density < 8 ? kDensityEntry[density] : -1;
}

int densityValueForEntry(int entry) {
    // The inverse by linear search; since each entry 0 to 7 appears once, only entries outside
    // that range give -1.
    for (int value = 0; value < 8; ++value)
        if (kDensityEntry[value] == entry)
            return value;
    return -1;
}

QStringList speedEntries(const PrinterFacts& facts) {
    QString first = QStringLiteral("80mm/s");
    // Only extended printers vary the first speed by model class; every other printer shows
    // 80mm/s, the same as the K700 case.
    if (facts.extended()) {
        switch (facts.modelClass) {
        case ModelClass::K500VV:
        case ModelClass::K500Z:
            first = QStringLiteral("90mm/s");
            break;
        case ModelClass::K700:
            first = QStringLiteral("80mm/s");
            break;
        default:
            first = QStringLiteral("100mm/s");
            break;
        }
    }
    return {first, QStringLiteral("50mm/s")};
}

QStringList codePageEntries(const PrinterFacts& facts) {
    QStringList list;
    // Ids 107 to 136 give the first 30 entries, index 0 to 29; index 30 then depends on the
    // firmware version.
    for (int id = Str::CodePageFirst; id <= 136; ++id)
        list << loadString(id);
    list << loadString(facts.version >= kShortFamilyFirst ? Str::CodePageVietnamese
                                                          : Str::CodePageReserved);
    // Extended printers get Khmer at index 31, Reserved at 32 to 35 and Latin 2 at 36, 37 entries
    // in all; the loop variable only counts the four placeholders.
    if (facts.extended()) {
        list << loadString(Str::CodePageKhmer);
        for (int i = 32; i <= 35; ++i)
            list << loadString(Str::CodePageReserved);
        list << loadString(Str::CodePageLatin2);
    } else {
        // Other printers repeat the last entry once, giving 32 entries.
        list << list.back();
    }
    return list;
}

MsrTriggerList msrTriggerList(const PrinterFacts& facts) {
    MsrTriggerList result;
    // The MSR mode is compared as a character; here and in the next case a single descriptive
    // entry replaces the list and the choice is disabled.
    if (facts.msrMode == '`') {
        result.entries << QCoreApplication::translate("halvery::ui::CMemorySwitchDlg",
                                                      "IC card mode");
        result.enabled = false;
        result.advanceEnabled = false;
        return result;
    }
    if (facts.msrMode == 'P' || facts.version == 11060) {
        result.entries << QCoreApplication::translate("halvery::ui::CMemorySwitchDlg",
                                                      "Only Encription MSR");
        result.enabled = false;
        return result;
    }
    static constexpr int kHigh[] = {148, 142, 143, 145, 144, 146, 149, 147};
    // The two lists differ in length and order, 8 and 9 entries, so an entry index names a
    // different trigger in each.
    static constexpr int kLow[] = {140, 141, 142, 143, 144, 143, 145, 146, 147};
    if (facts.msrMode >= '9' && facts.version >= 11061) {
        for (int id : kHigh)
            result.entries << loadString(id);
    } else {
        for (int id : kLow)
            result.entries << loadString(id);
    }
    return result;
}

int fontRadioForValue(const PrinterFacts& facts, int fontType) {
    // Non-extended printers shift by one, so font type 0 shows as radio 1; any result outside 0 to
    // 2 gives -1.
    const int radio = facts.extended() ? fontType : fontType + 1;
    return radio >= 0 && radio <= 2 ? radio : -1;
}

int fontValueForRadio(const PrinterFacts& facts, int radio) {
    // The inverse with no range check, so a non-extended radio 0 gives -1.
    return facts.extended() ? radio : radio - 1;
}

int blackMarkRadio(std::uint16_t pair) {
    if (pair == blackMarkPair('0', '1'))
        return 0;
    if (pair == blackMarkPair('1', '0'))
        return 1;
    return -1;
}

std::uint16_t blackMarkForRadio(int radio) {
    if (radio == 0)
        return blackMarkPair('0', '1');
    if (radio == 1)
        return blackMarkPair('1', '0');
    // Any radio other than 0 or 1 writes the ('0','0') pair.
    return blackMarkPair('0', '0');
}

QStringList serialBaudEntries() {
    QStringList list;
    for (int baud : kBauds)
        list << QString::number(baud);
    return list;
}

int serialBaudEntry(int baud) {
    for (int i = 0; i < static_cast<int>(std::size(kBauds)); ++i)
        if (kBauds[i] == baud)
            return i;
    // A rate not in kBauds selects entry 3 instead of nothing.
    return 3; // 19200
}

QStringList serialDataBitsEntries() {
    return {QStringLiteral("7"), QStringLiteral("8")};
}

int serialDataBitsEntry(int dataBits) {
    // Every value other than 7 shows as 8 bits.
    return dataBits == 7 ? 0 : 1;
}

QStringList serialParityEntries() {
    return {loadString(Str::NoneLower),
            QCoreApplication::translate("halvery::ui::CMemorySwitchDlg", "Odd"),
            QCoreApplication::translate("halvery::ui::CMemorySwitchDlg", "Even")};
}

int serialParityEntry(int parity) {
    // 0 and 1 keep their index; every other value shows as Even.
    return parity == 0 || parity == 1 ? parity : 2;
}

QStringList serialFlowEntries() {
    return {QStringLiteral("DTR/DSR"), QStringLiteral("Xon/Xoff")};
}

QStringList rfInterfaceEntries() {
    return {loadString(Str::DisableAll), loadString(Str::Bluetooth), loadString(Str::Wlan)};
}

QString switchDialogCaption(const PrinterFacts& facts) {
    return loadString(Str::SwitchManager) + QStringLiteral(" : (fw:") + facts.versionText +
           QStringLiteral(")");
}

std::optional<std::string> parseHexCode(const QString& text) {
    const QString trimmed = text.trimmed();
    std::string bytes;
    auto digit = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < trimmed.size();) {
        // Spaces may sit between pairs but not inside one: "0A 1F" gives the bytes 0x0A and 0x1F,
        // while "0 A" fails at the space after 0.
        if (trimmed[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const int high = digit(trimmed[i]);
        if (high < 0)
            return std::nullopt;
        // A trailing lone digit gives an empty string rather than nullopt; checkSentinelCodes then
        // refuses it as a start code by length but accepts it as an end code.
        if (i + 1 >= trimmed.size())
            return std::string(); // a pair cut short by the end
        const int low = digit(trimmed[i + 1]);
        if (low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

std::optional<QString> checkSentinelCodes(EntryMode mode, const std::array<QString, 3>& start,
                                          const std::array<QString, 3>& end, SentinelCodes& codes) {
    std::array<std::string, 3> s, e;
    // Every start code is converted before any end code, so the first bad field reported is the
    // earliest start.
    if (mode == EntryMode::Hex) {
        for (std::size_t t = 0; t < 3; ++t) {
            const auto converted = parseHexCode(start[t]);
            if (!converted)
                return QCoreApplication::translate("halvery::ui::CMemorySwitchDlg",
                                                   "Invalid HEXA Format!!");
            s[t] = *converted;
        }
        for (std::size_t t = 0; t < 3; ++t) {
            const auto converted = parseHexCode(end[t]);
            if (!converted)
                return QCoreApplication::translate("halvery::ui::CMemorySwitchDlg",
                                                   "Invalid HEXA Format!!");
            e[t] = *converted;
        }
    } else {
        // Typed codes go to the printer as single bytes: printable ASCII only.
        for (std::size_t t = 0; t < 3; ++t) {
            for (const QString* text : {&start[t], &end[t]})
                for (QChar c : *text)
                    if (c.unicode() < 0x20 || c.unicode() > 0x7F)
                        return QCoreApplication::translate("halvery::ui::CMemorySwitchDlg",
                                                           "Sentinel is invalid value (0x20~0x7F)");
            s[t] = start[t].toLatin1().toStdString();
            e[t] = end[t].toLatin1().toStdString();
        }
    }
    const QString lengthMessage = QCoreApplication::translate(
        "halvery::ui::CMemorySwitchDlg", "Sentinel length is over 10 ( length range : 1~10 )");
    // Start codes need 1 to kTrackCodeMax bytes; end codes may be empty.
    for (const std::string& code : s)
        if (code.empty() || code.size() > kTrackCodeMax)
            return lengthMessage;
    for (const std::string& code : e)
        if (code.size() > kTrackCodeMax)
            return lengthMessage;
    // codes is written only after every check passes, so a refused entry leaves the caller's
    // previous codes unchanged.
    codes.start = s;
    codes.end = e;
    return std::nullopt;
}

} // namespace ui
} // namespace halvery
