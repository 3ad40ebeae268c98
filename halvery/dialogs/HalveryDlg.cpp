/*
 * Runs the main window: a column of tool buttons beside a description and the communication
 * settings, whose controls change with the chosen interface (serial, USB or TCP/IP). Settings move
 * through member fields: restoreSettings reads QSettings into them and the controls, takeSettings
 * reads the controls back, saveSettings writes them, and copySettingsToContext applies them to
 * context_ before the memory switch and NV tools use it. The firmware tool gets them as
 * PortSettings instead. Serial ports are listed on a DialogJob posted after the first paint, and
 * settlePortList waits for it before a serial port is read.
 */
#include "halvery/dialogs/HalveryDlg.h"

#include "ProjectVersion.h"
#include "dialog/CIpAddressCtrl.h"
#include "halvery/dialogs/CNvImageDlg.h"
#include "halvery/dialogs/HalveryIcon.h"
#include "halvery/dialogs/MemorySwitchDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StatusProgressDlg.h"
#include "halvery/dialogs/StringTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

namespace halvery {
namespace ui {

namespace {

// Control ids shared by build(), the message table and every show, enable and text call; pairs
// that share a grid cell are shown one at a time.
enum : int {
    kSwitchButton = 1000,
    kNvButton = 1001,
    kFirmwareButton = 1002,
    kExit = 1,
    kDescription = 1003,
    kInterface = 1006,
    kPortLabel = 1077,
    kPort = 1007,
    kIp = 1074,
    kBaudLabel = 1084,
    kBaud = 1008,
    kTcpPort = 1075,
    kDataBits = 1011,
    kStopBits = 1010,
    kParity = 1009,
    kFlow = 1012,
    kFixedPauses = 1092,
};

// Serial speeds in list order; fillInterfaceControls selects index 6, 115200, and restoreSettings
// finds a stored speed by its text.
constexpr int kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Every read and write of the saved settings goes through this one store.
QSettings store() {
    return QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
}

// Serial ports the system lists, by their short names.
QStringList systemSerialPorts() {
    // Sorted by name so the list's order does not depend on the order the system reports.
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    names.sort();
    return names;
}

} // namespace

// The enumerators are held as callables that the USB fill and the serial listing job call. build()
// must come before wireMessageTable and restoreSettings, which use its controls.
CHalveryDlg::CHalveryDlg(QWidget* parent)
    : dlg::CDialog(102, parent), usbEnumerator([] { return enumerateUsbPrinters(); }),
      serialEnumerator(systemSerialPorts) {
    build();
    wireMessageTable();

    // "About" lives in the window's menu: the context menu of the dialog, and F1.
    about_ = new QAction(loadString(Str::AboutMenu), this);
    about_->setShortcut(QKeySequence::HelpContents);
    connect(about_, &QAction::triggered, this, &CHalveryDlg::showAbout);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    addAction(about_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setWindowIcon(halveryIcon());

    // Serial is set first so the interface is defined when nothing is stored.
    control<QComboBox>(kInterface)->setCurrentIndex(0);
    restoreSettings();
    setControlText(
        kDescription,
        loadString(Str::Description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(loadString(Str::Caption));
    // Sized last, once the description and the interface's controls hold their texts.
    fitToContents();
}

// The shared context's port may still be open from a tool, so it is closed here.
CHalveryDlg::~CHalveryDlg() {
    if (context_.port.isOpen())
        context_.port.close();
}

dlg::MessageTable CHalveryDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kSwitchButton, dlg::Notify::Clicked, &CHalveryDlg::editMemorySwitches),
        dlg::onControl(kNvButton, dlg::Notify::Clicked, &CHalveryDlg::openNvImageManager),
        dlg::onControl(kFirmwareButton, dlg::Notify::Clicked, &CHalveryDlg::openFirmwareManager),
        dlg::onControl(kExit, dlg::Notify::Clicked, &CHalveryDlg::onExit),
        dlg::onControl(kInterface, dlg::Notify::SelChange, &CHalveryDlg::onInterfaceChanged),
        dlg::onMessage(kListPorts, &CHalveryDlg::onListPorts),
        dlg::onMessage(kPortsListed, &CHalveryDlg::onPortsListed),
    };
    return table;
}

// Creates the controls of every interface once: port and IP share cell (1,1), baud rate and TCP
// port share (2,1), and fillInterfaceControls shows one of each pair.
void CHalveryDlg::build() {
    auto label = [this](const QString& text) { return new QLabel(text, client()); };
    auto combo = [this](int id, const QString& name) {
        return addControl<QComboBox>(id, {}, {}, name);
    };

    // The three tools and Exit.
    auto* tools = new QVBoxLayout;
    auto* switchButton = addControl<QPushButton>(
        kSwitchButton, tr("Virtual Memory ") + QLatin1Char('\n') + tr("Switch Manager"), {},
        tr("Virtual Memory ") + tr("Switch Manager"));
    // Keeps the two-line button at least as tall as its text needs once its policy lets it
    // stretch.
    switchButton->setMinimumHeight(switchButton->sizeHint().height());
    tools->addWidget(switchButton);
    tools->addWidget(addControl<QPushButton>(kNvButton, tr("NV Image Manager"), {}));
    tools->addWidget(addControl<QPushButton>(kFirmwareButton, tr("Firmware Manager"), {}));
    tools->addStretch(1);
    tools->addWidget(addControl<QPushButton>(kExit, tr("Exit"), {}));
    for (int id : {kSwitchButton, kNvButton, kFirmwareButton, kExit})
        control(id)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The description.
    auto* description = new QGroupBox(tr("Description"), client());
    auto* d = new QVBoxLayout(description);
    auto* descriptionText = addControl<QLabel>(kDescription, {}, {});
    descriptionText->setWordWrap(true);
    descriptionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->addWidget(descriptionText);

    // The communication settings.
    auto* settings = new QGridLayout;
    const QString interfaceLabel = tr("Interface :");
    settings->addWidget(label(interfaceLabel), 0, 0);
    auto* interfaces = combo(kInterface, interfaceLabel);
    interfaces->addItems({tr("Serial / RS232C"), QStringLiteral("USB"), QStringLiteral("TCP/IP")});
    settings->addWidget(interfaces, 0, 1);

    const QString portLabel = loadString(Str::Port) + QStringLiteral(" :");
    settings->addWidget(addControl<QLabel>(kPortLabel, portLabel, {}), 1, 0);
    auto* port = combo(kPort, portLabel);
    settings->addWidget(port, 1, 1);
    auto* ip = addControl<dlg::CIpAddressCtrl>(kIp, {}, {}, portLabel);
    // The fields keep the names, and the translations, Halvery has always given them.
    ip->setFieldNames(QCoreApplication::translate("halvery::ui::CIpAddressCtrl", "Octet %1"));
    settings->addWidget(ip, 1, 1);

    const QString baudLabel = tr("Baud Rate :");
    settings->addWidget(addControl<QLabel>(kBaudLabel, baudLabel, {}), 2, 0);
    settings->addWidget(combo(kBaud, baudLabel), 2, 1);
    auto* tcpPort = addControl<QLineEdit>(kTcpPort, {}, {}, baudLabel);
    // Only 1 to 65535 can be typed, the range of a TCP port.
    tcpPort->setValidator(new QIntValidator(1, 65535, tcpPort));
    settings->addWidget(tcpPort, 2, 1);

    const QString dataBitsLabel = tr("Data Bits :");
    const QString stopBitsLabel = tr("Stop Bits :");
    const QString parityLabel = tr("Parity :");
    const QString flowLabel = tr("Flow Control :");
    settings->addWidget(label(dataBitsLabel), 3, 0);
    settings->addWidget(combo(kDataBits, dataBitsLabel), 3, 1);
    settings->addWidget(label(stopBitsLabel), 4, 0);
    settings->addWidget(combo(kStopBits, stopBitsLabel), 4, 1);
    settings->addWidget(label(parityLabel), 5, 0);
    settings->addWidget(combo(kParity, parityLabel), 5, 1);
    settings->addWidget(label(flowLabel), 6, 0);
    settings->addWidget(combo(kFlow, flowLabel), 6, 1);
    settings->addWidget(addControl<QCheckBox>(kFixedPauses, loadMessage(Str::FixedPauses), {}), 7,
                        0, 1, 2);
    settings->setColumnStretch(1, 1);
    auto* settingsBox = new QGroupBox(tr("Communication"), client());
    settingsBox->setLayout(settings);

    auto* right = new QVBoxLayout;
    right->addWidget(description, 1);
    right->addWidget(settingsBox);
    auto* outer = new QHBoxLayout(client());
    outer->addLayout(tools);
    outer->addLayout(right, 1);

    // Room for every interface's controls: the serial lists are the widest.
    port->setEditable(true);
    port->setMinimumContentsLength(14);
    port->lineEdit()->setAccessibleName(portLabel);
    // One item so the first size hint counts the baud box's width; fillInterfaceControls replaces
    // it.
    control<QComboBox>(kBaud)->addItem(QStringLiteral("115200"));
}

void CHalveryDlg::fitToContents() {
    // At least the template's size, and as large as the texts of this language need; the
    // window only grows, so switching the interface never makes it jump smaller.
    client()->layout()->activate();
    const QSize du = dlg::dialogUnitsToPixels(267, 155);
    const QSize hint = client()->sizeHint();
    const int width = std::max({du.width(), hint.width(), clientSize().width()});
    // A word-wrapped description can need more height at this width than the plain hint gives; 0
    // when the layout has no height-for-width.
    const int wrapped = client()->hasHeightForWidth() ? client()->heightForWidth(width) : 0;
    const int height = std::max({du.height(), hint.height(), wrapped, clientSize().height()});
    setClientSize(width, height);
}

// Index 0 is serial, 1 USB, 2 TCP/IP; any other index, such as -1 in an empty box, counts as
// serial.
Interface CHalveryDlg::currentInterface() const {
    const int i = control<QComboBox>(kInterface)->currentIndex();
    return i == 1 ? Interface::Usb : i == 2 ? Interface::Tcp : Interface::Serial;
}

// Hides all four interface-specific controls, then shows and refills those the interface needs and
// renames the labels of rows 1 and 2 to match.
void CHalveryDlg::fillInterfaceControls() {
    for (int id : {kPort, kBaud, kTcpPort, kIp})
        showControl(id, false);
    auto* port = control<QComboBox>(kPort);
    auto fill = [this](int id, const QStringList& entries, int select) {
        auto* c = control<QComboBox>(id);
        c->clear();
        c->addItems(entries);
        c->setCurrentIndex(select);
    };
    const QString portLabel = loadString(Str::Port) + QStringLiteral(" :");
    switch (currentInterface()) {
    case Interface::Serial: {
        showControl(kPort, true);
        showControl(kBaud, true);
        setControlText(kPortLabel, portLabel);
        setControlText(kBaudLabel, tr("Baud Rate :"));
        port->setEditable(true);
        // The ports listed last; a fresh listing replaces them when it comes.
        fill(kPort, serialPorts_, 0);
        // Before the first paint the listing is left to the kListPorts message paintEvent posts.
        if (painted_)
            startPortListing();
        QStringList bauds;
        for (int b : kBauds)
            bauds << QString::number(b);
        // Index 6 of kBauds is 115200; flow below defaults to index 1, DTR/DSR.
        fill(kBaud, bauds, 6);
        fill(kDataBits, {QStringLiteral("8")}, 0);
        fill(kParity, {loadString(Str::NoneUpper), tr("ODD"), tr("EVEN")}, 0);
        fill(kStopBits, {QStringLiteral("1"), QStringLiteral("2")}, 0);
        fill(kFlow, {loadString(Str::NoneUpper), QStringLiteral("DTR/DSR")}, 1);
        for (int id : {kBaud, kDataBits, kParity, kStopBits, kFlow})
            enableControl(id, true);
        break;
    }
    // usbPaths is rebuilt in step with the box's items, so a box index is also a usbPaths index.
    case Interface::Usb: {
        showControl(kPort, true);
        showControl(kBaud, true);
        setControlText(kPortLabel, portLabel);
        setControlText(kBaudLabel, tr("Baud Rate :"));
        port->setEditable(false);
        port->clear();
        usbPaths.clear();
        for (const UsbPrinter& printer :
             usbEnumerator ? usbEnumerator() : std::vector<UsbPrinter>{}) {
            port->addItem(QString::fromStdString(printer.displayName));
            usbPaths << QString::fromStdString(printer.path);
        }
        if (!usbPaths.isEmpty()) {
            port->setCurrentIndex(0);
            for (int id : {kBaud, kDataBits, kParity, kStopBits, kFlow})
                enableControl(id, false);
        } else {
            // With no printer found it warns, sets the interface back to serial and refills for
            // serial, which has no fallback, so the recursion ends there.
            messageBox(this, tr("Not connected USB printer!"), loadString(Str::Halvery),
                       QMessageBox::Warning);
            control<QComboBox>(kInterface)->setCurrentIndex(0);
            fillInterfaceControls();
            return;
        }
        break;
    }
    case Interface::Tcp:
        showControl(kTcpPort, true);
        showControl(kIp, true);
        setControlText(kPortLabel, QStringLiteral("IP : "));
        setControlText(kBaudLabel, tr("TCP Port :"));
        control<dlg::CIpAddressCtrl>(kIp)->setText(QStringLiteral("0.0.0.0"));
        setControlText(kTcpPort, QStringLiteral("9100"));
        for (int id : {kDataBits, kParity, kStopBits, kFlow})
            enableControl(id, false);
        break;
    }
    // The edit box exists only while the combo is editable, so USB has none.
    if (port->lineEdit())
        port->lineEdit()->setAccessibleName(portLabel);
    if (client()->layout())
        fitToContents();
}

// Reads the stored fields, fills the controls for the stored interface, then selects the stored
// entries. With no uPortType stored only the fixed-pauses box is restored and every control keeps
// its default.
void CHalveryDlg::restoreSettings() {
    const QSettings s = store();
    int type = -1;
    if (s.contains(QStringLiteral("uPortType"))) {
        type = s.value(QStringLiteral("uPortType")).toInt();
        // A stored type outside 0 to 2 keeps serial but leaves type unequal to Serial, so e.g.
        // type 5 skips the stored port and speed below while parity, stop bits and flow are still
        // applied.
        if (type >= 0 && type <= 2)
            control<QComboBox>(kInterface)->setCurrentIndex(type);
        settingPort = s.value(QStringLiteral("uPort")).toString();
        settingSpeed = s.value(QStringLiteral("uBaudrate")).toInt();
        settingDataBits = s.value(QStringLiteral("uDatabit")).toInt();
        settingParity = s.value(QStringLiteral("uParity")).toInt();
        settingStopBits = s.value(QStringLiteral("uStopbit")).toInt();
        settingFlow = s.value(QStringLiteral("uFlowcontrol")).toInt();
    }
    settingFixedPauses = s.value(QStringLiteral("uFixedPauses")).toBool();
    setChecked(kFixedPauses, settingFixedPauses);
    fillInterfaceControls();
    if (!s.contains(QStringLiteral("uPortType")))
        return;
    // Ignores an index outside the box, such as -1 from a failed findText.
    auto select = [this](int id, int index) {
        auto* c = control<QComboBox>(id);
        if (index >= 0 && index < c->count())
            c->setCurrentIndex(index);
    };
    switch (currentInterface()) {
    case Interface::Serial: {
        // The port and speed are serial ones only when serial was stored: after USB they are a
        // device path and whatever the interface before it left, maybe a TCP port.
        if (type == static_cast<int>(Interface::Serial)) {
            auto* port = control<QComboBox>(kPort);
            const int at = port->findText(settingPort);
            if (at >= 0)
                port->setCurrentIndex(at);
            else if (!settingPort.isEmpty())
                port->setEditText(settingPort); // a port the system does not list, typed before
            select(kBaud, control<QComboBox>(kBaud)->findText(QString::number(settingSpeed)));
        }
        select(kParity, settingParity);
        // Stop bits are stored as 0 or 2 (see takeSettings): 2 selects the second item, "2", and 0
        // the first.
        select(kStopBits, settingStopBits == 2 ? 1 : settingStopBits);
        select(kFlow, settingFlow);
        break;
    }
    case Interface::Usb:
        // A printer no longer attached gives -1, so the first printer stays selected.
        select(kPort, static_cast<int>(usbPaths.indexOf(settingPort)));
        break;
    case Interface::Tcp: {
        // The TCP/IP port is stored as "NET" followed by the address (see takeSettings); the loop
        // strips leading N, E and T characters to get the address back.
        QString address = settingPort;
        while (!address.isEmpty() && QStringLiteral("NET").contains(address.front()))
            address.remove(0, 1);
        control<dlg::CIpAddressCtrl>(kIp)->setText(address);
        // The TCP port typed last comes back too, not only the address.
        if (settingSpeed > 0 && settingSpeed <= 65535)
            setControlText(kTcpPort, QString::number(settingSpeed));
        break;
    }
    }
}

// The listing is posted rather than started here, so this first paint completes before it begins.
void CHalveryDlg::paintEvent(QPaintEvent* event) {
    dlg::CDialog::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // Listing the serial ports walks the system's devices: it runs beside the first paint.
        postMessage(kListPorts);
    }
}

// Skipped if another interface is chosen by then; fillInterfaceControls starts it when serial is
// chosen after the first paint.
void CHalveryDlg::onListPorts(qintptr, qintptr) {
    if (currentInterface() == Interface::Serial)
        startPortListing();
}

// The job calls a copy of serialEnumerator on its worker, so the dialog is not touched off the UI
// thread.
void CHalveryDlg::startPortListing() {
    if (ports_.isRunning())
        return; // its list comes soon enough
    // A list that has come but whose message is still queued is taken now, or the job would
    // not start again.
    if (std::optional<QStringList> ports = ports_.takeResult())
        showPortList(*ports);
    (void)ports_.start(
        [list = serialEnumerator](dlg::JobControl&) { return list ? list() : QStringList{}; });
}

void CHalveryDlg::onPortsListed(qintptr, qintptr) {
    if (std::optional<QStringList> ports = ports_.takeResult())
        showPortList(*ports);
}

// Makes a serial port read after it wait for a listing: one is started if no list was ever
// received and none is running or done, and the list wait() returns, if any, is shown.
void CHalveryDlg::settlePortList() {
    if (!portsKnown_ && !ports_.isRunning() && !ports_.isDone())
        startPortListing();
    if (std::optional<QStringList> ports = ports_.wait())
        showPortList(*ports);
}

// The list is kept even while another interface is shown, so choosing serial later fills the box
// from serialPorts_.
void CHalveryDlg::showPortList(const QStringList& ports) {
    serialPorts_ = ports;
    portsKnown_ = true;
    if (currentInterface() != Interface::Serial)
        return; // the port box holds USB printers or is hidden; serial fills it when chosen
    auto* port = control<QComboBox>(kPort);
    // What the box shows stays: the saved port, or one typed while the list was on its way.
    const QString shown = port->currentText();
    port->clear();
    port->addItems(ports);
    // An empty box selects the first port; a name not in the list gives -1 and is put back as edit
    // text, e.g. "ttyS9" against {"ttyS0", "ttyS1"} stays typed.
    const int at = shown.isEmpty() ? 0 : port->findText(shown);
    if (at >= 0 && at < port->count())
        port->setCurrentIndex(at);
    else
        port->setEditText(shown);
}

// Reads only the fields the current interface has; the others keep their earlier values, so after
// USB the speed is whatever the interface before it left.
void CHalveryDlg::takeSettings() {
    settingFixedPauses = isChecked(kFixedPauses);
    switch (currentInterface()) {
    case Interface::Serial:
        // The port chosen is read from the listed ports, never from a box still waiting.
        settlePortList();
        settingPort = control<QComboBox>(kPort)->currentText().trimmed();
        settingSpeed = control<QComboBox>(kBaud)->currentText().toInt();
        settingDataBits = control<QComboBox>(kDataBits)->currentText().toInt();
        settingParity = control<QComboBox>(kParity)->currentIndex();
        // Stored as 0 for one stop bit and 2 for two, not as the box's index.
        settingStopBits = control<QComboBox>(kStopBits)->currentIndex() != 0 ? 2 : 0;
        settingFlow = control<QComboBox>(kFlow)->currentIndex();
        break;
    case Interface::Usb: {
        const int i = control<QComboBox>(kPort)->currentIndex();
        // An empty USB box leaves settingPort as it was.
        if (i >= 0 && i < usbPaths.size())
            settingPort = usbPaths[i];
        break;
    }
    case Interface::Tcp:
        // The TCP port number is kept in settingSpeed, which restoreSettings reads back for
        // TCP/IP.
        settingPort = QStringLiteral("NET") + control<dlg::CIpAddressCtrl>(kIp)->text();
        settingSpeed = controlText(kTcpPort).toInt();
        break;
    }
}

// sync() writes the values at once instead of leaving them to the store's later flush.
void CHalveryDlg::saveSettings() const {
    QSettings s = store();
    s.setValue(QStringLiteral("uPortType"), static_cast<int>(currentInterface()));
    s.setValue(QStringLiteral("uPort"), settingPort);
    s.setValue(QStringLiteral("uBaudrate"), settingSpeed);
    s.setValue(QStringLiteral("uDatabit"), settingDataBits);
    s.setValue(QStringLiteral("uParity"), settingParity);
    s.setValue(QStringLiteral("uStopbit"), settingStopBits);
    s.setValue(QStringLiteral("uFlowcontrol"), settingFlow);
    s.setValue(QStringLiteral("uFixedPauses"), settingFixedPauses);
    s.sync();
}

// An open port is closed first so the new settings are applied to a port not yet open; timeScale
// goes both to the context and to its port.
void CHalveryDlg::copySettingsToContext() {
    if (context_.port.isOpen())
        context_.port.close();
    context_.portName = settingPort.toStdString();
    context_.line.speed = settingSpeed;
    context_.line.parity = settingParity;
    context_.line.dataBits = settingDataBits;
    context_.line.stopBits = settingStopBits;
    context_.line.flowControl = settingFlow;
    context_.timeScale = timeScale;
    context_.fixedPauses = settingFixedPauses;
    context_.port.timeScale = timeScale;
    context_.applyPortSettings();
}

PortSettings CHalveryDlg::portSettings() const {
    return {settingPort,     settingSpeed,    settingParity,
            settingDataBits, settingStopBits, settingFlow};
}

void CHalveryDlg::onInterfaceChanged() {
    fillInterfaceControls();
}

// One CStatusProgressDlg runs twice: it reads the switches, then, once the editor is accepted,
// writes them or restores factory defaults after its mode is changed. Each path closes the port,
// and only a successful write saves the switches and reports success.
void CHalveryDlg::editMemorySwitches() {
    takeSettings();
    copySettingsToContext();
    switches_.loadSettings();
    switches_.context = &context_;
    const QString caption = loadString(Str::Halvery);

    CStatusProgressDlg progress(switches_, static_cast<int>(SwitchMode::ReadSwitches), this);
    if (progress.exec() != QDialog::Accepted) {
        if (context_.port.isOpen())
            context_.port.close();
        // An empty error text shows no message box.
        if (!progress.errorText().isEmpty())
            messageBox(this, progress.errorText(), caption, QMessageBox::Warning);
        return;
    }

    CMemorySwitchDlg dialog(switches_, PrinterFacts::from(context_), this);
    if (dialog.exec() != QDialog::Accepted) {
        context_.port.close();
        return;
    }
    dialog.applyTo(switches_);
    progress.setMode(static_cast<int>(dialog.defaultRequested() ? SwitchMode::FactoryDefault
                                                                : SwitchMode::WriteSwitches));
    if (progress.exec() != QDialog::Accepted) {
        if (context_.port.isOpen())
            context_.port.close();
        messageBox(this, loadString(Str::SaveFailed), caption, QMessageBox::Warning);
        return;
    }
    switches_.saveSettings();
    context_.port.close();
    messageBox(this, loadString(Str::SaveSucceeded), caption);
}

// Works on context_ with the settings just applied, as the memory switch tool does.
void CHalveryDlg::openNvImageManager() {
    takeSettings();
    copySettingsToContext();
    nvStore_.context = &context_;
    halvery::openNvImageManager(context_, nvStore_, this);
}

// The settings are taken but not copied into context_: the firmware dialog opens a port of its own
// from PortSettings.
void CHalveryDlg::openFirmwareManager() {
    takeSettings();
    CFirmwareDlg dialog(portSettings(), this);
    dialog.download().port.timeScale = timeScale;
    dialog.exec();
}

void CHalveryDlg::showAbout() {
    QDialog about(this);
    about.setWindowTitle(tr("About Halvery"));
    about.setWindowIcon(halveryIcon());
    auto* icon = new QLabel(&about);
    icon->setPixmap(halveryIcon().pixmap(48, 48));
    icon->setAccessibleName(tr("Halvery"));
    // The caption carries the program's own version, the one of the described program; this
    // build's version is another number, so the box names both.
    const QString programVersion = loadString(Str::Caption).section(QLatin1Char(' '), -1);
    auto* text = new QLabel(
        tr("Halvery %1 (program %2)").arg(QString::fromLatin1(kProjectVersion), programVersion),
        &about);
    text->setObjectName(QStringLiteral("aboutVersion"));
    text->setAccessibleName(text->text());
    auto* buttons = new QDialogButtonBox(&about);
    auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setAccessibleName(ok->text());
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(&about);
    layout->addLayout(row);
    layout->addWidget(buttons);
    about.exec();
}

// Saves whatever interface is chosen, then closes the dialog as accepted.
void CHalveryDlg::onExit() {
    takeSettings();
    saveSettings();
    dlg::CDialog::accept();
}

void CHalveryDlg::keyPressEvent(QKeyEvent* event) {
    // Escape leaves as Exit does, so that no setting typed here is lost; only the close box
    // leaves without saving.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        onExit();
        return;
    }
    dlg::CDialog::keyPressEvent(event);
}

// The close box leaves without saving settings; only the shared port is closed.
void CHalveryDlg::reject() {
    if (context_.port.isOpen())
        context_.port.close();
    dlg::CDialog::reject();
}

} // namespace ui
} // namespace halvery
