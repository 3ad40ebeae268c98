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

// The exchange's hold: whether it is on, the window it leaves alone, and the enabled state each
// held window is to have at the release.
struct Hold {
    bool on = false;
    QPointer<const QWidget> live;
    std::array<bool, kRoles> wanted{};
};

Hold& hold() {
    static Hold h;
    return h;
}

bool holdable(WindowRole role) {
    return role != WindowRole::MainWindow && role != WindowRole::NoticeBox;
}

bool heldNow(WindowRole role, const QWidget* w) {
    return hold().on && holdable(role) && w != hold().live;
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
    QWidget* w = registeredWindow(role);
    if (!w)
        return;
    if (heldNow(role, w)) {
        hold().wanted[static_cast<int>(role)] = enable;
        return;
    }
    w->setEnabled(enable);
}

void holdWindows(bool on, const QWidget* live) {
    if (on == hold().on)
        return;
    if (on)
        hold().live = live;
    for (int i = 0; i < kRoles; ++i) {
        const auto role = static_cast<WindowRole>(i);
        QWidget* w = registeredWindow(role);
        if (!w || !holdable(role) || w == hold().live)
            continue;
        if (on) {
            // What the window was set to itself, whatever a disabled parent makes of it.
            hold().wanted[i] = !w->testAttribute(Qt::WA_ForceDisabled);
            w->setEnabled(false);
        } else {
            w->setEnabled(hold().wanted[i]);
        }
    }
    hold().on = on;
    if (!on)
        hold().live = nullptr;
}

bool windowsHeld() {
    return hold().on;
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
