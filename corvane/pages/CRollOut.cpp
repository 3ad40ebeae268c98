/*
 * Runs a roll-out over a set of printers. The dialog gathers a profile of fields, an optional
 * firmware image, a backup folder, a report path, a login and a parallel count. Start checks them
 * all, writes the profile and hosts files beside the report and starts a FleetRun as one exchange
 * on the session. While the run lasts, a window timer polls the run's JSON report into the printer
 * table's step and result columns and the status line. onFinished stops the timer, drops run_ and
 * unlocks the inputs, hiding the dialog if closing was confirmed.
 */
#include "corvane/pages/CRollOut.h"

#include "corvane/fleet/Fleet.h"
#include "corvane/fleet/RollOut.h"
#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/pages/ReportList.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"
#include "dialog/io/UserFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <cstring>

namespace corvane {

namespace {

constexpr int kStatic = -1;
// These item data roles hold each field's name and its unmasked value, so a secret shown as
// bullets is still sent as read.
constexpr int kFieldRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

// Trims and cleans a path for the command-line code; for example, " a/./b/ " becomes "a/b".
std::string local(const QString& path) {
    return QDir::cleanPath(path.trimmed()).toStdString();
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Runs a modal file dialog centred on parent and returns the first chosen path, or an empty string
// when the dialog is cancelled or nothing is chosen. Save dialogs add a json suffix when none is
// typed.
QString askFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
                QFileDialog::FileMode fileMode, const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QStringLiteral("json"));
    centreWindow(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Maps the report's step names to display text; an unknown or empty step is shown as it stands.
QString stepText(const QString& step) {
    static const std::pair<const char*, Text> kSteps[] = {
        {"read", Text::RollOutStepRead},         {"backup", Text::RollOutStepBackup},
        {"write", Text::RollOutStepWrite},       {"verify", Text::RollOutStepVerify},
        {"firmware", Text::RollOutStepFirmware},
    };
    for (const auto& [name, id] : kSteps)
        if (step == QLatin1String(name))
            return text(id);
    return step;
}

// Any status other than done, running, failed or stopped, including a missing one, reads as
// waiting; done with skipped set reads as done earlier.
QString statusText(const QJsonObject& entry) {
    const QString status = entry.value("status").toString();
    if (status == "done")
        return text(entry.value("skipped").toBool() ? Text::RollOutDoneEarlier : Text::RollOutDone);
    if (status == "running")
        return text(Text::RollOutRunningState);
    if (status == "failed")
        return text(Text::RollOutFailed);
    if (status == "stopped")
        return text(Text::RollOutStopped);
    return text(Text::RollOutWaiting);
}

} // namespace

// The four choose callbacks open file dialogs. Each browse handler checks its callback before
// calling it, so an empty one just does nothing. setRunning(false) at the end enables the inputs
// and disables Stop.
CRollOut::CRollOut(const HubServices& services)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), notices_(services.notices),
      session_(services.session) {
    setWindowTitle(text(Text::RollOutCaption));
    setAccessibleName(text(Text::RollOutCaption));
    setClientSize(760, 600);
    chooseProfile = [](QWidget* parent) {
        return askFile(parent, text(Text::RollOutProfile), QFileDialog::AcceptOpen,
                       QFileDialog::ExistingFile, text(Text::RollOutProfileFilter));
    };
    chooseFirmware = [](QWidget* parent) {
        return askFile(parent, text(Text::RollOutFirmware), QFileDialog::AcceptOpen,
                       QFileDialog::ExistingFile, text(Text::FirmwareFilter));
    };
    chooseBackupFolder = [](QWidget* parent) {
        return askFile(parent, text(Text::RollOutBackup), QFileDialog::AcceptOpen,
                       QFileDialog::Directory, {});
    };
    chooseReport = [](QWidget* parent) {
        return askFile(parent, text(Text::RollOutReport), QFileDialog::AcceptSave,
                       QFileDialog::AnyFile, text(Text::RollOutReportFilter));
    };
    createControls();
    wireMessageTable();
    setRunning(false);
}

CRollOut::~CRollOut() {
    // The program ends meanwhile: the hub's exchange stops the run; this only makes sure.
    if (run_)
        run_->stop();
}

void CRollOut::createControls() {
    addControl<QGroupBox>(kStatic, text(Text::RollOutPrinters), {10, 8, 740, 190});
    auto* table =
        addControl<QTreeWidget>(IdPrinters, {}, {16, 30, 728, 160}, text(Text::RollOutPrinters));
    // Column widths in pixels for address, MAC, step and result; refreshTable writes the last
    // three through ColMac, ColStep and ColResult.
    const ReportColumn columns[] = {
        {text(Text::RollOutAddress), 110},
        {text(Text::RollOutMac), 110},
        {text(Text::RollOutStep), 90},
        {text(Text::RollOutResult), 400},
    };
    setUpReportList(table, columns);

    struct Row {
        Text label;
        int edit;
        int browse; // 0: none
        int y;
    };
    // Each row puts a label, a path edit and a Browse button at one y; the gaps leave room for the
    // field list at y 236 and the login at y 384.
    const Row rows[] = {
        {Text::RollOutProfile, IdProfilePath, IdProfileBrowse, 206},
        {Text::RollOutFirmware, IdFirmwarePath, IdFirmwareBrowse, 354},
        {Text::RollOutBackup, IdBackupPath, IdBackupBrowse, 414},
        {Text::RollOutReport, IdReportPath, IdReportBrowse, 444},
    };
    for (const Row& row : rows) {
        addControl<QLabel>(kStatic, text(row.label), {10, row.y, 156, 24});
        addControl<QLineEdit>(row.edit, {}, {170, row.y, 470, 24}, text(row.label));
        addControl<QPushButton>(row.browse, text(Text::RollOutBrowse), {650, row.y, 100, 24});
    }
    // Each Browse… names what it chooses.
    for (const Row& row : rows)
        control(row.browse)
            ->setAccessibleName(text(Text::RollOutBrowse) + QLatin1Char(' ') + text(row.label));

    addControl<QLabel>(kStatic, text(Text::RollOutFields), {10, 236, 156, 24});
    addControl<QListWidget>(IdFields, {}, {170, 236, 580, 110}, text(Text::RollOutFields));

    addControl<QLabel>(kStatic, text(Text::RollOutUserId), {10, 384, 156, 24});
    addControl<QLineEdit>(IdUserId, {}, {170, 384, 180, 24}, text(Text::RollOutUserId));
    addControl<QLabel>(kStatic, text(Text::RollOutPassword), {370, 384, 100, 24});
    auto* password =
        addControl<QLineEdit>(IdPassword, {}, {480, 384, 160, 24}, text(Text::RollOutPassword));
    password->setEchoMode(QLineEdit::Password);

    addControl<QCheckBox>(IdResume, text(Text::RollOutResume), {170, 474, 280, 24});
    addControl<QLabel>(kStatic, text(Text::RollOutParallel), {480, 474, 100, 24});
    auto* parallel =
        addControl<QSpinBox>(IdParallel, {}, {590, 474, 60, 24}, text(Text::RollOutParallel));
    // The parallel count ranges from 1 to kFleetMaxParallel and starts at kFleetDefaultParallel.
    parallel->setRange(1, corvanecli::kFleetMaxParallel);
    parallel->setValue(corvanecli::kFleetDefaultParallel);

    addControl<QLabel>(kStatic, text(Text::RollOutCommand), {10, 504, 740, 20});
    auto* command =
        addControl<QLineEdit>(IdCommand, {}, {10, 526, 740, 24}, text(Text::RollOutCommand));
    // Shows the equivalent command line once Start has passed every check.
    command->setReadOnly(true);

    addControl<QLabel>(IdStatus, {}, {10, 562, 420, 28}, text(Text::RollOutResult));
    addControl<QPushButton>(IdStart, text(Text::RollOutStart), {440, 560, 100, 30});
    addControl<QPushButton>(IdStop, text(Text::RollOutStop), {545, 560, 100, 30});
    addControl<QPushButton>(IdClose, text(Text::RollOutClose), {650, 560, 100, 30});
}

MessageTable CRollOut::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdProfileBrowse, Notify::Clicked, &CRollOut::onProfileBrowse),
        onControl(IdProfilePath, Notify::Changed, &CRollOut::onProfileEdited),
        onControl(IdFirmwareBrowse, Notify::Clicked, &CRollOut::onFirmwareBrowse),
        onControl(IdBackupBrowse, Notify::Clicked, &CRollOut::onBackupBrowse),
        onControl(IdReportBrowse, Notify::Clicked, &CRollOut::onReportBrowse),
        onControl(IdStart, Notify::Clicked, &CRollOut::onStart),
        onControl(IdStop, Notify::Clicked, &CRollOut::onStop),
        onControl(IdClose, Notify::Clicked, &CRollOut::onClose),
        onTimer(kRefreshTimer, &CRollOut::onRefresh),
    };
    return table;
}

QTreeWidget* CRollOut::printerTable() const {
    return control<QTreeWidget>(IdPrinters);
}

QListWidget* CRollOut::fieldList() const {
    return control<QListWidget>(IdFields);
}

// A run counts as active from a started exchange until onFinished drops run_.
bool CRollOut::running() const {
    return run_ != nullptr;
}

// Ignored during a run, because refreshTable matches report modules to table rows by position.
// Otherwise replaces the printers and rebuilds the table with empty step and result cells, and
// clears the status.
void CRollOut::setPrinters(const std::vector<TickedPrinter>& printers) {
    if (running())
        return;
    printers_ = printers;
    QTreeWidget* table = printerTable();
    table->clear();
    for (const TickedPrinter& printer : printers_)
        addReportRow(table, {printer.ipAddress, printer.macAddress, {}, {}});
    setControlText(IdStatus, {});
}

// Every input and Start follow !busy, and Stop follows busy. Close stays enabled in both states so
// requestClose can ask about stopping.
void CRollOut::setRunning(bool busy) {
    for (int id : {IdProfilePath, IdProfileBrowse, IdFields, IdFirmwarePath, IdFirmwareBrowse,
                   IdUserId, IdPassword, IdBackupPath, IdBackupBrowse, IdReportPath, IdReportBrowse,
                   IdResume, IdParallel, IdStart})
        enableControl(id, !busy);
    enableControl(IdStop, busy);
}

// loadProfile returns early when this path was already read without a refusal, so a second read of
// the same path costs nothing.
void CRollOut::onProfileBrowse() {
    const QString path = chooseProfile ? chooseProfile(window()) : QString();
    if (path.isEmpty())
        return;
    setControlText(IdProfilePath, QDir::toNativeSeparators(path));
    loadProfile();
}

void CRollOut::onProfileEdited() {
    // Typed paths are read when they name a file; the field list follows the last one read.
    loadProfile();
}

// Remembers the last path tried in profileRead_ and any refusal reason in profileRefusal_. onStart
// calls it again and will not start while a reason is set. An empty path leaves an empty list and
// no refusal.
void CRollOut::loadProfile() {
    const QString path = controlText(IdProfilePath).trimmed();
    // A file read once is taken as it was shown; a refused one is read again, it may be mended.
    if (path == profileRead_ && profileRefusal_.isEmpty())
        return;
    profileRead_ = path;
    profileRefusal_.clear();
    QListWidget* list = fieldList();
    list->clear();
    if (path.isEmpty())
        return;
    corvanecli::Changes fields;
    std::string why;
    if (corvanecli::changesFromJsonFile(local(path), fields, why) !=
        corvanecli::JsonChanges::Read) {
        profileRefusal_ = fromStd(why);
        return;
    }
    for (const auto& [name, value] : fields) {
        const ConfigField* field = findConfigField(name);
        // Secret fields show six bullets; the real value stays in kValueRole.
        const bool secret = field && field->secret;
        auto* item = new QListWidgetItem(fromStd(name) + QStringLiteral(" = ") +
                                             (secret ? QString(6, QChar(0x2022)) : fromStd(value)),
                                         list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Fields that isPerPrinterField reports start unticked; all others start ticked.
        item->setCheckState(corvanecli::isPerPrinterField(name) ? Qt::Unchecked : Qt::Checked);
        item->setData(kFieldRole, fromStd(name));
        item->setData(kValueRole, fromStd(value));
    }
}

void CRollOut::onFirmwareBrowse() {
    if (const QString path = chooseFirmware ? chooseFirmware(window()) : QString(); !path.isEmpty())
        setControlText(IdFirmwarePath, QDir::toNativeSeparators(path));
}

void CRollOut::onBackupBrowse() {
    if (const QString path = chooseBackupFolder ? chooseBackupFolder(window()) : QString();
        !path.isEmpty())
        setControlText(IdBackupPath, QDir::toNativeSeparators(path));
}

void CRollOut::onReportBrowse() {
    if (const QString path = chooseReport ? chooseReport(window()) : QString(); !path.isEmpty())
        setControlText(IdReportPath, QDir::toNativeSeparators(path));
}

void CRollOut::refuse(const QString& notice) {
    notices_.showNotice(notice);
}

// Returns without a notice while a run or any session exchange is active. Each refusal shows one
// notice and starts nothing, and no file is written until every check on the plan has passed.
void CRollOut::onStart() {
    using namespace corvanecli;
    if (running() || session_.exchangeRunning())
        return;
    // Everything is checked before anything is sent, in the order the command line checks it.
    if (printers_.empty()) {
        refuse(text(Text::RollOutNoPrinter));
        return;
    }
    // Reading the profile again here picks up a file mended or broken since it was last shown.
    loadProfile();
    if (!profileRefusal_.isEmpty()) {
        refuse(text(Text::RollOutProfileRefused).arg(profileRefusal_));
        return;
    }
    Changes ticked;
    QListWidget* list = fieldList();
    // Only ticked items go into the change, and each takes its raw value from kValueRole, not the
    // displayed text.
    for (int i = 0; i < list->count(); ++i)
        if (const QListWidgetItem* item = list->item(i); item->checkState() == Qt::Checked)
            ticked.emplace_back(item->data(kFieldRole).toString().toStdString(),
                                item->data(kValueRole).toString().toStdString());
    if (const StepResult checked = precheckChanges(ticked); !checked.ok()) {
        refuse(text(Text::RollOutProfileRefused).arg(fromStd(checked.reason)));
        return;
    }

    FleetPlan plan;
    plan.login = {controlText(IdUserId).toStdString(), controlText(IdPassword).toStdString()};
    const QString firmwarePath = controlText(IdFirmwarePath).trimmed();
    // An empty firmware path means no firmware step; any other path must load as an image, or the
    // matching firmware notice stops the start.
    if (!firmwarePath.isEmpty()) {
        const FirmwareFileCheck check = loadFirmwareFile(local(firmwarePath), plan.image);
        if (check != FirmwareFileCheck::Selected) {
            refuse(text(firmwareFileText(check)));
            return;
        }
        plan.sendFirmware = true;
    }
    const QString backup = controlText(IdBackupPath).trimmed();
    if (!backup.isEmpty()) {
        plan.backupDir = local(backup);
        if (std::string why; !prepareBackupFolder(plan.backupDir, why)) {
            refuse(text(Text::RollOutBackupRefused).arg(fromStd(why)));
            return;
        }
    }
    // A run needs at least one of a ticked field, a firmware image or a backup folder; a backup
    // folder alone is enough.
    if (ticked.empty() && !plan.sendFirmware && plan.backupDir.empty()) {
        refuse(text(Text::RollOutNothingToDo));
        return;
    }
    const QString report = controlText(IdReportPath).trimmed();
    if (report.isEmpty()) {
        refuse(text(Text::RollOutNoReport));
        return;
    }
    plan.reportPath = local(report);
    if (std::string why; !fleetReportWritable(plan.reportPath, why)) {
        refuse(text(Text::RollOutReportRefused).arg(fromStd(why)));
        return;
    }

    std::vector<FleetModule> modules;
    // Every printer's address must parse as IPv4, or nothing starts.
    for (const TickedPrinter& printer : printers_) {
        const auto address = parseIpv4(printer.ipAddress.toStdString());
        if (!address) {
            refuse(text(Text::SearchNothingSelected));
            return;
        }
        modules.push_back({*address, printer.macAddress.toStdString()});
    }

    // The change is recorded as `fleet --from` the ticked fields' own file records it, and the
    // fields are read back from that file by the reader the command line uses, so both make and
    // record the same change. The files are written once the report is known to take it: a
    // refused resume leaves the files it was begun with.
    const RollOutFiles files = rollOutFilesFor(plan.reportPath);
    // profileText is empty when no field is ticked, and then no profile file is written.
    const std::string profileText = ticked.empty() ? std::string() : profileFileText(ticked);
    FleetChange change;
    if (!ticked.empty())
        change.addFrom(profileText);
    if (plan.sendFirmware)
        change.setFirmware(plan.image);
    // With Resume ticked, the earlier report is loaded together with the change into plan.earlier;
    // a refusal here stops before any file is written.
    if (isChecked(IdResume)) {
        if (std::string why; !loadFleetReport(plan.reportPath, change, plan.earlier, why)) {
            refuse(text(Text::RollOutReportRefused).arg(fromStd(why)));
            return;
        }
    }
    // Writes the file with owner-only access and turns a failure into a refusal that names the
    // path and the system error text; returns whether the file was saved.
    const auto writeBeside = [&](const std::string& path, const std::string& content) {
        const dialog::io::FileStatus saved =
            dialog::io::writeUserFile(path, content, dialog::io::FileAccess::OwnerOnly);
        if (!saved)
            refuse(text(Text::RollOutReportRefused)
                       .arg(fromStd("cannot write " + path + ": " + std::strerror(saved.errnum))));
        return static_cast<bool>(saved);
    };
    if (!ticked.empty()) {
        if (!writeBeside(files.profile, profileText))
            return;
        std::string why, content;
        // The written profile is read back, and its content must equal profileText, so
        // plan.changes holds exactly what the file records. A refusal with no reason names the
        // file.
        if (changesFromJsonFile(files.profile, plan.changes, why, &content) != JsonChanges::Read ||
            content != profileText) {
            refuse(
                text(Text::RollOutProfileRefused).arg(fromStd(why.empty() ? files.profile : why)));
            return;
        }
    }
    if (!writeBeside(files.hosts, hostsFileText(modules)))
        return;
    // The change record is taken after the resume load and the file writes.
    plan.change = change.record();
    plan.parallel = control<QSpinBox>(IdParallel)->value();

    // The command shown carries the user id, the file paths, the parallel count and the report
    // path; no password is set on it.
    RollOutCommand command;
    command.userId = plan.login.userId;
    command.files = files;
    command.profile = !ticked.empty();
    command.firmwarePath = plan.sendFirmware ? local(firmwarePath) : std::string();
    command.backupDir = plan.backupDir;
    command.parallel = plan.parallel;
    command.reportPath = plan.reportPath;
    setControlText(IdCommand, fromStd(rollOutCommandLine(command)));
    // Its start names the program; the rest scrolls into view.
    control<QLineEdit>(IdCommand)->setCursorPosition(0);

    // run is shared by the job, the cancel hook and run_, so it lives until the last of them lets
    // go.
    auto run =
        std::make_shared<FleetRun>(std::move(plan), std::move(modules), FleetRun::ProgressSink{});
    QPointer<CRollOut> self(this);
    const bool started = startTypedExchange<int>(
        session_,
        [run](dlg::JobControl& control, ModuleLink&) {
            // Closing the program stops the roll-out as Stop does.
            auto hook = control.onCancel([run] { run->stop(); });
            return run->run();
        },
        [self](int exit) {
            if (self)
                self->onFinished(exit);
        },
        {}, this);
    // If the exchange does not start, the files are already written, but run_ stays empty and the
    // inputs stay enabled.
    if (!started)
        return;
    // run_ is set only after a started exchange. The table is refreshed once right away, and then
    // every kRefreshMs by the timer.
    run_ = std::move(run);
    closeWhenStopped_ = false;
    setRunning(true);
    refreshTable();
    startWindowTimer(kRefreshTimer, kRefreshMs);
}

// Only asks the run to stop; the inputs stay locked until onFinished.
void CRollOut::onStop() {
    if (run_)
        run_->stop();
}

void CRollOut::onClose() {
    requestClose();
}

// Hides the dialog at once when no run is active; otherwise asks, window-modal, whether to stop. A
// Yes while the run is still going sets closeWhenStopped_ and stops the run, and onFinished then
// hides the dialog. If the run ended while the question was open, Yes just hides.
void CRollOut::requestClose() {
    if (!running()) {
        hide();
        return;
    }
    auto* ask =
        new QMessageBox(QMessageBox::Question, text(Text::RollOutCaption),
                        text(Text::RollOutAskStop), QMessageBox::Yes | QMessageBox::No, this);
    // The box deletes itself when closed, so each request makes a new one.
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setObjectName(QStringLiteral("rollOutAskStop"));
    QPointer<CRollOut> self(this);
    connect(ask, &QMessageBox::finished, this, [self](int answer) {
        if (!self || answer != QMessageBox::Yes)
            return;
        if (!self->running()) {
            self->hide();
            return;
        }
        self->closeWhenStopped_ = true;
        self->run_->stop();
    });
    // Window-modal and not waited for: the table keeps following the run meanwhile.
    ask->open();
}

void CRollOut::onRefresh() {
    refreshTable();
}

// Reads the run's report and walks the modules and table rows by index, up to the shorter of the
// two. The step shown is the current one when present, otherwise the last finished step's name,
// otherwise empty.
void CRollOut::refreshTable() {
    if (!run_)
        return;
    const QJsonObject report = run_->report();
    const QJsonArray modules = report.value("modules").toArray();
    QTreeWidget* table = printerTable();
    for (int i = 0; i < modules.size() && i < table->topLevelItemCount(); ++i) {
        const QJsonObject entry = modules.at(i).toObject();
        QTreeWidgetItem* item = table->topLevelItem(i);
        const QJsonArray steps = entry.value("steps").toArray();
        const QString step =
            entry.contains("current")
                ? entry.value("current").toString()
                : (steps.isEmpty() ? QString() : steps.last().toObject().value("step").toString());
        QString result = statusText(entry);
        // A reason is appended after a colon, so a failed module with a reason shows the failed
        // text, ": " and the reason.
        if (const QString reason = entry.value("reason").toString(); !reason.isEmpty())
            result += QStringLiteral(": ") + reason;
        // A MAC from the report replaces the one from setPrinters only when it is not empty.
        if (const QString mac = entry.value("mac").toString(); !mac.isEmpty())
            item->setText(ColMac, mac);
        item->setText(ColStep, stepText(step));
        item->setText(ColResult, result);
        // A reason reads from its start.
        item->setTextAlignment(ColResult, Qt::AlignLeft | Qt::AlignVCenter);
        item->setToolTip(ColResult, result);
    }
    // While running, the status counts done, failed and stopped modules against the total; for
    // example, 3 done and 1 failed out of 10 shows 4 of 10. Once finished, it shows the three
    // counts instead.
    const QJsonObject summary = report.value("summary").toObject();
    const int total = summary.value("modules").toInt();
    const int finished = summary.value("done").toInt() + summary.value("failed").toInt() +
                         summary.value("stopped").toInt();
    setControlText(IdStatus, report.value("finished").toBool()
                                 ? text(Text::RollOutFinished)
                                       .arg(summary.value("done").toInt())
                                       .arg(summary.value("failed").toInt())
                                       .arg(summary.value("stopped").toInt())
                                 : text(Text::RollOutRunning).arg(finished).arg(total));
}

// Stops polling, then does one last refresh while run_ still holds the final report, then drops
// the run and unlocks the inputs.
void CRollOut::onFinished(int) {
    stopWindowTimer(kRefreshTimer);
    refreshTable();
    run_.reset();
    setRunning(false);
    // Hides only if a close was confirmed during this run; the flag is reset for the next run.
    if (closeWhenStopped_) {
        closeWhenStopped_ = false;
        hide();
    }
}

} // namespace corvane
