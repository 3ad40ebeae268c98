// The main window: the column of menu buttons and the page area in which one page of the hub is
// shown at a time. Pages switch only once a module is connected and the page being left passes
// the settings check.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QPointer>
#include <map>

namespace corvane {

class CCorvaneDlg;
class CSkinButton;
struct PageEntry;

class CMenuShortCut : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 140;
    static constexpr int kDockTimer = 10;
    static constexpr int kDockDelayMs = 30;
    static constexpr char kCaption[] = "Corvane";
    // A page's top-left corner relative to the window's top-left corner.
    static constexpr QPoint kPageOffset{160, 45};
    // Pop-ups that are centred on the window sit this far below its top.
    static constexpr int kPopupTop = 75;
    static constexpr int kButtonX = 23;

    explicit CMenuShortCut(CCorvaneDlg& hub);

    // Places the page of `code` in the page area (pop-ups centred), shows it, repaints it and
    // gives it the focus. The page shown before stays as it is. Unknown codes do nothing.
    void showPage(int code);
    // Puts a page the hub has just made where the window's creation puts every page made
    // before it: docked pages into the page area, hidden; the searches at their place.
    void placeAtStart(const PageEntry& entry, QWidget* page);
    // Shows a pop-up no page code shows, centred on this window below its top as the searches
    // are, kept above it.
    void showPopUpCentred(QWidget* popUp);
    // The ten menu buttons (WLAN Test excluded).
    void setMenuEnabled(bool enabled);
    // The ten menu buttons enabled but `code`'s, which is disabled.
    void setMenuEnabledExcept(int code);
    // Marks `code`'s button as the current page: it is disabled, the other eight enabled.
    void markMenuPage(int code);
    // Marks `code`'s button and gives its page the focus, showing it when it is hidden.
    void goToPage(int code);
    void onWlanTest();
    // While an exchange runs the whole menu is held: every menu button disabled and no page
    // switch, whatever a page asks for meanwhile; the release gives each button the state last
    // asked for.
    void holdMenu(bool hold);
    bool menuHeld() const { return menuHeld_; }

    // The page in the page area (or centred pop-up) currently shown, or nullptr.
    QWidget* currentPage() const;
    QWidget* rememberedPage() const { return remembered_; }
    // Where a page's client-area top-left corner goes, in this window's client coordinates.
    QPoint pageAreaOrigin() const;

    static QWidget* pageForCode(int code);

signals:
    // The window has been painted for the first time.
    void firstPainted();

protected:
    MessageTable messageTable() const override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createButtons();
    void skinButtons();
    void layoutButtons();
    void onDockTimer();
    void dock(QWidget* page, int code);
    // Steps shared by the nine visible menu buttons.
    void menuSwitch(int buttonId);
    void hideCurrentPageExcept(const QWidget* target);
    // The window became active: its open pop-ups (and the notice box) go above it, the page
    // shown goes back into the page area.
    void raisePopUps();
    // Makes the main window the pop-up's transient parent, so a window manager keeps the pop-up
    // above it from its first showing on, also when the main window is clicked while disabled.
    void keepAbove(QWidget* popUp);
    // Every change of a menu button's enabled state goes here, so that a hold can keep it.
    void enableMenuButton(int id, bool enabled);

    // The page of each button comes from the page table.
    void onConnect() { menuSwitch(MenuId::Connect); }
    void onSystem() { menuSwitch(MenuId::System); }
    void onProtocol() { menuSwitch(MenuId::Protocol); }
    void onBssInfo() { menuSwitch(MenuId::BssInfo); }
    void onNetwork() { menuSwitch(MenuId::Network); }
    void onAuthentication() { menuSwitch(MenuId::Authentication); }
    void onCertificate() { menuSwitch(MenuId::Certificate); }
    void onFirmware() { menuSwitch(MenuId::Firmware); }
    void onInformation() { menuSwitch(MenuId::Information); }
    void onDownload();

    CCorvaneDlg& hub_;
    QPointer<QWidget> remembered_;
    bool skinned_ = false;
    bool painted_ = false;
    bool menuHeld_ = false;
    // The state each menu button is to have when no hold keeps it.
    std::map<int, bool> menuWanted_;
};

} // namespace corvane
