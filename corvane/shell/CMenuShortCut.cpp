#include "corvane/shell/CMenuShortCut.h"

#include "corvane/pages/HubServices.h"
#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CSkinButton.h"

#include <QGroupBox>
#include <QWindowStateChangeEvent>

namespace corvane {

namespace {

struct MenuButton {
    int id;
    const char* text;
    int y;
    int iconSlot;
    bool shown;
    int code; // the page it leads to
};

// Place, icon and visibility of every menu button.
constexpr MenuButton kButtons[] = {
    {MenuId::Connect, "Connect", 45, 6, true, PageCode::Connect},
    {MenuId::System, "System", 90, 10, true, PageCode::System},
    {MenuId::Protocol, "Protocol", 135, 6, true, PageCode::Protocol},
    {MenuId::BssInfo, "BSS Info", 180, 12, true, PageCode::BssInformation},
    {MenuId::Network, "Network", 225, 2, true, PageCode::Network},
    {MenuId::Authentication, "Authentication", 270, 13, true, PageCode::Authentication},
    {MenuId::Certificate, "Certificate", 315, 11, true, PageCode::UploadCertificate},
    {MenuId::Firmware, "Firmware", 360, 9, true, PageCode::Firmware},
    {MenuId::Download, "Download", 405, 6, false, PageCode::DownloadCertificate},
    {MenuId::Information, "Information", 405, 2, true, PageCode::Information},
    {MenuId::WlanTest, "WLAN Test", 435, 9, false, PageCode::AgingTest},
};

// The nine buttons that mark the current page.
constexpr int kVisibleMenu[] = {MenuId::Connect,     MenuId::System,   MenuId::Protocol,
                                MenuId::BssInfo,     MenuId::Network,  MenuId::Authentication,
                                MenuId::Certificate, MenuId::Firmware, MenuId::Information};

struct PageRole {
    int code;
    SkinWindow role;
};

constexpr PageRole kPages[] = {
    {PageCode::Connect, SkinWindow::ConnectPage},
    {PageCode::System, SkinWindow::SystemPage},
    {PageCode::Protocol, SkinWindow::ProtocolPage},
    {PageCode::Network, SkinWindow::NetworkPage},
    {PageCode::Authentication, SkinWindow::AuthenticationPage},
    {PageCode::Firmware, SkinWindow::FirmwarePage},
    {PageCode::ResultList, SkinWindow::ResultList},
    {PageCode::PrinterSearch, SkinWindow::PrinterSearch},
    {PageCode::QuickConfiguration, SkinWindow::QuickConfiguration},
    {PageCode::BssInformation, SkinWindow::BssInformationPage},
    {PageCode::UploadCertificate, SkinWindow::UploadCertificatePage},
    {PageCode::DownloadCertificate, SkinWindow::DownloadCertificatePage},
    {PageCode::Information, SkinWindow::InformationPage},
    {PageCode::AgingTest, SkinWindow::AgingTestPage},
};

// What a page switch hides: every page and the two search pop-ups; the Result list and the
// notice box stay.
constexpr SkinWindow kSwitchedAway[] = {
    SkinWindow::ConnectPage,
    SkinWindow::SystemPage,
    SkinWindow::ProtocolPage,
    SkinWindow::AuthenticationPage,
    SkinWindow::NetworkPage,
    SkinWindow::FirmwarePage,
    SkinWindow::BssInformationPage,
    SkinWindow::UploadCertificatePage,
    SkinWindow::DownloadCertificatePage,
    SkinWindow::InformationPage,
    SkinWindow::AgingTestPage,
    SkinWindow::PrinterSearch,
    SkinWindow::QuickConfiguration,
};

int codeOf(const QWidget* page) {
    for (const PageRole& p : kPages)
        if (page && CSkinDialog::registeredWindow(p.role) == page)
            return p.code;
    return 0;
}

} // namespace

CMenuShortCut::CMenuShortCut(CCorvaneDlg& hub)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), hub_(hub) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(QIcon(CGlobal::instance().SkinIcon(0, CGlobal::Icon32)));
    const QSize client = dialogUnitsToPixels(492, 305);
    setClientSize(client.width(), client.height());
    createButtons();
    wireMessageTable();

    // Every page goes into the page area now, hidden; the Result list and the Download
    // Certificate page are placed when first shown.
    for (const PageRole& p : kPages) {
        if (p.code == PageCode::ResultList || p.code == PageCode::DownloadCertificate)
            continue;
        if (QWidget* page = CSkinDialog::registeredWindow(p.role)) {
            const bool shown = page->isVisible();
            dock(page, p.code);
            page->setVisible(shown);
        }
    }
    if (!skinned_) {
        skinButtons();
        skinned_ = true;
    }
    layoutButtons();
    startWindowTimer(kDockTimer, kDockDelayMs);
}

void CMenuShortCut::createButtons() {
    addControl<QGroupBox>(-1, QStringLiteral("Menu"), {10, 20, 140, 460});
    for (const MenuButton& b : kButtons) {
        auto* button = addControl<CSkinButton>(b.id, QString::fromLatin1(b.text), {});
        button->setVisible(b.shown);
    }
    // Kept from the original window; it leads nowhere.
    addControl<QPushButton>(MenuId::DownloadPac, QStringLiteral("Download PAC"),
                            {kButtonX, 470, 110, 30})
        ->hide();
}

MessageTable CMenuShortCut::messageTable() const {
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
    for (const MenuButton& b : kButtons) {
        if (auto* button = control<CSkinButton>(b.id)) {
            button->setFaceBitmaps(skin.SkinBitmap(CGlobal::BtnBase), skin.SkinColour(0));
            button->setFaceIcon(skin.SkinIcon(b.iconSlot, CGlobal::Icon16), {}, 5, 0);
        }
    }
}

void CMenuShortCut::layoutButtons() {
    QSize size = CGlobal::instance().SkinBitmapSize(CGlobal::BtnBase);
    if (size.isEmpty())
        size = QSize(120, 36); // no skin picture: a usable button all the same
    for (const MenuButton& b : kButtons)
        if (QWidget* button = control(b.id))
            button->setGeometry(kButtonX, b.y, size.width(), size.height());
}

void CMenuShortCut::onDockTimer() {
    stopWindowTimer(kDockTimer);
    if (QWidget* page = CSkinDialog::registeredWindow(SkinWindow::ConnectPage)) {
        dock(page, PageCode::Connect);
        page->raise();
        page->show();
        page->setFocus();
        page->update();
    }
}

QPoint CMenuShortCut::pageAreaOrigin() const {
    // The offset is from the window's corner; pages live in the client area.
    return kPageOffset - client()->geometry().topLeft();
}

QWidget* CMenuShortCut::pageForCode(int code) {
    for (const PageRole& p : kPages)
        if (p.code == code)
            return CSkinDialog::registeredWindow(p.role);
    return nullptr;
}

void CMenuShortCut::dock(QWidget* page, int code) {
    if (!page)
        return;
    if (page->isWindow() && page->parentWidget() == nullptr) {
        // Pop-ups stay top-level windows: centred ones for the searches, others at the page
        // area's place on the screen.
        const QRect frame = frameGeometry();
        if (code == PageCode::PrinterSearch || code == PageCode::QuickConfiguration) {
            const int x = frame.left() + (frame.width() - page->frameGeometry().width()) / 2;
            page->move(x, frame.top() + kPopupTop);
        } else {
            page->move(frame.topLeft() + kPageOffset);
        }
        return;
    }
    if (page->parentWidget() != client())
        page->setParent(client());
    page->move(pageAreaOrigin());
}

void CMenuShortCut::showPage(int code) {
    QWidget* page = pageForCode(code);
    if (!page)
        return;
    dock(page, code);
    page->show();
    page->raise();
    page->update();
    page->setFocus();
}

QWidget* CMenuShortCut::currentPage() const {
    for (SkinWindow role : kSwitchedAway)
        if (QWidget* page = CSkinDialog::registeredWindow(role); page && page->isVisible())
            return page;
    return nullptr;
}

void CMenuShortCut::hideCurrentPageExcept(const QWidget* target) {
    for (SkinWindow role : kSwitchedAway)
        if (QWidget* page = CSkinDialog::registeredWindow(role); page && page != target)
            page->hide();
}

void CMenuShortCut::setMenuEnabled(bool enabled) {
    for (int id : MenuId::kSwitching)
        enableControl(id, enabled);
}

void CMenuShortCut::markMenuPage(int code) {
    for (const MenuButton& b : kButtons)
        for (int id : kVisibleMenu)
            if (b.id == id)
                enableControl(id, b.code != code);
}

void CMenuShortCut::menuSwitch(int buttonId, int code) {
    for (int id : kVisibleMenu)
        enableControl(id, id != buttonId);
    if (!hub_.connected()) {
        hub_.showNotice(QStringLiteral("Is Not Connected"));
        hub_.setMenuEnabled(true);
        return;
    }
    if (!hub_.validateSettings())
        return;
    QWidget* target = pageForCode(code);
    const bool alreadyShown = target && target->isVisible();
    if (code == PageCode::Information && alreadyShown)
        return;
    hideCurrentPageExcept(target);
    if (!target)
        return; // that page comes with a later version
    if (alreadyShown) {
        target->setFocus();
        return;
    }
    showPage(code);
    // The System and Protocol pages take the focus on their "Next" button.
    const int nextId = code == PageCode::System ? 1050 : code == PageCode::Protocol ? 1119 : 0;
    if (nextId != 0)
        if (QWidget* next = findControl(target, nextId))
            next->setFocus();
}

void CMenuShortCut::onDownload() {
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
    QWidget* aging = pageForCode(PageCode::AgingTest);
    if (!aging)
        return; // the aging test page comes with a later version
    hideCurrentPageExcept(aging);
    showPage(PageCode::AgingTest);
}

void CMenuShortCut::changeEvent(QEvent* event) {
    CSkinDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        if (QWidget* page = currentPage()) {
            remembered_ = page;
            page->hide();
        }
    } else if (remembered_) {
        QWidget* page = remembered_;
        remembered_ = nullptr;
        showPage(codeOf(page));
    }
}

} // namespace corvane
