// Halvery's string table: the texts the dialogs, the message boxes and halvery-cli take by id
// (101 to 239, and the few messages the program adds past them), each translatable through Qt's
// translation system (context "StringTable"), and the firmware download's fixed texts. The windows
// show loadString(), the command line the English source texts. Qt Core only, so that halvery-cli
// links it without the widgets.
#pragma once

#include "halvery/commands/FirmwareDownload.h"
#include "halvery/commands/MemorySwitchSet.h"

#include <QString>
#include <vector>

namespace halvery {
class PrinterPort;
namespace ui {

// The text of string `id` in the current language; empty for an id the table does not hold.
QString loadString(int id);
// The English text of string `id`.
QString englishString(int id);
// Every id the table holds, ascending.
std::vector<int> stringIds();

// A message by id, as a failed step or command names it: a string of the table or one the
// program adds past its ids (Str::RfReadFailed); empty for an id neither holds.
QString loadMessage(int id);
QString englishMessage(int id);
// stringIds() and the added messages' ids.
std::vector<int> messageIds();

// The firmware download's fixed texts, in the order of its dialog.
enum class FirmwareText {
    Caption,
    MessageCaption,
    Filter,
    Initial,
    Select,
    Ready,
    Downloading,
    Finished,
    FileOpenError,
    OpenPortError,
    SendFailed,
    Success,
    Count
};
const char* firmwareText(FirmwareText text);
// The message for a final firmware status; empty for the states in between.
const char* firmwareStatusText(FirmwareStatus status);

// The line shown under a port-open error that says why the port's last open() failed and what
// to do; empty when there is nothing useful to add.
QString openFailureDetail(const PrinterPort& port);
// `notice`, followed by that line when there is one.
QString withOpenFailureDetail(const QString& notice, const PrinterPort& port);

// Ids used by name.
namespace Str {
inline constexpr int AboutMenu = 101;
inline constexpr int Description = 102;
inline constexpr int Caption = 103;
inline constexpr int Port = 104;
inline constexpr int PrintDensity = 106;
inline constexpr int CodePageFirst = 107;
inline constexpr int CodePageReserved = 128;
inline constexpr int CodePageVietnamese = 137;
inline constexpr int CodePageKhmer = 138;
inline constexpr int CodePageLatin2 = 139;
inline constexpr int MsrTriggerFirst = 140;
inline constexpr int Font = 150;
inline constexpr int DisableAll = 151;
inline constexpr int Bluetooth = 152;
inline constexpr int Wlan = 153;
inline constexpr int InvalidValue = 157;
inline constexpr int Halvery = 168;
inline constexpr int SaveFailed = 169;
inline constexpr int SaveSucceeded = 171;
inline constexpr int BarcodeWarning = 173;
inline constexpr int DownloadStopped = 174;
inline constexpr int PrintSelected = 175;
inline constexpr int PrintAll = 176;
inline constexpr int PortOpenError = 181;
inline constexpr int ModelNotMatched = 183;
inline constexpr int VersionFailed = 185;
inline constexpr int NvAddressFailed = 186;
inline constexpr int DeleteSelected = 188;
inline constexpr int WriteDataFailed = 189;
inline constexpr int NotSupported = 190;
inline constexpr int DeleteAll = 191;
inline constexpr int Downloading = 193;
inline constexpr int FinishDownload = 194;
inline constexpr int GetStatus = 195;
inline constexpr int SetStatus = 196;
inline constexpr int FactoryDefaultFailed = 197;
inline constexpr int Completed = 233;
inline constexpr int NoneUpper = 234;
inline constexpr int NoneLower = 235;
inline constexpr int EntryAscii = 236;
inline constexpr int EntryHex = 237;
inline constexpr int SwitchManager = 238;
inline constexpr int NvImageManager = 239;
// Switch profiles and the fixed pauses, added well past the table's ids.
inline constexpr int FixedPauses = 260;
inline constexpr int ExportProfile = 261;
inline constexpr int ImportProfile = 262;
inline constexpr int ProfileFilter = 263;
inline constexpr int ProfileRefused = 264;
inline constexpr int ProfileUnreadable = 265;
inline constexpr int ProfileNotWritten = 266;
// Added past the table's ids.
inline constexpr int RfReadFailed = kRfReadFailedMessageId;
inline constexpr int AsPrinted = kRfReadFailedMessageId + 1; // the NV preview's raster switch
// The NV image list's conversion per picture: its column header and its two choices.
inline constexpr int NvConversion = 270;
inline constexpr int Logo = 271;
inline constexpr int Photo = 272;
} // namespace Str

} // namespace ui
} // namespace halvery
