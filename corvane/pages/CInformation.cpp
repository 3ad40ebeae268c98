#include "corvane/pages/CInformation.h"

#include "ProjectVersion.h"
#include "corvane/pages/Services.h"

#include <QGroupBox>
#include <QLabel>

namespace corvane {

namespace {
constexpr int kStatic = -1;

// Version texts come from the module: shown as they are, never read as markup.
QLabel* plain(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CInformation::CInformation(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::None) {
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
        plain(addControl<QLabel>(r.id, tr("Static"), {260, r.y, 240, 24}, r.label));
    }
    firmwareVersion = updateDate = macAddress = tr("Static");
}

void CInformation::refreshInformationPage(const ModuleInfo& info) {
    firmwareVersion =
        QString::fromLatin1(info.firmwareVersion.data(), qsizetype(info.firmwareVersion.size()));
    updateDate = QString::fromLatin1(info.updateDate.data(), qsizetype(info.updateDate.size()));
    macAddress = QString::fromStdString(formatMacAddress(info.macAddress));
    setControlText(kFirmwareVersionId, firmwareVersion);
    setControlText(kUpdateDateId, updateDate);
    setControlText(kMacAddressId, macAddress);
}

} // namespace corvane
