// The Protocol page. Its fields live here so that the settings check and the configuration read see
// them; the page's controls write into the same fields.
#pragma once

#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <cstdint>
#include <string>

namespace corvane {

class CProtocol : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 149;

    explicit CProtocol(QWidget* parent = nullptr);

    std::string communityWrite;
    std::string communityRead;
    std::string trapCommunity;

    void loadFields(const SettingsFields& from);
    void saveFields(SettingsFields& into) const;
};

} // namespace corvane
