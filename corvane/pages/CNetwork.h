// The Network page. Its fields live here so that the settings check and the configuration read see
// them; the page's controls write into the same fields.
#pragma once

#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <cstdint>
#include <string>

namespace corvane {

class CNetwork : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 131;

    explicit CNetwork(QWidget* parent = nullptr);

    int networkMode = 0;
    std::uint8_t adhocChannel = 0;
    std::string ssid;

    void loadFields(const SettingsFields& from);
    void saveFields(SettingsFields& into) const;
};

} // namespace corvane
