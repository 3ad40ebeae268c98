// Halvery's string table: the texts the dialogs and message boxes take by id (101 to 239),
// each translatable through Qt's translation system (context "StringTable").
#pragma once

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
inline constexpr int PortOpenError = 181;
inline constexpr int ModelNotMatched = 183;
inline constexpr int VersionFailed = 185;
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
} // namespace Str

} // namespace ui
} // namespace halvery
