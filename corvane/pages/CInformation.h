// The Information page: the program's name and version and what the last successful read told
// about the module's firmware and MAC address; and the profiles: Export writes the record as
// read to a file, Import puts a file's fields into the pages (Update sends them), Compare lists
// what a file holds otherwise than the pages.
#pragma once

#include "corvane/pages/FileChooser.h"
#include "corvane/pages/ProfileWindows.h"
#include "corvane/pages/Services.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/skin/CSkinDialog.h"

#include <functional>

namespace corvane {

class CInformation : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 150;
    static constexpr int kFirmwareVersionId = 1227;
    static constexpr int kUpdateDateId = 1228;
    static constexpr int kMacAddressId = 1229;
    static constexpr int kExportId = 1246;
    static constexpr int kImportId = 1247;
    static constexpr int kCompareId = 1248;

    CInformation(const HubServices& services, QWidget* parent = nullptr);

    // Also enables the profile buttons: there is a record to export and pages to fill.
    void refreshInformationPage(const ModuleInfo& info);

    QString firmwareVersion;
    QString updateDate;
    QString macAddress;

    // The real chooser and question unless a test puts its own answer here; an empty name is
    // a cancel.
    std::function<QString(QWidget* parent, const FileQuestion& question)> chooseFile = askFileName;
    std::function<ExportSecrets(QWidget* parent)> askSecrets = CProfileSecrets::ask;
    // Shows the Compare pop-up and waits until it is closed; tests look at it while it is up.
    std::function<void(CProfileCompare& popUp)> showComparison = [](CProfileCompare& popUp) {
        popUp.exec();
    };

protected:
    MessageTable messageTable() const override;

private:
    void onExport();
    void onImport();
    void onCompare();
    // The profile chosen to open and its fields, or nothing after a notice said why.
    std::optional<std::pair<QString, ProfileFields>> chooseProfile();

    NoticeService& notices_;
    ModuleSession& session_;
};

} // namespace corvane
