// The System page. Its fields live here so that the settings check and the configuration read see
// them; the page's controls write into the same fields.
#pragma once

#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <cstdint>
#include <string>

namespace corvane {

class CSystem : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 130;

    explicit CSystem(QWidget* parent = nullptr);

    std::string printerName;
    int m_Tcp_port_num = 0;
    std::string userId;
    std::string userPassword;
    std::string confirmPassword;

    void loadFields(const SettingsFields& from);
    void saveFields(SettingsFields& into) const;
};

} // namespace corvane
