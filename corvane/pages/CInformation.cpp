/*
 * Builds a fixed page: a product box, a firmware box with three value labels, and three profile
 * buttons that stay disabled until refreshInformationPage puts a ModuleInfo's values in place.
 * Export, Import and Compare all do nothing unless the session has a last read record and no
 * exchange is running. Import and Compare share chooseProfile, which asks for a file, reads it,
 * and shows the refusal when it cannot be used. Import loads the merged record into the pages, and
 * Compare shows the differences in a pop-up. The choosers and the question are std::function
 * members, so tests can give their own answers.
 */
#include "corvane/pages/CInformation.h"

#include "ProjectVersion.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {
constexpr int kStatic = -1;
// Same order as the captions and the message table: Export, Import, Compare.
constexpr int kProfileIds[] = {CInformation::kExportId, CInformation::kImportId,
                               CInformation::kCompareId};

// Version texts come from the module: shown as they are, never read as markup.
QLabel* plain(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CInformation::CInformation(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Information"));
    addControl<QGroupBox>(kStatic, tr("Information"), {20, 12, 520, 330});
    addControl<QGroupBox>(kStatic, tr("Product Information"), {40, 40, 480, 120});
    // The version is the build's own, the one `--version` and the About box print.
    plain(addControl<QLabel>(kStatic, tr("Corvane v%1").arg(QString::fromLatin1(kProjectVersion)),
                             {60, 66, 440, 24}));
    plain(addControl<QLabel>(kStatic, tr("WLAN module configuration for Vantori mobile printers"),
                             {60, 94, 440, 24}));
    plain(addControl<QLabel>(kStatic, tr("Vantori"), {60, 122, 440, 24}));

    addControl<QGroupBox>(kStatic, tr("Firmware Information"), {40, 176, 480, 150});
    struct Row {
        QString label;
        int id;
        int y;
    };
    const Row rows[] = {
        {tr("Firmware Version   >>"), kFirmwareVersionId, 204},
        {tr("Update Date          >>"), kUpdateDateId, 242},
        {tr("Mac Address          >>"), kMacAddressId, 280},
    };
    for (const Row& r : rows) {
        plain(addControl<QLabel>(kStatic, r.label, {60, r.y, 190, 24}));
        // Each value label starts as "Static" and gets the row's caption as its description.
        plain(addControl<QLabel>(r.id, tr("Static"), {260, r.y, 240, 24}, r.label));
    }
    // The public fields mirror the labels and hold the same placeholder until a read fills them.
    firmwareVersion = updateDate = macAddress = tr("Static");

    // Below the box, where the configuration pages have their Save, Back and Update.
    const Text captions[] = {Text::ProfileExport, Text::ProfileImport, Text::ProfileCompare};
    for (int i = 0; i < 3; ++i) {
        // The buttons sit at x = 160, 290 and 420, each 120 wide with a 10-pixel gap.
        addControl<QPushButton>(kProfileIds[i], text(captions[i]), {160 + i * 130, 356, 120, 32});
        // Nothing to export and no pages worth comparing before a record is read.
        enableControl(kProfileIds[i], false);
    }
    wireMessageTable();
}

MessageTable CInformation::messageTable() const {
    static const MessageEntry table[] = {
        onControl(kExportId, Notify::Clicked, &CInformation::onExport),
        onControl(kImportId, Notify::Clicked, &CInformation::onImport),
        onControl(kCompareId, Notify::Clicked, &CInformation::onCompare),
    };
    return table;
}

void CInformation::refreshInformationPage(const ModuleInfo& info) {
    firmwareVersion =
        QString::fromLatin1(info.firmwareVersion.data(), qsizetype(info.firmwareVersion.size()));
    updateDate = QString::fromLatin1(info.updateDate.data(), qsizetype(info.updateDate.size()));
    macAddress = QString::fromStdString(formatMacAddress(info.macAddress));
    setControlText(kFirmwareVersionId, firmwareVersion);
    setControlText(kUpdateDateId, updateDate);
    setControlText(kMacAddressId, macAddress);
    // The buttons are enabled once a read has been shown.
    for (int id : kProfileIds)
        enableControl(id, true);
}

void CInformation::onExport() {
    const std::optional<ReadRecord> read = session_.lastRead();
    // Without a read, or during an exchange, the press is ignored without a notice.
    if (!read || session_.exchangeRunning())
        return;
    // An empty askSecrets counts as a cancel.
    const ExportSecrets secrets = askSecrets ? askSecrets(window()) : ExportSecrets::Cancel;
    if (secrets == ExportSecrets::Cancel)
        return;
    const QString path =
        chooseFile
            ? chooseFile(window(), {text(Text::ProfileExportTitle), text(Text::ProfileFilter),
                                    QStringLiteral("exportProfileDialog"), true})
            : QString();
    if (path.isEmpty())
        return;
    // The Include answer decides whether secrets go into the file; exportProfile returns the
    // notice text to show.
    notices_.showNotice(exportProfile(path, *read, secrets == ExportSecrets::Include));
}

std::optional<std::pair<QString, ProfileFields>> CInformation::chooseProfile() {
    if (!session_.lastRead() || session_.exchangeRunning())
        return std::nullopt;
    const QString path =
        chooseFile ? chooseFile(window(), {text(Text::ProfileOpenTitle), text(Text::ProfileFilter),
                                           QStringLiteral("openProfileDialog"), false})
                   : QString();
    if (path.isEmpty())
        return std::nullopt;
    ProfileFields read = readProfile(path);
    // A non-empty refusal means the file cannot be used. The notice says why, and callers simply
    // return.
    if (!read.refusal.isEmpty()) {
        notices_.showNotice(read.refusal);
        return std::nullopt;
    }
    return std::pair{path, std::move(read)};
}

void CInformation::onImport() {
    const auto chosen = chooseProfile();
    if (!chosen)
        return;
    // The file's fields are merged into a record built from the pages as they stand. Nothing is
    // sent here.
    const ProfileImport imported = importProfile(session_.buildRecord(), chosen->second.fields);
    if (!imported.refusal.isEmpty()) {
        notices_.showNotice(imported.refusal);
        return;
    }
    session_.loadPages(imported.record);
    notices_.showNotice(text(Text::ProfileImported));
}

void CInformation::onCompare() {
    const auto chosen = chooseProfile();
    if (!chosen)
        return;
    const ProfileComparison comparison =
        compareProfile(session_.buildRecord(), chosen->second.fields);
    if (!comparison.refusal.isEmpty()) {
        notices_.showNotice(comparison.refusal);
        return;
    }
    // The pop-up gets the file's path and the differences, and is centred on the main window.
    CProfileCompare popUp(chosen->first, comparison.differences, window());
    centreWindow(popUp, window());
    if (showComparison)
        showComparison(popUp);
}

} // namespace corvane
