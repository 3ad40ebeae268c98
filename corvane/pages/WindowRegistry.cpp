#include "corvane/pages/Services.h"
#include "dialog/DialogLayer.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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

WindowFactory& factory() {
    static WindowFactory make;
    return make;
}

// The roles the factory has been asked to make: each is made once.
std::array<bool, kRoles>& made() {
    static std::array<bool, kRoles> roles{};
    return roles;
}

// The enabled state asked for of windows not yet created.
std::array<std::optional<bool>, kRoles>& wantedEnabled() {
    static std::array<std::optional<bool>, kRoles> states;
    return states;
}

// Holds the controls of a window made while an exchange holds the others.
void holdIfHolding(WindowRole role, QWidget* window) {
    if (!holding() || role == WindowRole::MainWindow || role == WindowRole::NoticeBox)
        return;
    if (auto* dialog = qobject_cast<dlg::CDialog*>(window); dialog && dialog->client())
        dialog->client()->setEnabled(false);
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

void setWindowFactory(WindowFactory make) {
    factory() = std::move(make);
    made().fill(false);
    wantedEnabled().fill(std::nullopt);
}

QWidget* existingWindow(WindowRole role) {
    return valid(role) ? registry()[static_cast<int>(role)].data() : nullptr;
}

QWidget* registeredWindow(WindowRole role) {
    if (QWidget* w = existingWindow(role); w || !valid(role))
        return w;
    const int i = static_cast<int>(role);
    if (!factory() || made()[i])
        return nullptr;
    made()[i] = true;
    // A copy: the window's constructor may ask for others, or the hub may go meanwhile.
    const WindowFactory make = factory();
    QWidget* window = make(role);
    if (!window)
        return nullptr;
    if (const std::optional<bool> enabled = std::exchange(wantedEnabled()[i], std::nullopt))
        window->setEnabled(*enabled);
    holdIfHolding(role, window);
    return window;
}

bool isWindowVisible(WindowRole role) {
    const QWidget* w = existingWindow(role);
    return w && w->isVisible();
}

void enableWindow(WindowRole role, bool enable) {
    if (QWidget* w = existingWindow(role))
        w->setEnabled(enable);
    else if (valid(role))
        wantedEnabled()[static_cast<int>(role)] = enable;
}

void holdWindows(bool on, const QWidget* live) {
    if (on == holding())
        return;
    holding() = on;
    for (int i = 0; i < kRoles; ++i) {
        const auto role = static_cast<WindowRole>(i);
        if (role == WindowRole::MainWindow || role == WindowRole::NoticeBox)
            continue;
        auto* dialog = qobject_cast<dlg::CDialog*>(existingWindow(role));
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
