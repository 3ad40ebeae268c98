/*
 * The main window that holds a column of skinned menu buttons and places the hub's pages. Docked
 * pages are moved into its client area; pop-up windows are placed on the screen relative to it.
 * Button clicks reach menuSwitch through a message table, and menuSwitch checks the hub's
 * connection and settings before hiding the shown page and showing the chosen one. Every enable
 * change goes through enableMenuButton, which records the wanted state in menuWanted_ so that
 * holdMenu can disable everything and later restore it. A one-shot timer docks the Connect page
 * after construction, minimising hides and remembers the shown page, and activation raises the
 * open pop-ups again.
 */
#include "corvane/shell/CMenuShortCut.h"

#include "corvane/pages/Services.h"
#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/shell/PageTable.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CSkinButton.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QGroupBox>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace corvane {

namespace {

// Maps a widget back to its page code by finding the table role whose existing window is that
// widget. A null or unknown widget gives 0.
int codeOf(const QWidget* page) {
    for (const PageEntry& p : pageTable())
        if (page && existingWindow(p.role) == page)
            return p.code;
    return 0;
}

} // namespace

CMenuShortCut::CMenuShortCut(CCorvaneDlg& hub)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), hub_(hub) {
    // A normal top-level window with a taskbar entry of its own, not a dialog of the hidden hub.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(QIcon(CGlobal::instance().SkinIcon(0, CGlobal::Icon32)));
    // The client size is given in dialog units, so the pixel size follows the dialog font.
    const QSize client = dialogUnitsToPixels(492, 305);
    setClientSize(client.width(), client.height());
    // Buttons exist before the table is wired, so each menu id the table names already has its
    // control.
    createButtons();
    wireMessageTable();

    // The pages made so far go into the page area now, hidden; those made later go there when
    // they are made.
    for (const PageEntry& p : pageTable())
        if (QWidget* page = existingWindow(p.role))
            placeAtStart(p, page);
    // skinned_ makes the skinning run once; the button geometry below depends on the skin bitmap
    // size.
    if (!skinned_) {
        skinButtons();
        skinned_ = true;
    }
    layoutButtons();
    // Docking the Connect page is deferred by kDockDelayMs (30 ms), so it runs from the event loop
    // after construction.
    startWindowTimer(kDockTimer, kDockDelayMs);
}

// Docking can reparent the page, and in Qt a reparented widget is hidden. The page's visibility is
// read first and put back afterwards.
void CMenuShortCut::placeAtStart(const PageEntry& entry, QWidget* page) {
    // The Result list and the Download Certificate page are placed when first shown.
    if (!entry.placedAtStart || !page)
        return;
    const bool shown = page->isVisible();
    dock(page, entry.code);
    page->setVisible(shown);
}

void CMenuShortCut::createButtons() {
    // Menu buttons get an empty geometry here; layoutButtons sets their positions once the skin
    // size is known.
    addControl<QGroupBox>(-1, tr("Menu"), {10, 20, 140, 460});
    for (const PageEntry* p : menuEntries()) {
        auto* button = addControl<CSkinButton>(p->menuId, text(*p->menu.text), {});
        button->setVisible(p->menu.shown);
    }
    // Kept from the original window; it leads nowhere.
    addControl<QPushButton>(MenuId::DownloadPac, tr("Download PAC"), {kButtonX, 470, 110, 30})
        ->hide();
}

MessageTable CMenuShortCut::messageTable() const {
    // Built once, as a static array. Each menu id's click goes to its handler and the dock timer
    // id goes to onDockTimer; Download has its own handler instead of menuSwitch.
    static const MessageEntry table[] = {
        onControl(MenuId::Connect, Notify::Clicked, &CMenuShortCut::onConnect),
        onControl(MenuId::System, Notify::Clicked, &CMenuShortCut::onSystem),
        onControl(MenuId::Protocol, Notify::Clicked, &CMenuShortCut::onProtocol),
        onControl(MenuId::BssInfo, Notify::Clicked, &CMenuShortCut::onBssInfo),
        onControl(MenuId::Network, Notify::Clicked, &CMenuShortCut::onNetwork),
        onControl(MenuId::Authentication, Notify::Clicked, &CMenuShortCut::onAuthentication),
        onControl(MenuId::Certificate, Notify::Clicked, &CMenuShortCut::onCertificate),
        onControl(MenuId::Firmware, Notify::Clicked, &CMenuShortCut::onFirmware),
        onControl(MenuId::Information, Notify::Clicked, &CMenuShortCut::onInformation),
        onControl(MenuId::Download, Notify::Clicked, &CMenuShortCut::onDownload),
        onControl(MenuId::WlanTest, Notify::Clicked, &CMenuShortCut::onWlanTest),
        onTimer(kDockTimer, &CMenuShortCut::onDockTimer),
    };
    return table;
}

void CMenuShortCut::skinButtons() {
    const CGlobal& skin = CGlobal::instance();
    for (const PageEntry* p : menuEntries()) {
        // Ids without a control are skipped. Every button shares one face bitmap and colour, and
        // only the icon slot differs per entry.
        if (auto* button = control<CSkinButton>(p->menuId)) {
            button->setFaceBitmaps(skin.SkinBitmap(CGlobal::BtnBase), skin.SkinColour(0));
            button->setFaceIcon(skin.SkinIcon(p->menu.iconSlot, CGlobal::Icon16), {}, 5, 0);
        }
    }
}

void CMenuShortCut::layoutButtons() {
    // All buttons share the size of the skin's button bitmap, at x = kButtonX (23) and each
    // entry's own y.
    QSize size = CGlobal::instance().SkinBitmapSize(CGlobal::BtnBase);
    if (size.isEmpty())
        size = QSize(120, 36); // no skin picture: a usable button all the same
    for (const PageEntry* p : menuEntries())
        if (QWidget* button = control(p->menuId))
            button->setGeometry(kButtonX, p->menu.y, size.width(), size.height());
}

void CMenuShortCut::onDockTimer() {
    // The timer is stopped first, so it fires only once. If the Connect entry or its window is
    // missing, nothing is shown.
    stopWindowTimer(kDockTimer);
    const PageEntry* connect = pageByCode(PageCode::Connect);
    if (QWidget* page = connect ? registeredWindow(connect->role) : nullptr) {
        dock(page, PageCode::Connect);
        page->raise();
        page->show();
        firstFocusOf(*connect, page)->setFocus(Qt::OtherFocusReason);
        page->update();
    }
}

// Example: with the client area at (4, 30) inside the window, a page goes to (160−4, 45−30) =
// (156, 15) in client coordinates.
QPoint CMenuShortCut::pageAreaOrigin() const {
    // The offset is from the window's corner; pages live in the client area.
    return kPageOffset - client()->geometry().topLeft();
}

QWidget* CMenuShortCut::pageForCode(int code) {
    const PageEntry* entry = pageByCode(code);
    // Null for an unknown code or for a role with no registered window.
    return entry ? registeredWindow(entry->role) : nullptr;
}

void CMenuShortCut::dock(QWidget* page, int code) {
    if (!page)
        return;
    // A parentless top-level page stays a window and is placed on the screen; any other page is
    // moved into the client area.
    if (page->isWindow() && page->parentWidget() == nullptr) {
        // Pop-ups stay top-level windows: centred ones for the searches, others at the page
        // area's place on the screen; either kept on the screen.
        const QRect frame = frameGeometry();
        const PageEntry* entry = pageByCode(code);
        if (entry && entry->placement == Placement::PopUpCentred) {
            // Centring example: frame left 100, width 800 and pop-up width 400 give x = 100 +
            // (800−400)/2 = 300, at y = frame top + kPopupTop (75).
            const int x = frame.left() + (frame.width() - page->frameGeometry().width()) / 2;
            placeWindow(*page, {x, frame.top() + kPopupTop}, this);
        } else {
            // A non-centred pop-up sits where the page area is on screen: the frame corner plus
            // (160, 45).
            placeWindow(*page, frame.topLeft() + kPageOffset, this);
        }
        return;
    }
    // setParent runs only when the parent differs, because reparenting would hide a page that is
    // already shown.
    if (page->parentWidget() != client())
        page->setParent(client());
    page->move(pageAreaOrigin());
}

void CMenuShortCut::showPage(int code) {
    const PageEntry* entry = pageByCode(code);
    QWidget* page = entry ? registeredWindow(entry->role) : nullptr;
    if (!page)
        return;
    dock(page, code);
    // The transient parent is set before show(), so a window manager that reads it only at first
    // mapping still sees it.
    if (entry->isPopUp())
        keepAbove(page);
    page->show();
    page->raise();
    page->update();
    firstFocusOf(*entry, page)->setFocus();
}

void CMenuShortCut::showPopUpCentred(QWidget* popUp) {
    if (!popUp)
        return;
    const QRect frame = frameGeometry();
    // The same centring as dock(), for a widget that has no page code.
    const int x = frame.left() + (frame.width() - popUp->frameGeometry().width()) / 2;
    placeWindow(*popUp, {x, frame.top() + kPopupTop}, this);
    keepAbove(popUp);
    popUp->show();
    popUp->raise();
    popUp->update();
}

QWidget* CMenuShortCut::currentPage() const {
    // Returns the first visible page in table order among the pages that a switch hides.
    for (const PageEntry& p : pageTable())
        if (QWidget* page = existingWindow(p.role); p.hiddenBySwitch() && page && page->isVisible())
            return page;
    return nullptr;
}

void CMenuShortCut::hideCurrentPageExcept(const QWidget* target) {
    // A null target hides every such page.
    for (const PageEntry& p : pageTable())
        if (QWidget* page = existingWindow(p.role); p.hiddenBySwitch() && page && page != target)
            page->hide();
}

void CMenuShortCut::enableMenuButton(int id, bool enabled) {
    // The wanted state is kept even during a hold. Example: enabling a button while held stores
    // true but leaves it disabled until holdMenu(false).
    menuWanted_[id] = enabled;
    enableControl(id, enabled && !menuHeld_);
}

void CMenuShortCut::holdMenu(bool hold) {
    menuHeld_ = hold;
    for (const PageEntry* p : menuEntries()) {
        const auto wanted = menuWanted_.find(p->menuId);
        // Buttons never given a wanted state count as enabled on release.
        const bool enabled = wanted == menuWanted_.end() ? true : wanted->second;
        enableControl(p->menuId, enabled && !hold);
    }
}

void CMenuShortCut::setMenuEnabled(bool enabled) {
    for (int id : menuStateButtons())
        enableMenuButton(id, enabled);
}

void CMenuShortCut::setMenuEnabledExcept(int code) {
    for (int id : menuStateButtons())
        enableMenuButton(id, pageByMenu(id)->code != code);
}

void CMenuShortCut::markMenuPage(int code) {
    // Only the shown buttons take part, so the button of `code` is disabled and the rest are
    // enabled.
    for (int id : shownMenuStateButtons())
        enableMenuButton(id, pageByMenu(id)->code != code);
}

void CMenuShortCut::goToPage(int code) {
    // A held menu ignores the request. A page already visible only gets the focus, so it is not
    // docked or raised again.
    if (menuHeld_)
        return;
    markMenuPage(code);
    QWidget* target = pageForCode(code);
    if (target && target->isVisible())
        target->setFocus();
    else
        showPage(code);
}

void CMenuShortCut::menuSwitch(int buttonId) {
    const PageEntry* entry = pageByMenu(buttonId);
    const int code = entry ? entry->code : 0;
    if (menuHeld_)
        return;
    // The clicked button is disabled first. If the module is not connected, the notice is shown
    // and the hub re-enables the menu.
    for (int id : shownMenuStateButtons())
        enableMenuButton(id, id != buttonId);
    if (!hub_.connected()) {
        hub_.showNotice(text(Text::IsNotConnected));
        hub_.setMenuEnabled(true);
        return;
    }
    if (!hub_.validateSettings())
        return;
    QWidget* target = pageForCode(code);
    const bool alreadyShown = target && target->isVisible();
    // A second click on an Information page already shown leaves everything as it is.
    if (code == PageCode::Information && alreadyShown)
        return;
    // This runs before the null check, so a code without a page still hides the shown page.
    hideCurrentPageExcept(target);
    if (!target)
        return; // that page comes with a later version
    if (alreadyShown) {
        target->setFocus();
        return;
    }
    showPage(code);
    // The System and Protocol pages take the focus on their "Next" button.
    if (code == PageCode::System || code == PageCode::Protocol)
        firstFocusOf(*entry, target)->setFocus();
}

// Needs only the settings check and that the menu is not held; the connection is not checked and
// the button states are not changed.
void CMenuShortCut::onDownload() {
    if (menuHeld_)
        return;
    if (!hub_.validateSettings())
        return;
    QWidget* target = pageForCode(PageCode::DownloadCertificate);
    hideCurrentPageExcept(target);
    if (target && target->isVisible())
        target->setFocus();
    else
        showPage(PageCode::DownloadCertificate);
}

void CMenuShortCut::onWlanTest() {
    // The aging test page is shown whenever it is registered, after hiding the switched page; the
    // button states are left as they are.
    QWidget* aging = pageForCode(PageCode::AgingTest);
    if (!aging)
        return; // the aging test page comes with a later version
    hideCurrentPageExcept(aging);
    showPage(PageCode::AgingTest);
}

void CMenuShortCut::paintEvent(QPaintEvent* event) {
    CSkinDialog::paintEvent(event);
    // painted_ limits firstPainted to one emission, after the base class has painted.
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

bool CMenuShortCut::event(QEvent* event) {
    // The base class handles the event first, and its result is returned unchanged.
    const bool handled = CSkinDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        raisePopUps();
    return handled;
}

void CMenuShortCut::raisePopUps() {
    // In table order, so the quick configuration lies above the Printer Search and the notice
    // box above everything.
    for (const PageEntry& p : pageTable()) {
        QWidget* popUp = existingWindow(p.role);
        if (!p.isPopUp() || !popUp || !popUp->isVisible())
            continue;
        keepAbove(popUp);
        popUp->raise();
    }
    // After the pop-ups, each visible non-pop-up page is docked again so it follows this window's
    // position.
    for (const PageEntry& p : pageTable())
        if (QWidget* page = existingWindow(p.role); !p.isPopUp() && page && page->isVisible())
            dock(page, p.code);
}

void CMenuShortCut::keepAbove(QWidget* popUp) {
    // A window manager keeps a transient window above the window it belongs to, also when the
    // main window is raised by its title bar or the task bar. Some read the relation only when
    // the pop-up is first mapped, so it is made before the first showing.
    if (!popUp || !windowHandle())
        return;
    // winId() creates the native window, so windowHandle() is non-null when the transient parent
    // is set.
    if (!popUp->windowHandle())
        (void)popUp->winId();
    if (QWindow* handle = popUp->windowHandle();
        handle && handle->transientParent() != windowHandle())
        handle->setTransientParent(windowHandle());
}

void CMenuShortCut::changeEvent(QEvent* event) {
    CSkinDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // remembered_ is a QPointer, so a page deleted while minimised turns it null and nothing is
    // shown on restore.
    if (isMinimized()) {
        if (QWidget* page = currentPage()) {
            remembered_ = page;
            page->hide();
        }
    } else if (remembered_) {
        QWidget* page = remembered_;
        remembered_ = nullptr;
        // The page is found again by its code, so showPage docks it and gives it the focus as
        // usual.
        showPage(codeOf(page));
    }
}

} // namespace corvane
