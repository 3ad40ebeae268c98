// The Authentication page. Its fields live here so that the settings check and the configuration
// read see them; the page's controls write into the same fields.
#pragma once

#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <cstdint>
#include <string>

namespace corvane {

class CAuth_Security : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 132;

    explicit CAuth_Security(QWidget* parent = nullptr);

    int authentication = 0;
    int cryptograph = 0;
    std::string wepKey;
    std::string pskKey;
    std::string eapId;
    std::string eapPassword;

    void loadFields(const SettingsFields& from);
    void saveFields(SettingsFields& into) const;
};

} // namespace corvane
