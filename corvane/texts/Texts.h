// Corvane's notices, menu captions and Result list rows, in one table for its windows and
// corvane-cli: a window shows text(), the translation in the current language, and the command
// line sourceText(), the English source text (a "\n" there is a line break). Every source text
// is marked for lupdate (context "Corvane"), and results map to their notice here, so both say
// the same for the same result.
#pragma once

#include "corvane/maintenance/AgingTest.h"
#include "corvane/maintenance/CertificateTransfer.h"
#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/maintenance/MaintenanceCodec.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/SettingsRules.h"

#include <QString>

namespace corvane {

enum class Text {
    // Connection and login
    NotConnected,
    IsNotConnected,
    PortOpenFailed,
    ConnectSucceeded,
    WrongUserId,
    WrongPassword,
    // Configuration write and files
    ConfigCompleted,
    ConfigFailed,
    CannotOpenFile,
    FileSaved,
    FileSaveFailed,
    CannotOpenFileToSave,
    SaveFileTitle,
    // BSS information
    BssSucceeded,
    BssFailed,
    InfrastructureSelected,
    AdhocSelected,
    ModeNotSelected,
    // Printer search and its configuration
    SearchCaption,
    SearchSucceeded,
    SearchFailed,
    SearchNothingSelected,
    PrintConfCaption,
    PrintConfSucceeded,
    PrintConfFailed,
    MaxPortNumber,
    MaxInactivityTime,
    MaxAdhocChannel,
    AdhocNeedsManual,
    // Firmware
    FirmwareFilter,
    FirmwareSelected,
    FirmwareInvalid,
    FirmwareNotSelected,
    FirmwareAlreadyStarted,
    FirmwareAlreadyStopping,
    FirmwareCompleted,
    FirmwareStopped,
    FirmwareCrcError,
    FirmwareFailed,
    // Certificates
    CertificateSelected,
    CertificateUnreadable,
    CertificateTooLarge,
    CertificateInvalid,
    CertificateNotSelected,
    UploadCompleted,
    UploadFailed,
    DownloadFilter,
    DownloadFinished,
    DownloadCannotOpenSocket,
    DownloadCannotCreateMessage,
    DownloadFailed,
    // Aging test
    AgingCompleted,
    AgingStopped,
    AgingFailed,
    AgingWrongSetup,
    // The aging test's chart window
    AgingChartButton,
    AgingChartTitle,
    AgingChartRequest,
    AgingChartRoundTrip,
    AgingChartMedian,
    AgingChartPercentile,
    AgingChartMaximum,
    AgingChartRequests,
    AgingChartSuccess,
    AgingChartChecksumError,
    AgingChartReceiveError,
    AgingChartApDisconnection,
    AgingChartSavePng,
    AgingChartSaveCsv,
    AgingChartClose,
    AgingChartPngTitle,
    AgingChartPngFilter,
    AgingChartCsvTitle,
    AgingChartCsvFilter,
    // The settings check, in the order of SettingsFault
    SettingsWepKey,
    SettingsPskKey,
    SettingsEapId,
    SettingsEapPassword,
    SettingsPrinterName,
    SettingsPortNumber,
    SettingsUserId,
    SettingsUserPassword,
    SettingsCommunity,
    SettingsTrapCommunity,
    SettingsAdhocChannel,
    SettingsSsid,
    // The Authentication page: the box beside each masked key that shows it as typed
    ShowKey,
    // Profiles: the Information page's Export, Import and Compare
    ProfileExport,
    ProfileImport,
    ProfileCompare,
    ProfileFilter,
    ProfileExportTitle,
    ProfileOpenTitle,
    ProfileSecretsQuestion,
    ProfileWithSecrets,
    ProfileWithoutSecrets,
    ProfileCancel,
    ProfileExported,
    ProfileExportFailed,
    ProfileUnreadable,
    ProfileRefused,
    ProfileImported,
    CompareCaption,
    CompareField,
    CompareFileValue,
    ComparePageValue,
    CompareDiffers,
    CompareSame,
    CompareOk,
    // Closing
    ClosesCorvane,
    // The main window's menu
    MenuConnect,
    MenuSystem,
    MenuProtocol,
    MenuBssInfo,
    MenuNetwork,
    MenuAuthentication,
    MenuCertificate,
    MenuFirmware,
    MenuDownload,
    MenuInformation,
    MenuWlanTest,
    // The roll-out from the Printer Search
    RollOutButton,
    RollOutCaption,
    RollOutPrinters,
    RollOutAddress,
    RollOutMac,
    RollOutStep,
    RollOutResult,
    RollOutProfile,
    RollOutFields,
    RollOutFirmware,
    RollOutUserId,
    RollOutPassword,
    RollOutBackup,
    RollOutParallel,
    RollOutReport,
    RollOutResume,
    RollOutCommand,
    RollOutBrowse,
    RollOutStart,
    RollOutStop,
    RollOutClose,
    RollOutProfileFilter,
    RollOutReportFilter,
    RollOutNoPrinter,
    RollOutProfileRefused,
    RollOutNothingToDo,
    RollOutNoReport,
    RollOutReportRefused,
    RollOutBackupRefused,
    RollOutRunning,
    RollOutFinished,
    RollOutAskStop,
    RollOutWaiting,
    RollOutRunningState,
    RollOutDone,
    RollOutDoneEarlier,
    RollOutFailed,
    RollOutStopped,
    RollOutStepRead,
    RollOutStepBackup,
    RollOutStepWrite,
    RollOutStepVerify,
    RollOutStepFirmware,
    Count
};

// The English source text.
const char* sourceText(Text id);
// The text in the current language.
QString text(Text id);

// The name of a row of the Result list (0 to kSummaryRowCount - 1), in English and in the
// current language; empty for a row that does not exist.
const char* summaryRowName(std::size_t row);
QString summaryRowText(std::size_t row);

// The notice of a configuration read that did not succeed: wrong user, wrong password,
// otherwise not connected.
Text readFailureText(ReadResult result);
Text firmwareFileText(FirmwareFileCheck check);
Text firmwareOutcomeText(FirmwareOutcome outcome);
Text certificateFileText(CertificateFileCheck check);
Text uploadOutcomeText(UploadOutcome outcome);
Text downloadOutcomeText(DownloadOutcome outcome);
Text agingOutcomeText(AgingOutcome outcome);
Text settingsFaultText(SettingsFault fault);

} // namespace corvane
