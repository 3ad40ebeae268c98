/*
 * Maps numeric ids to the program's user-facing texts: a table of strings sorted by id, a short
 * list of messages added past it, and a fixed list of firmware texts indexed by an enum. A lookup
 * goes through find or findMessage to an Entry, and translated or english then turns that entry
 * into a QString, so every public getter returns an empty string for an unknown id. The texts are
 * marked with QT_TRANSLATE_NOOP so the translation tools collect them under the same context that
 * translate is later called with. The port helpers build an extra line from the port's last open
 * failure to append to error messages.
 */
#include "halvery/dialogs/StringTable.h"

#include "halvery/port/PrinterPort.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace halvery {
namespace ui {

namespace {

// Pairs an id with its English source text; Qt looks translations up by context and source text,
// so editing a text changes which translation it finds.
struct Entry {
    int id;
    const char* text;
};

// clang-format off
constexpr Entry kStrings[] = {
    {101, QT_TRANSLATE_NOOP("StringTable", "&About Halvery")},
    {102, QT_TRANSLATE_NOOP("StringTable", " * Select Menu \r\n This application is Halvery. You can change communication setting, code page and download NV image, etc.")},
    {103, QT_TRANSLATE_NOOP("StringTable", "Halvery for PC V2.2.3")},
    {104, QT_TRANSLATE_NOOP("StringTable", "Port")},
    {106, QT_TRANSLATE_NOOP("StringTable", "print density")},
    {107, QT_TRANSLATE_NOOP("StringTable", "PC437 - USA, Standard Europe")},
    {108, QT_TRANSLATE_NOOP("StringTable", "Katakana")},
    {109, QT_TRANSLATE_NOOP("StringTable", "PC850 - Multilingual")},
    {110, QT_TRANSLATE_NOOP("StringTable", "PC860 - Portuguese")},
    {111, QT_TRANSLATE_NOOP("StringTable", "PC863 - Canadian-French")},
    {112, QT_TRANSLATE_NOOP("StringTable", "PC865 - Nordic")},
    {113, QT_TRANSLATE_NOOP("StringTable", "WPC1252 - Latin I")},
    {114, QT_TRANSLATE_NOOP("StringTable", "PC866 - Cyrillic #2")},
    {115, QT_TRANSLATE_NOOP("StringTable", "PC852 - Latin 2")},
    {116, QT_TRANSLATE_NOOP("StringTable", "PC858 - Euro")},
    {117, QT_TRANSLATE_NOOP("StringTable", "PC862 - Hebrew DOS code")},
    {118, QT_TRANSLATE_NOOP("StringTable", "PC864 - Arabic")},
    {119, QT_TRANSLATE_NOOP("StringTable", "Thai character code 42")},
    {120, QT_TRANSLATE_NOOP("StringTable", "WPC1253 - Greek")},
    {121, QT_TRANSLATE_NOOP("StringTable", "WPC1254 - Turkish")},
    {122, QT_TRANSLATE_NOOP("StringTable", "WPC1257 - Baltic")},
    {123, QT_TRANSLATE_NOOP("StringTable", "Farsi")},
    {124, QT_TRANSLATE_NOOP("StringTable", "WPC1251 - Cyrillic")},
    {125, QT_TRANSLATE_NOOP("StringTable", "PC737 - Greek")},
    {126, QT_TRANSLATE_NOOP("StringTable", "PC775 - Baltic")},
    {127, QT_TRANSLATE_NOOP("StringTable", "Thai character code 14")},
    {128, QT_TRANSLATE_NOOP("StringTable", "Reserved")},
    {129, QT_TRANSLATE_NOOP("StringTable", "WPC1255 - Hebrew new code")},
    {130, QT_TRANSLATE_NOOP("StringTable", "Thai character code 11")},
    {131, QT_TRANSLATE_NOOP("StringTable", "Thai character code 18")},
    {132, QT_TRANSLATE_NOOP("StringTable", "PC855 - Cyrillic")},
    {133, QT_TRANSLATE_NOOP("StringTable", "PC857 - Turkish")},
    {134, QT_TRANSLATE_NOOP("StringTable", "PC928 - Greek")},
    {135, QT_TRANSLATE_NOOP("StringTable", "Thai character code 16")},
    {136, QT_TRANSLATE_NOOP("StringTable", "WPC1256 - Arabic")},
    {137, QT_TRANSLATE_NOOP("StringTable", "WPC1258 - Vietnamese")},
    {138, QT_TRANSLATE_NOOP("StringTable", "KHMER")},
    {139, QT_TRANSLATE_NOOP("StringTable", "WPC1250 - Latin 2")},
    {140, QT_TRANSLATE_NOOP("StringTable", "Track 1/2 read mode command")},
    {141, QT_TRANSLATE_NOOP("StringTable", "Track 2/3 read mode command")},
    {142, QT_TRANSLATE_NOOP("StringTable", "Track 1 read mode AUTO trigger")},
    {143, QT_TRANSLATE_NOOP("StringTable", "Track 2 read mode AUTO trigger")},
    {144, QT_TRANSLATE_NOOP("StringTable", "Track 1/2 read mode AUTO trigger")},
    {145, QT_TRANSLATE_NOOP("StringTable", "Track 3 read mode AUTO trigger")},
    {146, QT_TRANSLATE_NOOP("StringTable", "Track 2/3 read mode AUTO trigger")},
    {147, QT_TRANSLATE_NOOP("StringTable", "Not used MSR trigger")},
    {148, QT_TRANSLATE_NOOP("StringTable", "Track 1/2/3 read mode command")},
    {149, QT_TRANSLATE_NOOP("StringTable", "Track 1/2/3 read mode AUTO trigger")},
    {150, QT_TRANSLATE_NOOP("StringTable", "font")},
    {151, QT_TRANSLATE_NOOP("StringTable", "Disable All")},
    {152, QT_TRANSLATE_NOOP("StringTable", "Bluetooth")},
    {153, QT_TRANSLATE_NOOP("StringTable", "WLAN")},
    {154, QT_TRANSLATE_NOOP("StringTable", "No.")},
    {155, QT_TRANSLATE_NOOP("StringTable", "Size")},
    {156, QT_TRANSLATE_NOOP("StringTable", "Name")},
    {157, QT_TRANSLATE_NOOP("StringTable", "Invalid value!")},
    {168, QT_TRANSLATE_NOOP("StringTable", "Halvery")},
    {169, QT_TRANSLATE_NOOP("StringTable", "Failed to save VMSM configuration!\r\nPlease check your printer state.")},
    {171, QT_TRANSLATE_NOOP("StringTable", "Success to set VMSM configuration! \r\nPlease reset printer power.")},
    {173, QT_TRANSLATE_NOOP("StringTable", "If you choose more than 2 types of 2D barcodes,\r\n it may take longer to boot the printer.")},
    {174, QT_TRANSLATE_NOOP("StringTable", "Download process is stoped...")},
    {175, QT_TRANSLATE_NOOP("StringTable", "Print selected NV image...")},
    {176, QT_TRANSLATE_NOOP("StringTable", "Print all NV image...")},
    {181, QT_TRANSLATE_NOOP("StringTable", "Port open error!")},
    {183, QT_TRANSLATE_NOOP("StringTable", "Printer model is not matched!")},
    {185, QT_TRANSLATE_NOOP("StringTable", "Failed to get printer version!")},
    {186, QT_TRANSLATE_NOOP("StringTable", "Failed to read NV image address!")},
    {188, QT_TRANSLATE_NOOP("StringTable", "Delete selected NV image...")},
    {189, QT_TRANSLATE_NOOP("StringTable", " Failed to write data!\r\nPlease check your printer.")},
    {190, QT_TRANSLATE_NOOP("StringTable", " Not supported operation!")},
    {191, QT_TRANSLATE_NOOP("StringTable", "Delete all NV image...")},
    {193, QT_TRANSLATE_NOOP("StringTable", " Downloading...")},
    {194, QT_TRANSLATE_NOOP("StringTable", "Finish download...")},
    {195, QT_TRANSLATE_NOOP("StringTable", "Get status")},
    {196, QT_TRANSLATE_NOOP("StringTable", "Set status")},
    {197, QT_TRANSLATE_NOOP("StringTable", "Failed to set factory default!")},
    {198, QT_TRANSLATE_NOOP("StringTable", "Failed to get code page!")},
    {199, QT_TRANSLATE_NOOP("StringTable", "Failed to get MSR mode!")},
    {200, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW1 data!")},
    {201, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW2 data!")},
    {202, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW3 data!")},
    {203, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW5 data!")},
    {204, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW6 data!")},
    {205, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW7 data!")},
    {206, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW51 data!")},
    {207, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW1 data!")},
    {208, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW2 data!")},
    {209, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW3 data!")},
    {210, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW4 data!")},
    {211, QT_TRANSLATE_NOOP("StringTable", "Failed to read track1 sentinal code!")},
    {212, QT_TRANSLATE_NOOP("StringTable", "Failed to read track2 sentinal code!")},
    {213, QT_TRANSLATE_NOOP("StringTable", "Failed to read track3 sentinal code!")},
    {214, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track1!")},
    {215, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track2!")},
    {216, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track3!")},
    {217, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth connection mode!")},
    {218, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth device name!")},
    {219, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth PIN code!")},
    {220, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth encryption infomation!")},
    {221, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW1 data!")},
    {222, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW2 data!")},
    {223, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW3 data!")},
    {224, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW5 data!")},
    {225, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW6 data!")},
    {226, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW7 data!")},
    {227, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW8 data!")},
    {228, QT_TRANSLATE_NOOP("StringTable", "Failed to set initial command!")},
    {229, QT_TRANSLATE_NOOP("StringTable", "Failed to set Bluetooth infomation!")},
    {230, QT_TRANSLATE_NOOP("StringTable", "Failed to set RF Interface!")},
    {231, QT_TRANSLATE_NOOP("StringTable", "Failed to write setting end command!")},
    {232, QT_TRANSLATE_NOOP("StringTable", "Failed to set serial infomation!")},
    {233, QT_TRANSLATE_NOOP("StringTable", "Completed.")},
    {234, QT_TRANSLATE_NOOP("StringTable", "NONE")},
    {235, QT_TRANSLATE_NOOP("StringTable", "None")},
    {236, QT_TRANSLATE_NOOP("StringTable", "ASCII (ex: \"START(1)\")")},
    {237, QT_TRANSLATE_NOOP("StringTable", "HEXA (ex: \"0A 1F 10 4C\")")},
    {238, QT_TRANSLATE_NOOP("StringTable", "Virtual Memory Switch Manager")},
    {239, QT_TRANSLATE_NOOP("StringTable", "NV Image Manager")},
};

// The texts the program adds past the table's ids.
constexpr Entry kAddedMessages[] = {
    {Str::FixedPauses, QT_TRANSLATE_NOOP("StringTable", "Fixed pauses (compatibility)")},
    {Str::ExportProfile, QT_TRANSLATE_NOOP("StringTable", "Export…")},
    {Str::ImportProfile, QT_TRANSLATE_NOOP("StringTable", "Import…")},
    {Str::ProfileFilter, QT_TRANSLATE_NOOP("StringTable", "Switch profile(*.json)|*.json||")},
    {Str::ProfileRefused, QT_TRANSLATE_NOOP("StringTable", "%1 was not imported: the field %2 is unknown or its value is refused.")},
    {Str::ProfileUnreadable, QT_TRANSLATE_NOOP("StringTable", "%1 is not a switch profile that can be read.")},
    {Str::ProfileNotWritten, QT_TRANSLATE_NOOP("StringTable", "%1 could not be written.")},
    {Str::RfReadFailed, QT_TRANSLATE_NOOP("StringTable", "Failed to read RF interface!")},
    {Str::AsPrinted, QT_TRANSLATE_NOOP("StringTable", "As printed")},
    {Str::NvConversion, QT_TRANSLATE_NOOP("StringTable", "Type")},
    {Str::Logo, QT_TRANSLATE_NOOP("StringTable", "Logo")},
    {Str::Photo, QT_TRANSLATE_NOOP("StringTable", "Photo")},
};

// The firmware download's texts are fixed English in every language, so they are not marked.
constexpr const char* kFirmwareTexts[] = {
    "Firmware Download Manager",
    "Halvery",
    "Firmware File(*.fls)|*.fls||",
    " Ready to download firmware file.",
    "Select Firmware File(*.fls). ",
    "Ready firmware download.",
    "Firmware is downloading...Don't turn off the printer!!!",
    "Finished to download firmware and Reset the printer!",
    "Error : File Open Error!",
    "Error : OpenPort! Please check printer",
    "Error : Send Failed!",
    "Success to download firmware!",
};
// Ties the firmware text array to the enum, so adding an enumerator before Count without a
// matching text, or a text without an enumerator, stops the build instead of shifting every later
// text.
static_assert(std::size(kFirmwareTexts) == static_cast<std::size_t>(FirmwareText::Count));
// clang-format on

const Entry* find(int id) {
    // Binary search, so kStrings must stay sorted by ascending id; for example id 105, which the
    // table skips, lands on the entry for 106, and id 240 lands on the end.
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const Entry& e, int key) { return e.id < key; });
    // Both kinds of miss become nullptr here: the end iterator, and a lower_bound hit whose id is
    // larger than the one asked for.
    return it != std::end(kStrings) && it->id == id ? it : nullptr;
}

const Entry* findMessage(int id) {
    // The table is searched first, so an added message given an id the table also holds would
    // never be reached.
    if (const Entry* e = find(id))
        return e;
    // A linear scan, because the added messages are few and their ids need not be in order.
    const auto* it = std::find_if(std::begin(kAddedMessages), std::end(kAddedMessages),
                                  [id](const Entry& e) { return e.id == id; });
    return it != std::end(kAddedMessages) ? it : nullptr;
}

QString translated(const Entry* e) {
    // Qt returns the source text itself when no installed translation holds it, so an untranslated
    // string still shows in English; a null entry gives an empty QString.
    return e ? QCoreApplication::translate("StringTable", e->text) : QString();
}

QString english(const Entry* e) {
    // Read as UTF-8 because some source texts, such as the ellipsis in the export and import
    // labels, are not plain ASCII.
    return e ? QString::fromUtf8(e->text) : QString();
}

} // namespace

QString loadString(int id) {
    // Only the numbered table is searched, so the added message ids give an empty string here;
    // loadMessage covers both.
    return translated(find(id));
}

QString englishString(int id) {
    return english(find(id));
}

QString loadMessage(int id) {
    // A failed step may name either kind of id, hence the two-stage search.
    return translated(findMessage(id));
}

QString englishMessage(int id) {
    return english(findMessage(id));
}

const char* firmwareText(FirmwareText text) {
    // Indexes by the enumerator's position, so the order of kFirmwareTexts must follow the enum,
    // and text must be one of the enumerators before Count.
    return kFirmwareTexts[static_cast<std::size_t>(text)];
}

const char* firmwareStatusText(FirmwareStatus status) {
    // Only the four final outcomes have a text; Finished maps to the Success text rather than to
    // FirmwareText::Finished, and every other status falls to the default.
    switch (status) {
    case FirmwareStatus::Finished:
        return firmwareText(FirmwareText::Success);
    case FirmwareStatus::FileOpenError:
        return firmwareText(FirmwareText::FileOpenError);
    case FirmwareStatus::PortOpenError:
        return firmwareText(FirmwareText::OpenPortError);
    case FirmwareStatus::SendFailed:
        return firmwareText(FirmwareText::SendFailed);
    default:
        // A string literal, so the returned pointer stays valid for the life of the program, like
        // the array's texts.
        return "";
    }
}

std::vector<int> stringIds() {
    std::vector<int> ids;
    // kStrings is sorted, so the ids come out ascending without a sort.
    for (const Entry& e : kStrings)
        ids.push_back(e.id);
    return ids;
}

std::vector<int> messageIds() {
    std::vector<int> ids = stringIds();
    // The added ids follow the table ids in the list's own order, so the whole vector is ascending
    // only if those ids are.
    for (const Entry& e : kAddedMessages)
        ids.push_back(e.id);
    return ids;
}

// Reflects the port's most recent open attempt, so it belongs right after the failed open and
// before any other.
QString openFailureDetail(const PrinterPort& port) {
    // The device path is converted once and reused by every message that names it.
    const QString device = QString::fromStdString(port.devicePath());
    // Only the three failures with a known remedy get a line; None and Other leave the switch and
    // give an empty string.
    switch (port.lastOpenFailure()) {
    case dialog::io::OpenFailure::PermissionDenied:
        // arg with two strings fills %1 with the device and %2 with the group in one pass, so a
        // percent sign inside the path is not taken for a placeholder.
        return QCoreApplication::translate(
                   "StringTable",
                   "You do not have permission to use %1. Ask your administrator to add your user "
                   "to the \"%2\" group, then log out and in again.")
            .arg(device, QString::fromStdString(dialog::io::deviceAccessGroup(port.devicePath())));
    case dialog::io::OpenFailure::Busy:
        return QCoreApplication::translate(
                   "StringTable",
                   "%1 is in use by another program. Close that program and try again.")
            .arg(device);
    case dialog::io::OpenFailure::NoSuchDevice:
        return QCoreApplication::translate("StringTable",
                                           "%1 does not exist. Check the cable and the port name.")
            .arg(device);
    case dialog::io::OpenFailure::None:
    case dialog::io::OpenFailure::Other:
        break;
    }
    return {};
}

QString withOpenFailureDetail(const QString& notice, const PrinterPort& port) {
    const QString detail = openFailureDetail(port);
    // An empty detail leaves the notice as it is, with no trailing newline; otherwise the detail
    // goes on its own line below it.
    return detail.isEmpty() ? notice : notice + QLatin1Char('\n') + detail;
}

} // namespace ui
} // namespace halvery
