#include "corvane/pages/Services.h"
#include "dialog/DialogLayer.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>

namespace corvane {

namespace {
constexpr int kRoles = static_cast<int>(WindowRole::Count);

std::array<QPointer<QWidget>, kRoles>& registry() {
    static std::array<QPointer<QWidget>, kRoles> windows;
    return windows;
}

std::array<bool, kRoles>& held() {
    static std::array<bool, kRoles> roles{};
    return roles;
}

// Whether an exchange holds the windows.
bool& holding() {
    static bool on = false;
    return on;
}

bool valid(WindowRole role) {
    const int i = static_cast<int>(role);
    return i >= 0 && i < kRoles;
}
} // namespace

void registerWindow(WindowRole role, QWidget* window) {
    if (valid(role))
        registry()[static_cast<int>(role)] = window;
}

QWidget* registeredWindow(WindowRole role) {
    return valid(role) ? registry()[static_cast<int>(role)].data() : nullptr;
}

bool isWindowVisible(WindowRole role) {
    const QWidget* w = registeredWindow(role);
    return w && w->isVisible();
}

void enableWindow(WindowRole role, bool enable) {
    if (QWidget* w = registeredWindow(role))
        w->setEnabled(enable);
}

void holdWindows(bool on, const QWidget* live) {
    if (on == holding())
        return;
    holding() = on;
    for (int i = 0; i < kRoles; ++i) {
        const auto role = static_cast<WindowRole>(i);
        if (role == WindowRole::MainWindow || role == WindowRole::NoticeBox)
            continue;
        auto* dialog = qobject_cast<dlg::CDialog*>(registeredWindow(role));
        if (!dialog || !dialog->client() || (on && dialog == live))
            continue;
        // The area the controls live in, not the window: what a notice enables or disables
        // stays apart from the hold, and a pop-up's close box stays usable.
        dialog->client()->setEnabled(!on);
    }
}

void setWindowsHeldByNotice(const std::vector<WindowRole>& roles) {
    held().fill(false);
    for (WindowRole role : roles)
        if (valid(role))
            held()[static_cast<int>(role)] = true;
}

void enableHeldWindows(bool enable, std::initializer_list<WindowRole> except) {
    for (int i = 0; i < kRoles; ++i) {
        const auto role = static_cast<WindowRole>(i);
        if (held()[i] && std::find(except.begin(), except.end(), role) == except.end())
            enableWindow(role, enable);
    }
}

} // namespace corvane
