#include "corvane/pages/Services.h"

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
