/*
 * Holds the source texts in one array indexed by Text and the Result list's row names in a second,
 * and turns maintenance and settings results into the Text of their notice. Each entry is wrapped
 * in QT_TRANSLATE_NOOP, which leaves the literal unchanged so lupdate can collect it. text() and
 * summaryRowText() then look the literal up at run time under the same "Corvane" context, so that
 * context has to be the same in the table and in the lookups. Static assertions tie the tables'
 * lengths to the enum and to kSummaryRowCount, but only the counts are checked, so kTexts must
 * follow the order of Text by hand.
 */
#include "corvane/texts/Texts.h"

#include <QCoreApplication>
#include <iterator>

namespace corvane {

namespace {

// In the order of Text; the texts are the program's own, odd spelling and all.
// clang-format off
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("Corvane", "Is not connected with the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Is Not Connected"),
    QT_TRANSLATE_NOOP("Corvane", "Failed a port open!"),
    QT_TRANSLATE_NOOP("Corvane", "Succeeded to a printer connection."),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect User ID. \nPlease insert user ID !"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect User password. \nPlease insert user password !"),

    QT_TRANSLATE_NOOP("Corvane", "Completed a configuration. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Failed a configuration."),
    QT_TRANSLATE_NOOP("Corvane", "Can't open file."),
    QT_TRANSLATE_NOOP("Corvane", "Complete to save file."),
    QT_TRANSLATE_NOOP("Corvane", "Failed to save file."),
    QT_TRANSLATE_NOOP("Corvane", "Can't open file to save!"),
    QT_TRANSLATE_NOOP("Corvane", "파일을 저장하세요"),

    QT_TRANSLATE_NOOP("Corvane", "Succeeded to BSS information acquisitions"),
    QT_TRANSLATE_NOOP("Corvane", "Failed in BSS information acquisitions \nPrinter all the member and connection IP or confirm Port."),
    QT_TRANSLATE_NOOP("Corvane", "Infrastructure mode selected"),
    QT_TRANSLATE_NOOP("Corvane", "Ad hoc mode selected"),
    QT_TRANSLATE_NOOP("Corvane", "Not selected"),

    QT_TRANSLATE_NOOP("Corvane", "Printer Search"),
    QT_TRANSLATE_NOOP("Corvane", "Succeeded to a printer search !"),
    QT_TRANSLATE_NOOP("Corvane", "Failed to a printer search !"),
    QT_TRANSLATE_NOOP("Corvane", "Is not select information! or Is not printer information!"),
    QT_TRANSLATE_NOOP("Corvane", "Dialog"),
    QT_TRANSLATE_NOOP("Corvane", "Succeeded to a printer configuration !"),
    QT_TRANSLATE_NOOP("Corvane", "Failed to a printer configuration !"),
    // setField words these four refusals itself for the command line; a test keeps them equal.
    QT_TRANSLATE_NOOP("Corvane", "Maximum m_Tcp_port_num Time : 65535"),
    QT_TRANSLATE_NOOP("Corvane", "Maximum Inactivity Time : 3600"),
    QT_TRANSLATE_NOOP("Corvane", "Maximum Channel Number : 14"),
    QT_TRANSLATE_NOOP("Corvane", "Network Mode is the Adhoc. you must use the manual Allocation IP."),

    QT_TRANSLATE_NOOP("Corvane", "Original Certificate Format(*.bin) (*bin)"),
    QT_TRANSLATE_NOOP("Corvane", "Selected a firmware."),
    QT_TRANSLATE_NOOP("Corvane", "Invalid firmware."),
    QT_TRANSLATE_NOOP("Corvane", "The firmware was not selected or invalid file."),
    QT_TRANSLATE_NOOP("Corvane", "Already firmware download is started."),
    QT_TRANSLATE_NOOP("Corvane", "Already firmware download is stopping. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Completed a firmware download. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Stopped a firmware download. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "CRC Error!! Failed a firmware download. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Failed a firmware download. \nReset the printer."),

    QT_TRANSLATE_NOOP("Corvane", "Selected a certificate file."),
    QT_TRANSLATE_NOOP("Corvane", "Error certificate file to read."),
    QT_TRANSLATE_NOOP("Corvane", "Certificate file size is max 3K."),
    QT_TRANSLATE_NOOP("Corvane", "Invalid certificate file."),
    QT_TRANSLATE_NOOP("Corvane", "The certificate file was not selected or invalid file."),
    QT_TRANSLATE_NOOP("Corvane", "Completed to upload the certification document. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Failed to upload the certification document. \nReset the printer."),
    QT_TRANSLATE_NOOP("Corvane", "Original Certificate Format(*.p12) (*p12)"),
    QT_TRANSLATE_NOOP("Corvane", "Download has finished!"),
    QT_TRANSLATE_NOOP("Corvane", "Can't open socket!"),
    QT_TRANSLATE_NOOP("Corvane", "Can't create Message!"),
    QT_TRANSLATE_NOOP("Corvane", "Failed to download!"),

    QT_TRANSLATE_NOOP("Corvane", "Completed the Aging Test !!"),
    QT_TRANSLATE_NOOP("Corvane", "Stopped the Aging Test !!"),
    QT_TRANSLATE_NOOP("Corvane", "Failed the Aging Test !!"),
    QT_TRANSLATE_NOOP("Corvane", "Wrong data size !! or Not Checked !!"),

    QT_TRANSLATE_NOOP("Corvane", "Chart…"),
    QT_TRANSLATE_NOOP("Corvane", "Aging Test Chart"),
    QT_TRANSLATE_NOOP("Corvane", "Request"),
    QT_TRANSLATE_NOOP("Corvane", "Round trip (ms)"),
    QT_TRANSLATE_NOOP("Corvane", "Median"),
    QT_TRANSLATE_NOOP("Corvane", "95th percentile"),
    QT_TRANSLATE_NOOP("Corvane", "Maximum"),
    QT_TRANSLATE_NOOP("Corvane", "Requests"),
    QT_TRANSLATE_NOOP("Corvane", "Success"),
    QT_TRANSLATE_NOOP("Corvane", "Checksum Error"),
    QT_TRANSLATE_NOOP("Corvane", "Receive Error"),
    QT_TRANSLATE_NOOP("Corvane", "AP Disconnection"),
    QT_TRANSLATE_NOOP("Corvane", "Save PNG…"),
    QT_TRANSLATE_NOOP("Corvane", "Save CSV…"),
    QT_TRANSLATE_NOOP("Corvane", "Close"),
    QT_TRANSLATE_NOOP("Corvane", "Save the chart as a picture"),
    QT_TRANSLATE_NOOP("Corvane", "PNG images (*.png);;All files (*)"),
    QT_TRANSLATE_NOOP("Corvane", "Save the requests as CSV"),
    QT_TRANSLATE_NOOP("Corvane", "CSV files (*.csv);;All files (*)"),

    QT_TRANSLATE_NOOP("Corvane", "WEP Key is incorrect! WEP Key must be entered as 5, 13 characters or 10, 26 hexadecimal number."),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect PSK Key. \nPlease insert PSK Key"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect certification ID. \nPlease insert certification ID"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect certification password. \nPlease insert certification password"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect System name. \nPlease insert System name !"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect Port Number. \nPlease insert Port Number !"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect User name. \nPlease insert User name !"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect User password. \nPlease insert user password !"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect Community name. \nPlease insert Community name"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect Trap Community. \nPlease insert Trap Community"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect Adhoc Number. \nPlease insert Adhoc Number"),
    QT_TRANSLATE_NOOP("Corvane", "Incorrect SSID. \nPlease insert SSID"),

    QT_TRANSLATE_NOOP("Corvane", "Show"),

    QT_TRANSLATE_NOOP("Corvane", "Export…"),
    QT_TRANSLATE_NOOP("Corvane", "Import…"),
    QT_TRANSLATE_NOOP("Corvane", "Compare…"),
    QT_TRANSLATE_NOOP("Corvane", "Profiles (*.json);;All files (*)"),
    QT_TRANSLATE_NOOP("Corvane", "Export the configuration"),
    QT_TRANSLATE_NOOP("Corvane", "Open a profile"),
    QT_TRANSLATE_NOOP("Corvane", "Include the secrets (user password and keys) in the file?"),
    QT_TRANSLATE_NOOP("Corvane", "Include"),
    QT_TRANSLATE_NOOP("Corvane", "Leave out"),
    QT_TRANSLATE_NOOP("Corvane", "Cancel"),
    QT_TRANSLATE_NOOP("Corvane", "Exported the configuration."),
    QT_TRANSLATE_NOOP("Corvane", "Failed to export the configuration.\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "Can't read the profile.\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "The profile was not imported.\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "Imported the profile. \nPress Update to send it."),
    QT_TRANSLATE_NOOP("Corvane", "Compare"),
    QT_TRANSLATE_NOOP("Corvane", "Field"),
    QT_TRANSLATE_NOOP("Corvane", "In the file"),
    QT_TRANSLATE_NOOP("Corvane", "On the pages"),
    QT_TRANSLATE_NOOP("Corvane", "differs"),
    QT_TRANSLATE_NOOP("Corvane", "The pages hold every value of the file."),
    QT_TRANSLATE_NOOP("Corvane", "OK"),

    QT_TRANSLATE_NOOP("Corvane", "Closes Corvane?"),

    QT_TRANSLATE_NOOP("Corvane", "Connect"),
    QT_TRANSLATE_NOOP("Corvane", "System"),
    QT_TRANSLATE_NOOP("Corvane", "Protocol"),
    QT_TRANSLATE_NOOP("Corvane", "BSS Info"),
    QT_TRANSLATE_NOOP("Corvane", "Network"),
    QT_TRANSLATE_NOOP("Corvane", "Authentication"),
    QT_TRANSLATE_NOOP("Corvane", "Certificate"),
    QT_TRANSLATE_NOOP("Corvane", "Firmware"),
    QT_TRANSLATE_NOOP("Corvane", "Download"),
    QT_TRANSLATE_NOOP("Corvane", "Information"),
    QT_TRANSLATE_NOOP("Corvane", "WLAN Test"),

    QT_TRANSLATE_NOOP("Corvane", "Roll out…"),
    QT_TRANSLATE_NOOP("Corvane", "Roll out"),
    QT_TRANSLATE_NOOP("Corvane", "Printers"),
    QT_TRANSLATE_NOOP("Corvane", "Address"),
    QT_TRANSLATE_NOOP("Corvane", "MAC Address"),
    QT_TRANSLATE_NOOP("Corvane", "Step"),
    QT_TRANSLATE_NOOP("Corvane", "Result"),
    QT_TRANSLATE_NOOP("Corvane", "Profile"),
    QT_TRANSLATE_NOOP("Corvane", "Fields to apply"),
    QT_TRANSLATE_NOOP("Corvane", "Firmware (optional)"),
    QT_TRANSLATE_NOOP("Corvane", "User ID"),
    QT_TRANSLATE_NOOP("Corvane", "Password"),
    QT_TRANSLATE_NOOP("Corvane", "Backup folder (optional)"),
    QT_TRANSLATE_NOOP("Corvane", "At once"),
    QT_TRANSLATE_NOOP("Corvane", "Report"),
    QT_TRANSLATE_NOOP("Corvane", "Resume this report"),
    QT_TRANSLATE_NOOP("Corvane", "The same from the command line (password on standard input)"),
    QT_TRANSLATE_NOOP("Corvane", "Browse…"),
    QT_TRANSLATE_NOOP("Corvane", "Start"),
    QT_TRANSLATE_NOOP("Corvane", "Stop"),
    QT_TRANSLATE_NOOP("Corvane", "Close"),
    QT_TRANSLATE_NOOP("Corvane", "Profiles (*.json)"),
    QT_TRANSLATE_NOOP("Corvane", "Reports (*.json)"),
    QT_TRANSLATE_NOOP("Corvane", "No printer is ticked."),
    QT_TRANSLATE_NOOP("Corvane", "The profile cannot be used:\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "Nothing to roll out: tick a field, choose a firmware or a backup folder."),
    QT_TRANSLATE_NOOP("Corvane", "Choose where the report is saved."),
    QT_TRANSLATE_NOOP("Corvane", "The report cannot be used:\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "The backup folder cannot be written:\n%1"),
    QT_TRANSLATE_NOOP("Corvane", "Rolling out: %1 of %2 printers finished."),
    QT_TRANSLATE_NOOP("Corvane", "Roll-out finished: %1 done, %2 failed, %3 stopped."),
    QT_TRANSLATE_NOOP("Corvane", "A roll-out is running. Stop it and close?"),
    QT_TRANSLATE_NOOP("Corvane", "waiting"),
    QT_TRANSLATE_NOOP("Corvane", "running"),
    QT_TRANSLATE_NOOP("Corvane", "done"),
    QT_TRANSLATE_NOOP("Corvane", "done earlier"),
    QT_TRANSLATE_NOOP("Corvane", "failed"),
    QT_TRANSLATE_NOOP("Corvane", "stopped"),
    QT_TRANSLATE_NOOP("Corvane", "read"),
    QT_TRANSLATE_NOOP("Corvane", "backup"),
    QT_TRANSLATE_NOOP("Corvane", "write"),
    QT_TRANSLATE_NOOP("Corvane", "verify"),
    QT_TRANSLATE_NOOP("Corvane", "firmware"),
};
// clang-format on
static_assert(std::size(kTexts) == static_cast<std::size_t>(Text::Count));
// settingsFaultText adds a fault's value to SettingsWepKey, so the run from SettingsWepKey to
// SettingsSsid must span as many steps as SettingsFault does up to ssid. This checks only the
// distance at the end of the run, not each fault in between, so the order inside the run must
// still match SettingsFault by hand.
static_assert(static_cast<int>(Text::SettingsSsid) - static_cast<int>(Text::SettingsWepKey) ==
              static_cast<int>(SettingsFault::ssid));

// clang-format off
constexpr const char* kSummaryRows[] = {
    QT_TRANSLATE_NOOP("Corvane", "Printer Name"),
    QT_TRANSLATE_NOOP("Corvane", "Printer Port Num"),
    QT_TRANSLATE_NOOP("Corvane", "User ID"),
    QT_TRANSLATE_NOOP("Corvane", "User Password"),
    QT_TRANSLATE_NOOP("Corvane", "Https"),
    QT_TRANSLATE_NOOP("Corvane", "Telnet"),
    QT_TRANSLATE_NOOP("Corvane", "Ftp"),
    QT_TRANSLATE_NOOP("Corvane", "Snmp"),
    QT_TRANSLATE_NOOP("Corvane", "Set Community"),
    QT_TRANSLATE_NOOP("Corvane", "Get Community"),
    QT_TRANSLATE_NOOP("Corvane", "Trap IP Address"),
    QT_TRANSLATE_NOOP("Corvane", "Trap Community"),
    QT_TRANSLATE_NOOP("Corvane", "Network Mode"),
    QT_TRANSLATE_NOOP("Corvane", "Adhoc Channel"),
    QT_TRANSLATE_NOOP("Corvane", "SSID"),
    QT_TRANSLATE_NOOP("Corvane", "Inactivity Time"),
    QT_TRANSLATE_NOOP("Corvane", "IP Assignment method"),
    QT_TRANSLATE_NOOP("Corvane", "IP Address"),
    QT_TRANSLATE_NOOP("Corvane", "Subnet Mask"),
    QT_TRANSLATE_NOOP("Corvane", "Gateway"),
    QT_TRANSLATE_NOOP("Corvane", "Authentication"),
    QT_TRANSLATE_NOOP("Corvane", "Cryptograph"),
    QT_TRANSLATE_NOOP("Corvane", "WEP Key"),
    QT_TRANSLATE_NOOP("Corvane", "PSK Key"),
    QT_TRANSLATE_NOOP("Corvane", "EAP Mode"),
    QT_TRANSLATE_NOOP("Corvane", "Auth ID"),
    QT_TRANSLATE_NOOP("Corvane", "Auth Password/Certification Key(EAP-TLS)"),
};
// clang-format on
static_assert(std::size(kSummaryRows) == kSummaryRowCount);

} // namespace

// Indexes kTexts by the enumerator's value with no range check, so id must be a real entry and
// never Text::Count, which is one past the end; for example Text::PortOpenFailed, value 2, reads
// the third literal. The pointer is to a string literal and stays valid for the whole program.
const char* sourceText(Text id) {
    return kTexts[static_cast<std::size_t>(id)];
}

// Looks the English literal up under the "Corvane" context; when no installed translator holds the
// text, Qt returns the source text itself. Entries with equal source text, such as WrongPassword
// and SettingsUserPassword or the two Close captions, therefore always show the same translation.
QString text(Text id) {
    return QCoreApplication::translate("Corvane", sourceText(id));
}

// Unlike sourceText, this checks its range: a row at or past kSummaryRowCount gives an empty
// string instead of reading past kSummaryRows.
const char* summaryRowName(std::size_t row) {
    return row < kSummaryRowCount ? kSummaryRows[row] : "";
}

// Shares the "Corvane" context with text(), so a row name equal to a notice's source text, such as
// User ID or Authentication, gets the same translation as that notice.
QString summaryRowText(std::size_t row) {
    return QCoreApplication::translate("Corvane", summaryRowName(row));
}

// The default branch sends every ReadResult not named here to NotConnected, so a value added to
// ReadResult later shows the generic connection notice until a case is added for it.
Text readFailureText(ReadResult result) {
    switch (result) {
    case ReadResult::WrongUserId:
        return Text::WrongUserId;
    case ReadResult::WrongPassword:
        return Text::WrongPassword;
    default:
        return Text::NotConnected;
    }
}

// Unreadable leaves the switch and shares the trailing return with any value outside the
// enumeration, so an unreadable file and an unknown check both show the not-selected-or-invalid
// notice. Only InvalidName gets the shorter invalid-firmware notice.
Text firmwareFileText(FirmwareFileCheck check) {
    switch (check) {
    case FirmwareFileCheck::Selected:
        return Text::FirmwareSelected;
    case FirmwareFileCheck::InvalidName:
        return Text::FirmwareInvalid;
    case FirmwareFileCheck::Unreadable:
        break;
    }
    return Text::FirmwareNotSelected;
}

// Completed, Stopped and CrcError each have their own notice, and the two connection problems
// reuse the shared connection notices. Failed, together with any value not listed, ends at the
// generic failure text. PortOpenFailed keeps its own port notice here, unlike in
// uploadOutcomeText.
Text firmwareOutcomeText(FirmwareOutcome outcome) {
    switch (outcome) {
    case FirmwareOutcome::Completed:
        return Text::FirmwareCompleted;
    case FirmwareOutcome::Stopped:
        return Text::FirmwareStopped;
    case FirmwareOutcome::CrcError:
        return Text::FirmwareCrcError;
    case FirmwareOutcome::NotConnected:
        return Text::NotConnected;
    case FirmwareOutcome::PortOpenFailed:
        return Text::PortOpenFailed;
    case FirmwareOutcome::Failed:
        break;
    }
    return Text::FirmwareFailed;
}

// Invalid and any value outside the enumeration fall to CertificateInvalid. CertificateNotSelected
// is not returned here, although it sits in the same group of Text.
Text certificateFileText(CertificateFileCheck check) {
    switch (check) {
    case CertificateFileCheck::Selected:
        return Text::CertificateSelected;
    case CertificateFileCheck::Unreadable:
        return Text::CertificateUnreadable;
    case CertificateFileCheck::TooLarge:
        return Text::CertificateTooLarge;
    case CertificateFileCheck::Invalid:
        break;
    }
    return Text::CertificateInvalid;
}

// NotConnected and PortOpenFailed are worded alike here, both as the plain not-connected notice.
// Failed, and any value outside the enumeration, shows the upload failure, which also asks for a
// printer reset.
Text uploadOutcomeText(UploadOutcome outcome) {
    switch (outcome) {
    case UploadOutcome::Completed:
        return Text::UploadCompleted;
    case UploadOutcome::NotConnected:
    case UploadOutcome::PortOpenFailed:
        return Text::NotConnected;
    case UploadOutcome::Failed:
        break;
    }
    return Text::UploadFailed;
}

// Both file problems, CannotOpen and CannotWrite, share the save-file notice, and NotConnected is
// worded as the socket not opening. SendFailed, NoReply and TooLarge share the generic download
// failure, as does any value outside the enumeration.
Text downloadOutcomeText(DownloadOutcome outcome) {
    switch (outcome) {
    case DownloadOutcome::Completed:
        return Text::DownloadFinished;
    case DownloadOutcome::CannotOpen:
    case DownloadOutcome::CannotWrite:
        return Text::CannotOpenFileToSave;
    case DownloadOutcome::NotConnected:
        return Text::DownloadCannotOpenSocket;
    case DownloadOutcome::CannotBuild:
        return Text::DownloadCannotCreateMessage;
    case DownloadOutcome::SendFailed:
    case DownloadOutcome::NoReply:
    case DownloadOutcome::TooLarge:
        break;
    }
    return Text::DownloadFailed;
}

// WrongSetup gives the wrong-data-size-or-not-checked notice, and NotConnected gives the shared
// connection text. Failed, or a value outside the enumeration, gives the aging failure.
Text agingOutcomeText(AgingOutcome outcome) {
    switch (outcome) {
    case AgingOutcome::Stopped:
        return Text::AgingStopped;
    case AgingOutcome::Completed:
        return Text::AgingCompleted;
    case AgingOutcome::WrongSetup:
        return Text::AgingWrongSetup;
    case AgingOutcome::NotConnected:
        return Text::NotConnected;
    case AgingOutcome::Failed:
        break;
    }
    return Text::AgingFailed;
}

Text settingsFaultText(SettingsFault fault) {
    // Works by offset, not by a switch. A fault of value 0 gives SettingsWepKey, and value 5 gives
    // SettingsWepKey + 5 = SettingsPortNumber. SettingsFault::ssid lands on SettingsSsid, as the
    // assertion above checks. A value beyond ssid would step past the run into ShowKey and the
    // profile texts, so only real faults may be passed.
    return static_cast<Text>(static_cast<int>(Text::SettingsWepKey) + static_cast<int>(fault));
}

} // namespace corvane
