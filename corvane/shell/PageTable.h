// Every page and pop-up of Corvane, listed once: its page code, window role, menu button,
// factory, where it is placed, whether a notice holds it and which control takes the focus when
// it is shown.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/texts/Texts.h"

#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace corvane {

class CSkinDialog;

enum class Placement {
    Docked,          // a child panel in the main window's page area
    PopUpAtPageArea, // a top-level window at the page area's place on the screen
    PopUpCentred,    // a top-level window centred on the main window, below its top
    PopUpFree,       // a top-level window that places itself (the notice box)
};

// The main window's button leading to a page.
struct MenuButton {
    std::optional<Text> text; // the caption
    int y;                    // top, in the window; the buttons are created top to bottom
    int iconSlot;
    bool shown;
    // It follows the menu's enabled state (setMenuEnabled, markMenuPage); the WLAN Test button
    // does not.
    bool followsMenuState;
};

struct PageEntry {
    int code;        // page code of showPage; 0 for windows no code shows
    WindowRole role; // the window registry's role
    int menuId;      // the main window's button leading to it; 0 for none
    MenuButton menu; // that button (when menuId is not 0)
    Placement placement;
    bool placedAtStart; // docked (hidden) when the main window is created
    int firstFocusId;   // the control that takes the focus when the page is shown; 0: the page
    bool heldByNotice;  // disabled while a notice is up (so is the main window)
    // Creates the window; nullptr for windows a later version brings.
    CSkinDialog* (*create)(const HubServices& services, QWidget* parent);

    bool isPopUp() const { return placement != Placement::Docked; }
    // A page switch hides it (every page and the two search pop-ups; not the Result list and
    // not the notice box).
    bool hiddenBySwitch() const {
        return placement == Placement::Docked || placement == Placement::PopUpCentred;
    }
};

std::span<const PageEntry> pageTable();
// The entry of a page code or a role; nullptr when there is none.
const PageEntry* pageByCode(int code);
const PageEntry* pageByRole(WindowRole role);
const PageEntry* pageByMenu(int menuId);
// The entries with a menu button, top to bottom: the order the buttons are created in.
std::vector<const PageEntry*> menuEntries();
// The buttons that follow the menu's enabled state, and of those the ones shown.
std::vector<int> menuStateButtons();
std::vector<int> shownMenuStateButtons();
// The windows a notice disables while it is up: the main window and each page that says so.
std::vector<WindowRole> windowsHeldByNotice();
// The control of `window` that takes the focus when it is shown: its first-focus control when
// it has one that can take the focus, otherwise the window itself.
QWidget* firstFocusOf(const PageEntry& entry, QWidget* window);

} // namespace corvane
