// The Information page: the program's name and version and what the last successful read told
// about the module's firmware and MAC address.
#pragma once

#include "corvane/protocol/ModuleConfig.h"
#include "corvane/skin/CSkinDialog.h"

namespace corvane {

class CInformation : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 150;
    static constexpr int kFirmwareVersionId = 1227;
    static constexpr int kUpdateDateId = 1228;
    static constexpr int kMacAddressId = 1229;

    explicit CInformation(QWidget* parent = nullptr);

    void refreshInformationPage(const ModuleInfo& info);

    QString firmwareVersion;
    QString updateDate;
    QString macAddress;
};

} // namespace corvane
