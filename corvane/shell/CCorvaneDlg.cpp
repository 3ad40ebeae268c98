/*
 * Implements the hub: the constructor restores the stored connection values, installs a factory
 * that makes each page the first time it is asked for, tracks the focus and arms a 30 ms timer
 * after which the hub hides and opens the main window. Module exchanges run as a DialogJob on a
 * worker with a link of their own, and their end comes back as the kExchangeDone message, which
 * releases the held windows and hands the result to the task's callback on the UI thread. Notices
 * go through one notice box and wait behind an open question. The connection values are written
 * once, from saveSettings or the destructor.
 */
#include "corvane/shell/CCorvaneDlg.h"

#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CConnect.h"
#include "corvane/pages/CInformation.h"
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CRollOut.h"
#include "corvane/pages/CSystem.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/SettingsRules.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/shell/PageTable.h"
#include "corvane/shell/SecretStore.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/texts/Texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSerialPortInfo>

namespace corvane {

namespace {
// The settings section that every connection value here is read from and written to.
QString section() {
    return QString::fromLatin1(kConnectSection);
}
QString name(const char* value) {
    return QString::fromLatin1(value);
}
} // namespace

// createPages only installs the factory, so no page exists yet when restoreSettings fills
// restored_; the Connect page picks those values up in createWindow whenever it is made.
CCorvaneDlg::CCorvaneDlg(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::Caption) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(QIcon(CGlobal::instance().SkinIcon(0, CGlobal::Icon32)));
    setClientSize(240, 100);
    // The destructor removes this policy only if it is still the one installed here.
    CSkinDialog::setPolicy(&policy_);
    createPages();
    restoreSettings();
    wireMessageTable();
    // lastFocus_ never points into the notice box, so showNotice can send the focus back to the
    // control the user was in when the notice came.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The focus pushed on by disabling its control is no choice of the user's.
        if (old && !old->isEnabled())
            return;
        if (now && (!notice_ || now->window() != notice_))
            lastFocus_ = now;
    });
    // Handled by onStartTimer, which stops the timer again, so it fires once.
    startWindowTimer(kStartTimer, kStartDelayMs);
}

CCorvaneDlg::~CCorvaneDlg() {
    // The port listing is cancelled and the exchange aborted and joined before anything they
    // report to goes; saveSettings then still finds the Connect page, which it needs to write
    // anything.
    ports_.cancel();
    stopExchange();
    saveSettings();
    // Nothing is created from here on.
    setWindowFactory({});
    if (CSkinDialog::policy() == &policy_)
        CSkinDialog::setPolicy(nullptr);
    // Top-level windows are not the hub's children; the pages docked in the main window go
    // with it.
    delete main_;
    // The QPointers are null for windows already destroyed, and deleting a null pointer does
    // nothing.
    for (const QPointer<QWidget>& w : popUps_)
        delete w.data();
}

// Maps the start timer and the jobs' private messages to their handlers; the table is built once
// and shared by every hub.
MessageTable CCorvaneDlg::messageTable() const {
    static const MessageEntry table[] = {
        onTimer(kStartTimer, &CCorvaneDlg::onStartTimer),
        onMessage(kExchangeDone, &CCorvaneDlg::onExchangeDone),
        onMessage(kExchangeProgress, &CCorvaneDlg::onExchangeProgress),
        onMessage(kPortsFound, &CCorvaneDlg::onPortsFound),
    };
    return table;
}

void CCorvaneDlg::createPages() {
    setWindowsHeldByNotice(windowsHeldByNotice());
    setWindowFactory([this](WindowRole role) { return createWindow(role); });
}

// Returns null when the role has no page table entry or the entry has no factory. Pop-ups are made
// without a parent and kept in popUps_ for the destructor; every other page gets the hub as
// parent.
QWidget* CCorvaneDlg::createWindow(WindowRole role) {
    const PageEntry* entry = pageByRole(role);
    if (!entry || !entry->create)
        return nullptr;
    CSkinDialog* window = entry->create(services(), entry->isPopUp() ? nullptr : this);
    window->hide();
    // What the window's controls left to be done once the event loop runs (the item views lay
    // themselves out so) is done now: a window made at the start had it done long before
    // anything looked at it.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    for (QObject* child : window->findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(child, QEvent::MetaCall);
    registerWindow(role, window);
    if (entry->isPopUp())
        popUps_.emplace_back(window);
    // main_ is null for a window made before the main window exists; such a window is not placed
    // here.
    if (main_)
        main_->placeAtStart(*entry, window);
    // The notice box is remembered in notice_ and its end-program request and dismissal are routed
    // to the hub.
    if (auto* notice = qobject_cast<CMsgBox*>(window)) {
        notice_ = notice;
        connect(notice, &CMsgBox::programEndRequested, this, &CCorvaneDlg::endProgram);
        connect(notice, &CMsgBox::dismissed, this, &CCorvaneDlg::onNoticeDismissed);
    }
    // A Connect page made at any time starts with the values read at start-up, not the ones
    // changed since.
    if (auto* connect = qobject_cast<CConnect*>(window)) {
        connect->setAddress(restored_.address);
        connect->setTcpPortField(restored_.tcpPort);
        if (restored_.login)
            connect->setLogin(restored_.login->first, restored_.login->second);
        connect->setSaveFlag(restored_.saveFlag);
    }
    return window;
}

CMsgBox* CCorvaneDlg::noticeBox() const {
    (void)registeredWindow(WindowRole::NoticeBox);
    return notice_;
}

void CCorvaneDlg::restoreSettings() {
    // Kept here until the Connect page is created: the page is made when first needed.
    connectionMode_ = CConnect::storedConnectionMode(*this);
    // A missing Ip value gives address 0.
    const auto ip = readSetting(section(), name(SettingNames::Ip));
    moduleAddress_ = ip ? addressFromSettingText(*ip) : 0;
    restored_.address = moduleAddress_;

    const auto port = readSetting(section(), name(SettingNames::TcpPort));
    // A missing, negative or non-numeric port gives 0: toInt returns 0 for non-numeric text, and
    // "-5" becomes max(0, -5) = 0.
    tcpPort_ = port ? std::max(0, port->toInt()) : 0;
    restored_.tcpPort = tcpPort_;

    const auto userId = readSetting(section(), name(SettingNames::UserId));
    const auto stored =
        settings_.readSetting(section(), name(SettingNames::UserPassword), kProtectedValueChars);
    const QString password = stored ? unprotectSecret(*stored) : QString();
    // Only a login that is not the service login is handed to the Connect page; a missing user ID
    // counts as empty text.
    if (CConnect::isServiceLogin(*this, userId.value_or(QString()), password)) {
        // Kept by an earlier version: "Connect" would open the Aging Test on every start.
        (void)writeSetting(section(), name(SettingNames::UserId), QString());
        (void)writeSetting(section(), name(SettingNames::UserPassword), QString());
    } else {
        restored_.login = std::pair(userId.value_or(QString()), password);
    }

    const auto save = readSetting(section(), name(SettingNames::SaveIdPassword));
    // Only a numeric non-zero value turns saving on: "1" gives true, "0", non-numeric text or no
    // value gives false.
    restored_.saveFlag = save && save->toInt() != 0;

    const auto broadcast = readSetting(section(), name(SettingNames::BroadcastAddress));
    // A value of only spaces counts as missing; a stored value is kept trimmed.
    broadcastAddress_ = broadcast && !broadcast->trimmed().isEmpty()
                            ? broadcast->trimmed()
                            : QString::fromLatin1(kDefaultBroadcastAddress);
}

// Writes nothing when the Connect page was never made. settingsSaved_ is set before the writes, so
// a second call, such as the destructor's after an explicit save, returns at once.
void CCorvaneDlg::saveSettings() {
    const CConnect* page = connectPage();
    if (settingsSaved_ || !page)
        return;
    settingsSaved_ = true;
    // A value that cannot be written is lost for this run only; there is nobody left to tell.
    auto write = [this](const char* value, const QString& text) {
        (void)writeSetting(section(), name(value), text);
    };
    write(SettingNames::Ip, addressToSettingText(moduleAddress_));
    write(SettingNames::TcpPort, QString::number(tcpPort_));
    write(SettingNames::ConnectMode, QString::number(connectionMode_));
    write(SettingNames::BroadcastAddress, broadcastAddress_);
    if (page->saveFlag()) {
        // The service code is never kept; a login kept earlier stays as it was.
        if (!page->isServiceLogin(page->userId(), page->userPassword())) {
            write(SettingNames::UserId, page->userId());
            write(SettingNames::UserPassword, protectSecret(page->userPassword()));
        }
        write(SettingNames::SaveIdPassword, QStringLiteral("1"));
    } else {
        write(SettingNames::UserId, QString());
        write(SettingNames::UserPassword, QString());
        write(SettingNames::SaveIdPassword, QStringLiteral("0"));
    }
    // Flushes every write above to storage in one go.
    settings_.sync();
}

void CCorvaneDlg::onStartTimer() {
    stopWindowTimer(kStartTimer);
    // The hub itself was only a start window; from here on the main window is the visible one.
    hide();
    if (!main_) {
        main_ = new CMenuShortCut(*this);
        registerWindow(WindowRole::MainWindow, main_);
        // Queued, so onMainWindowPainted runs after the first paint has returned rather than
        // inside it.
        connect(main_, &CMenuShortCut::firstPainted, this, &CCorvaneDlg::onMainWindowPainted,
                Qt::QueuedConnection);
    }
    main_->show();
    if (QWidget* aging = existingWindow(WindowRole::AgingTestPage))
        aging->hide();
}

void CCorvaneDlg::onMainWindowPainted() {
    // Every message goes through the notice box: it is made once the window is up rather than
    // with the first message.
    (void)noticeBox();
    // Listing the serial ports walks the system's devices: it runs beside the first paint.
    startPortEnumeration();
}

void CCorvaneDlg::startPortEnumeration() {
    // Runs at most once: not when a table is already known and not while a listing is running.
    if (portsKnown_ || ports_.isRunning())
        return;
    (void)ports_.start([](dlg::JobControl&) { return systemSerialPorts(); });
}

void CCorvaneDlg::onPortsFound(qintptr, qintptr) {
    const std::optional<QStringList> ports = ports_.takeResult();
    // A table given by setSerialPortTable while the listing ran wins; the listing's result is then
    // dropped.
    if (ports && !portsKnown_)
        setSerialPortTable(*ports);
}

void CCorvaneDlg::endProgram() {
    // Ending the program must not wait for the module: the exchange stops now.
    stopExchange();
    // A notice waiting behind the question is discarded, so it is never shown once the program
    // ends.
    pendingNotice_.reset();
    if (programEnding)
        programEnding();
    QCoreApplication::quit();
}

QStringList CCorvaneDlg::systemSerialPorts() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // Stops at kSerialTableSize: with 25 ports on the system only the first 20 are kept.
        if (names.size() >= kSerialTableSize)
            break;
        names << info.portName();
    }
    return names;
}

void CCorvaneDlg::setSerialPortTable(const QStringList& ports) {
    portsKnown_ = true;
    // A table handed in from outside is cut to 20 names as well.
    serialPorts_ = ports.mid(0, kSerialTableSize);
    // A Connect page created later fills its list from the table.
    if (auto* connect = qobject_cast<CConnect*>(existingWindow(WindowRole::ConnectPage)))
        connect->fillSerialPorts();
}

void CCorvaneDlg::showNotice(const QString& text, QWidget* returnFocus) {
    // Without a notice box the text is dropped.
    if (!noticeBox())
        return;
    // A question stays a question: what comes meanwhile is shown once it is answered (the
    // latest, as a box that is up takes the latest text), or never when the program ends.
    if (notice_->isVisible() && notice_->isQuestionForm()) {
        pendingNotice_ = PendingNotice{text, returnFocus};
        return;
    }
    // Without a field of its own the notice gives the focus back to the control that was used;
    // a second notice while one is up keeps the first one's.
    if (returnFocus)
        noticeReturnFocus_ = returnFocus;
    else if (!notice_->isVisible())
        noticeReturnFocus_ = lastFocus_;
    // The box is placed relative to the main window once it exists, otherwise relative to the hub.
    const QWidget* anchor = main_ ? static_cast<const QWidget*>(main_.data()) : this;
    notice_->showNotice(text, anchor->frameGeometry().topLeft() + CMsgBox::kOffset);
}

void CCorvaneDlg::onNoticeDismissed() {
    // A waiting notice is shown now and takes its own return focus; the focus of the first one is
    // not restored in that case.
    if (std::optional<PendingNotice> pending = std::exchange(pendingNotice_, std::nullopt)) {
        showNotice(pending->text, pending->returnFocus);
        return;
    }
    // The field the notice was about takes the focus, not whatever comes first in its window.
    QPointer<QWidget> field = std::exchange(noticeReturnFocus_, nullptr);
    // A field that was deleted, hidden or disabled meanwhile gets nothing; the focus stays where
    // the dismissal left it.
    if (!field || !field->isVisible() || !field->isEnabled())
        return;
    field->window()->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
}

void CCorvaneDlg::setNoticeQuestionForm(bool question) {
    if (CMsgBox* notice = noticeBox())
        notice->setQuestionForm(question);
}

void CCorvaneDlg::showNoticeAt(const QString& text, const QPoint& topLeft) {
    if (CMsgBox* notice = noticeBox())
        notice->showNotice(text, topLeft);
}

bool CCorvaneDlg::validateSettings() {
    CAuth_Security* authentication_ = authenticationPage();
    CSystem* system_ = systemPage();
    CProtocol* protocol_ = protocolPage();
    CNetwork* network_ = networkPage();
    // Until all four settings pages exist there is nothing to check and the settings pass.
    if (!authentication_ || !system_ || !protocol_ || !network_)
        return true;
    VisiblePages visible;
    visible.authentication = authentication_->isVisible();
    visible.system = system_->isVisible();
    visible.protocol = protocol_->isVisible();
    visible.network = network_->isVisible();
    // Every page writes its fields into one record; the visibility flags tell
    // firstSettingsFaultCode which pages count, and only the first fault found is shown.
    SettingsFields fields;
    authentication_->saveFields(fields);
    system_->saveFields(fields);
    protocol_->saveFields(fields);
    network_->saveFields(fields);
    const auto fault = firstSettingsFaultCode(fields, visible);
    if (!fault)
        return true;
    showNotice(text(settingsFaultText(*fault)));
    return false;
}

void CCorvaneDlg::setMenuEnabled(bool enabled) {
    if (main_)
        main_->setMenuEnabled(enabled);
}

std::optional<QString> CCorvaneDlg::readSetting(const QString& sectionName,
                                                const QString& valueName) {
    return settings_.readSetting(sectionName, valueName);
}

bool CCorvaneDlg::writeSetting(const QString& sectionName, const QString& valueName,
                               const QString& text) {
    return settings_.writeSetting(sectionName, valueName, text);
}

void CCorvaneDlg::setConnectionMode(int mode) {
    connectionMode_ = mode;
}

bool CCorvaneDlg::startExchange(ExchangeTask task) {
    // Refused while an exchange runs or is waiting for its end to be handled, and when the task
    // has no work.
    if (exchangeRunning() || !task.work)
        return false;
    // Each exchange has a link of its own, made and configured on its worker: the UI thread
    // shares nothing with it but the abort.
    const bool started = exchange_.start(
        [timings = linkTimings_, work = std::move(task.work)](dlg::JobControl& control) {
            ModuleLink link;
            link.setTimings(timings);
            // While work runs, cancelling the job aborts the link, which makes a blocked connect,
            // send or receive return at once.
            auto wake = control.onCancel([&link] { link.abort(); });
            return work(control, link);
        });
    // When the job does not start, the UI is left as it was and the task's callbacks are dropped.
    if (!started)
        return false;
    exchangeDone_ = std::move(task.done);
    exchangeProgress_ = std::move(task.progress);
    exchangePage_ = task.busyPage;
    if (task.busyPage)
        task.busyPage->setEnabled(false);
    // exchangePending_ keeps exchangeRunning true from here until onExchangeDone or stopExchange,
    // even after the worker has returned.
    exchangePending_ = true;
    holdForExchange(true, task.livePage);
    // Each busy cursor pushed here is popped exactly once: by stopExchange or by onExchangeDone,
    // whichever clears exchangePending_ first, since the other then returns early.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    return true;
}

void CCorvaneDlg::holdForExchange(bool hold, QWidget* livePage) {
    holdWindows(hold, livePage);
    if (main_)
        main_->holdMenu(hold);
}

void CCorvaneDlg::stopExchange() {
    if (!exchangeRunning())
        return;
    // The link is aborted, so the worker ends at once; its end is shown to nobody.
    exchange_.cancel();
    (void)exchange_.wait();
    (void)exchange_.takeResult();
    exchangeDone_ = nullptr;
    exchangeProgress_ = nullptr;
    exchangePage_ = nullptr;
    exchangePending_ = false;
    holdForExchange(false, nullptr);
    QGuiApplication::restoreOverrideCursor();
}

void CCorvaneDlg::onExchangeProgress(qintptr position, qintptr) {
    // Only the first message argument is used, cut to int.
    if (exchangeProgress_)
        exchangeProgress_(static_cast<int>(position));
}

void CCorvaneDlg::onExchangeDone(qintptr, qintptr) {
    if (!exchangePending_)
        return; // stopped when the program ended
    exchangePending_ = false;
    QGuiApplication::restoreOverrideCursor();
    // Windows are released and exchangeDone_ taken out before the callback runs, so a callback
    // that starts another exchange keeps that exchange's end.
    holdForExchange(false, nullptr);
    if (QWidget* page = std::exchange(exchangePage_, nullptr))
        page->setEnabled(true);
    std::optional<std::any> result = exchange_.takeResult();
    exchangeProgress_ = nullptr;
    if (auto done = std::exchange(exchangeDone_, nullptr))
        done(result ? std::move(*result) : std::any());
}

DiscoverySettings CCorvaneDlg::discoverySettings() const {
    DiscoverySettings settings;
    // Only the broadcast address is filled; the other discovery values keep their defaults.
    settings.broadcastAddress = broadcastAddress_.toStdString();
    return settings;
}

bool CCorvaneDlg::startConnect(const ConnectRequest& request,
                               std::function<void(const ConnectOutcome&)> done) {
    if (exchangeRunning())
        return false;
    // Remembered before the start: startWrite uses the port of the last Connect.
    serialPort_ = request.serialPort;
    LinkTarget target;
    // Wlan goes over TCP and every other mode over the serial port.
    target.mode = request.connectionMode == ConnectionMode::Wlan ? LinkMode::Tcp : LinkMode::Serial;
    target.moduleAddress = moduleAddress_;
    target.serialPort = request.serialPort.toStdString();
    ExchangeTask task;
    task.busyPage = connectPage();
    // The worker gets copies of info_ and config_, so it never touches the hub's record while the
    // UI thread uses it.
    task.work = [request, target, info = info_, config = config_](dlg::JobControl&,
                                                                  ModuleLink& link) {
        return std::any(runExchange(link, request, target, info, config));
    };
    task.done = [this, done = std::move(done)](std::any result) {
        // A work that produced nothing arrives as a default exchange: a failed read.
        const Exchange* e = std::any_cast<Exchange>(&result);
        finishConnect(e ? *e : Exchange{}, done);
    };
    return startExchange(std::move(task));
}

CCorvaneDlg::Exchange CCorvaneDlg::runExchange(ModuleLink& link, const ConnectRequest& request,
                                               const LinkTarget& target, ModuleInfo info,
                                               ModuleConfig config) {
    // Starts from the copies; readConfiguration fills e.info and e.config through the link.
    Exchange e{{}, std::move(info), std::move(config)};
    const std::string user = request.userId.toStdString();
    const std::string password = request.userPassword.toStdString();
    const LinkOpenReport opening = linkOpenReport(runOnModuleLink(link, target, [&](ModuleLink& l) {
        e.outcome.result = readConfiguration(l, user, password, e.info, e.config);
    }));
    // The open report is copied into the outcome whatever the read gave.
    e.outcome.portOpened = opening.portOpened;
    e.outcome.openFailure = opening.openFailure;
    e.outcome.linkNotices = opening.linkNotices;
    return e;
}

void CCorvaneDlg::finishConnect(const Exchange& e,
                                const std::function<void(const ConnectOutcome&)>& done) {
    // info_ takes the facts even of a failed read; the record, readInfo_ and the pages change only
    // when the port opened and the read succeeded.
    info_ = e.info;
    if (e.outcome.portOpened && e.outcome.result == ReadResult::Succeeded) {
        config_ = e.config;
        readInfo_ = e.info;
        loadPages(config_);
        if (CInformation* information = informationPage())
            information->refreshInformationPage(info_);
    }
    if (done)
        done(e.outcome);
}

std::vector<CConfigPage*> CCorvaneDlg::configPages() const {
    std::vector<CConfigPage*> pages;
    // Only the settings pages made so far, in this order; the parts of the record belonging to
    // pages not yet made are left alone.
    for (CConfigPage* page :
         {static_cast<CConfigPage*>(systemPage()), static_cast<CConfigPage*>(protocolPage()),
          static_cast<CConfigPage*>(networkPage()),
          static_cast<CConfigPage*>(authenticationPage())})
        if (page)
            pages.push_back(page);
    return pages;
}

ModuleConfig CCorvaneDlg::buildRecord() const {
    // Starts from the last read record, and each made page writes its fields over it.
    ModuleConfig record = config_;
    for (const CConfigPage* page : configPages())
        page->applyTo(record);
    return record;
}

void CCorvaneDlg::loadPages(const ModuleConfig& record) {
    for (CConfigPage* page : configPages())
        page->loadRecord(record);
}

std::optional<ReadRecord> CCorvaneDlg::lastRead() const {
    // Nothing until a read has succeeded.
    if (!readInfo_)
        return std::nullopt;
    return ReadRecord{*readInfo_, config_};
}

CollectedSettings CCorvaneDlg::collectSettings() {
    // summary_ is handed along with the record; the configuration text is kept for configText().
    CollectedSettings collected = corvane::collectSettings(buildRecord(), summary_);
    configText_ = collected.configText;
    if (CResult* result = resultList())
        result->setValues(summary_);
    return collected;
}

bool CCorvaneDlg::startWrite(QWidget* busyPage, const ModuleConfigBytes& payload,
                             std::function<void(const WriteOutcome&)> done) {
    if (exchangeRunning())
        return false;
    LinkTarget target;
    // Serial mode writes over the serial port; every other mode writes over TCP to moduleAddress_.
    target.mode = connectionMode_ == ConnectionMode::Serial ? LinkMode::Serial : LinkMode::Tcp;
    target.moduleAddress = moduleAddress_;
    target.serialPort = serialPort_.toStdString();
    ExchangeTask task;
    task.busyPage = busyPage;
    task.work = [target, payload](dlg::JobControl&, ModuleLink& link) {
        WriteOutcome outcome;
        const LinkOpenReport opening =
            linkOpenReport(runOnModuleLink(link, target, [&](ModuleLink& l) {
                outcome.written = writeConfiguration(l, payload);
            }));
        outcome.portOpened = opening.portOpened;
        outcome.openFailure = opening.openFailure;
        outcome.linkNotices = opening.linkNotices;
        return std::any(outcome);
    };
    task.done = [done = std::move(done)](std::any result) {
        const WriteOutcome* outcome = std::any_cast<WriteOutcome>(&result);
        if (done)
            done(outcome ? *outcome : WriteOutcome{});
    };
    return startExchange(std::move(task));
}

void CCorvaneDlg::refreshAuthenticationPage() {
    if (CAuth_Security* page = authenticationPage())
        page->refreshAuthenticationPage();
}

void CCorvaneDlg::resetFirmwareProgress() {
    firmware_.busy = false;
    firmware_.percentage = 0;
}

void CCorvaneDlg::showPage(int code) {
    // Like the other forwarders below, this does nothing before the main window exists.
    if (main_)
        main_->showPage(code);
}

void CCorvaneDlg::showMainWindow() {
    if (main_)
        main_->show();
}

void CCorvaneDlg::setMainWindowEnabled(bool enabled) {
    if (main_)
        main_->setEnabled(enabled);
}

void CCorvaneDlg::markMenuPage(int code) {
    if (main_)
        main_->markMenuPage(code);
}

void CCorvaneDlg::setMenuEnabledExcept(int code) {
    if (main_)
        main_->setMenuEnabledExcept(code);
}

void CCorvaneDlg::goToPage(int code) {
    if (main_)
        main_->goToPage(code);
}

void CCorvaneDlg::runWlanTest() {
    if (main_)
        main_->onWlanTest();
}

// Each page takes the address only if it has been made.
void CCorvaneDlg::useSearchedPrinter(std::uint32_t address) {
    if (CNetwork* network = networkPage())
        network->workingIpAddress = address;
    if (CConnect* connect = connectPage())
        connect->useWlanAddress(address);
}

void CCorvaneDlg::useBss(const std::string& ssid, BssCellMode mode) {
    if (CNetwork* network = networkPage())
        network->applyBss(ssid, mode);
}

void CCorvaneDlg::openQuickConfiguration(const QStringList& printerRow) {
    // Asking for the role makes the page the first time.
    auto* quick = page<CPrintConf>(WindowRole::QuickConfiguration);
    if (!quick)
        return;
    quick->loadPrinterRow(printerRow);
    // A visible page only takes the focus; a hidden one is raised and shown through the main
    // window.
    if (quick->isVisible()) {
        quick->setFocus();
    } else {
        quick->raise();
        showPage(PageCode::QuickConfiguration);
    }
}

void CCorvaneDlg::openRollOut(const std::vector<TickedPrinter>& printers) {
    auto* rollOut = page<CRollOut>(WindowRole::RollOut);
    if (!rollOut)
        return;
    // A running roll-out keeps its printers; it is only brought forward.
    rollOut->setPrinters(printers);
    // A visible roll-out is brought forward; a hidden one is shown centred, and only once the main
    // window exists.
    if (rollOut->isVisible()) {
        rollOut->raise();
        rollOut->activateWindow();
    } else if (main_) {
        main_->showPopUpCentred(rollOut);
    }
    // Either way the focus goes to the roll-out's first field.
    if (const PageEntry* entry = pageByRole(WindowRole::RollOut))
        firstFocusOf(*entry, rollOut)->setFocus();
}

void CCorvaneDlg::openPrinterSearch() {
    QWidget* printerSearch_ = registeredWindow(WindowRole::PrinterSearch);
    if (!printerSearch_)
        return;
    // An open search keeps its results and only takes the focus.
    if (printerSearch_->isVisible()) {
        printerSearch_->setFocus();
        return;
    }
    // Each opening starts from an empty list.
    if (auto* search = qobject_cast<CPrint*>(printerSearch_))
        search->clearResults();
    printerSearch_->raise();
    showPage(PageCode::PrinterSearch);
}

} // namespace corvane
