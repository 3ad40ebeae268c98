/*
 * Builds a dialog that shows one printer from a Printer Search row and sends edited network
 * settings for it as one exchange on the module session. loadPrinterRow writes the row's cells
 * into the controls, and the port and inactivity edits are clamped as the user types. The
 * Configuration button reads the controls back through recordFromControls, builds a request from
 * them and runs setPrinter inside an exchange, with cancellation wired to a discovery abort.
 * onConfigured then locks the main window, the Connect page, the Printer Search and this dialog
 * behind a result notice. Close re-enables the held windows and hides the dialog.
 */
#include "corvane/pages/CPrintConf.h"

#include "corvane/pages/CPrint.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <limits>

namespace corvane {

namespace {

// Id given to group boxes and other controls that no message-table entry addresses.
constexpr int kStatic = -1;

// Returns the value of one hexadecimal digit in either case, so 'b' and 'B' both give 11; any
// other character gives 0.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 0;
}

} // namespace

// Skips leading whitespace, takes at most one sign, then adds up decimal digits until the first
// non-digit; for example, "  -12ab" gives -12 and "abc" gives 0.
long long leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Saturates far beyond every limit the dialog knows, so a long run of digits is out of
    // range rather than wrapped around into it.
    constexpr long long kCeiling = std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min(kCeiling, value * 10 + (text[i].unicode() - '0'));
    // A negative result is out of range for both edits, so the callers replace it with their
    // maximum.
    return negative ? -value : value;
}

// Characters 2*i and 2*i+1 form byte i, and only the first twelve characters are ever read; for
// example, text starting "00A1" gives bytes 0x00 and 0xA1.
std::array<std::uint8_t, 6> macFromText(const QString& text) {
    std::array<std::uint8_t, 6> mac{};
    for (std::size_t i = 0; i < mac.size(); ++i) {
        const auto at = static_cast<qsizetype>(2 * i);
        const int high = at < text.size() ? hexDigit(text[at]) : 0;
        const int low = at + 1 < text.size() ? hexDigit(text[at + 1]) : 0;
        // For example, 'A' and '1' give 10 << 4 | 1 = 161, which is 0xA1.
        mac[i] = static_cast<std::uint8_t>((high << 4) | low);
    }
    return mac;
}

// Keeps references to the notice, session and navigation services, so the dialog must not outlive
// them. The controls are created before wireMessageTable runs, so the ids its entries name already
// have controls.
CPrintConf::CPrintConf(const HubServices& services)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), notices_(services.notices),
      session_(services.session), navigation_(services.navigation) {
    setWindowTitle(text(Text::PrintConfCaption));
    setAccessibleName(tr("Printer quick configuration"));
    setClientSize(460, 330);
    createControls();
    wireMessageTable();
}

void CPrintConf::createControls() {
    // Every value sits in a small group box that carries its name.
    auto box = [&](const QString& name, const QRect& rect) {
        addControl<QGroupBox>(kStatic, name, rect);
        return QRect(QPoint(rect.left() + (rect.width() - kValueSize.width()) / 2, rect.top() + 22),
                     kValueSize);
    };

    // The group boxes form four rows, each box 140 wide at x 10, 160 and 310, with the rows 64
    // pixels apart at y 8, 72, 136 and 200.
    for (auto [id, name, x] :
         {std::tuple{IdMac, tr("MAC ADDRESS"), 10}, std::tuple{IdVersion, tr("VERSION"), 160},
          std::tuple{IdBaudrate, tr("BAUDRATE"), 310}}) {
        // Each label shows "." until loadPrinterRow fills it.
        auto* label = addControl<QLabel>(id, QStringLiteral("."), box(name, {x, 8, 140, 56}), name);
        label->setAlignment(Qt::AlignCenter);
    }
    for (auto [id, name, x] :
         {std::tuple{IdIpAddress, tr("IP"), 10}, std::tuple{IdSubnetMask, tr("SUBNETMASK"), 160},
          std::tuple{IdGateway, tr("GATEWAY"), 310}})
        addControl<dlg::CIpAddressCtrl>(id, {}, box(name, {x, 72, 140, 56}), name);

    auto* port = addControl<QLineEdit>(IdPort, {}, box(tr("PORT"), {10, 136, 140, 56}), tr("PORT"));
    port->setAlignment(Qt::AlignRight);
    auto* inactivity = addControl<QLineEdit>(
        IdInactivity, {}, box(tr("INACTIVITY TIME"), {160, 136, 140, 56}), tr("INACTIVITY TIME"));
    inactivity->setAlignment(Qt::AlignRight);

    for (auto [id, name, x] :
         {std::tuple{IdDhcp, tr("DHCP"), 10}, std::tuple{IdHttps, tr("HTTPS"), 160}}) {
        auto* combo = addControl<QComboBox>(id, {}, box(name, {x, 200, 140, 56}), name);
        // "Enable" and "Diseable" in sorted order: index 0 off, index 1 on.
        combo->addItem(tr("Diseable"));
        combo->addItem(tr("Enable"));
        // No item is selected at first. Until a row is loaded, recordFromControls therefore reads
        // index -1: DHCP counts as not disabled and HTTPS is sent as 255.
        combo->setCurrentIndex(-1);
    }

    // Made the default button, so Enter in the dialog presses Configuration.
    auto* send = addControl<QPushButton>(IdConfiguration, tr("Configuration"), {200, 278, 120, 32});
    send->setDefault(true);
    addControl<QPushButton>(IdClose, tr("Close"), {330, 278, 120, 32});
}

// One static table serves every instance. The address boxes and the DHCP and HTTPS lists have no
// entries; they are only read when the record is built.
MessageTable CPrintConf::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdPort, Notify::Changed, &CPrintConf::onPortChanged),
        onControl(IdInactivity, Notify::Changed, &CPrintConf::onInactivityChanged),
        onControl(IdConfiguration, Notify::Clicked, &CPrintConf::onConfiguration),
        onControl(IdClose, Notify::Clicked, &CPrintConf::onClose),
    };
    return table;
}

// cells.value() gives an empty string for a column the row lacks, so a short row puts empty text
// into the later controls instead of failing.
void CPrintConf::loadPrinterRow(const QStringList& cells) {
    auto cell = [&](int column) { return cells.value(column); };

    setControlText(IdMac, cell(CPrint::ColMac));
    setControlText(IdBaudrate, cell(CPrint::ColBaudrate));
    setControlText(IdVersion, cell(CPrint::ColVersion));
    for (auto [id, column] :
         {std::pair{IdIpAddress, CPrint::ColIp}, std::pair{IdSubnetMask, CPrint::ColMask},
          std::pair{IdGateway, CPrint::ColGateway}})
        if (auto* address = control<dlg::CIpAddressCtrl>(id))
            address->setAddress(addressFromDotted(cell(column)));
    setControlText(IdPort, cell(CPrint::ColPort));
    setControlText(IdInactivity, cell(CPrint::ColInactivity));
    for (auto [id, column] :
         {std::pair{IdDhcp, CPrint::ColDhcp}, std::pair{IdHttps, CPrint::ColHttps}})
        if (auto* combo = control<QComboBox>(id))
            combo->setCurrentIndex(cell(column) == QLatin1String("Enable") ? kOn : kOff);
}

// Runs on each change of the port edit. A negative value or one above 65535 rewrites the text as
// 65535 and shows the MaxPortNumber notice at the edit; for example, typing 70000 leaves 65535.
// Text with no digits reads as 0 and is accepted.
void CPrintConf::onPortChanged() {
    const long long value = leadingNumber(controlText(IdPort));
    if (value < 0 || value > kMaxPort) {
        port_ = kMaxPort;
        setControlText(IdPort, QString::number(kMaxPort));
        notices_.showNotice(text(Text::MaxPortNumber), control(IdPort));
        return;
    }
    port_ = static_cast<int>(value);
}

// Uses the same clamping with 3600 as the limit; for example, 5000 becomes 3600 with the
// MaxInactivityTime notice.
void CPrintConf::onInactivityChanged() {
    const long long value = leadingNumber(controlText(IdInactivity));
    if (value < 0 || value > kMaxInactivity) {
        inactivity_ = kMaxInactivity;
        setControlText(IdInactivity, QString::number(kMaxInactivity));
        notices_.showNotice(text(Text::MaxInactivityTime), control(IdInactivity));
        return;
    }
    inactivity_ = static_cast<int>(value);
}

// Reads every value from the controls rather than from port_ or inactivity_, and applies the
// limits again, so the record stays in range even for text that never passed through the change
// handlers. A missing address box gives address 0.
PrinterRecord CPrintConf::recordFromControls() const {
    PrinterRecord r;
    r.macAddress = macFromText(controlText(IdMac));
    auto address = [this](int id) {
        const auto* c = control<dlg::CIpAddressCtrl>(id);
        return c ? c->address() : 0u;
    };
    r.ipAddress = address(IdIpAddress);
    r.subnetMask = address(IdSubnetMask);
    r.gateway = address(IdGateway);
    const long long port = leadingNumber(controlText(IdPort));
    // Out-of-range text is sent as the maximum rather than 0; for example, "-5" gives 65535.
    r.portNumber = static_cast<std::uint16_t>(port < 0 || port > kMaxPort ? kMaxPort : port);
    const long long inactivity = leadingNumber(controlText(IdInactivity));
    r.inactivityTime = static_cast<std::uint16_t>(
        inactivity < 0 || inactivity > kMaxInactivity ? kMaxInactivity : inactivity);
    const auto* dhcp = control<QComboBox>(IdDhcp);
    // dhcpDisabled is 1 only when the off item is selected; the on item or no selection gives 0.
    r.dhcpDisabled = dhcp && dhcp->currentIndex() == kOff ? 1 : 0;
    const auto* https = control<QComboBox>(IdHttps);
    const int httpsIndex = https ? https->currentIndex() : -1;
    // The list index is sent as the HTTPS state (0 off, 1 on), and no selection is sent as 255.
    r.httpsState = httpsIndex < 0 ? 255 : static_cast<std::uint8_t>(httpsIndex);
    // Baud rate and version are the printer's to report, never sent.
    return r;
}

// Does nothing while the session is already running an exchange. The request and the discovery
// settings are captured by value, so the job never reads the dialog's controls.
void CPrintConf::onConfiguration() {
    if (session_.exchangeRunning())
        return;
    const auto request = buildPrtSetRequest(recordFromControls());
    const DiscoverySettings settings = session_.discoverySettings();
    // The exchange holds the controls; the close box stays usable.
    enableWindow(WindowRole::PrinterSearch, false);

    // The finish callback goes through a QPointer, so a dialog destroyed during the exchange is
    // never called.
    QPointer<CPrintConf> self(this);
    const bool started = startTypedExchange<bool>(
        session_,
        [request, settings](dlg::JobControl& control, ModuleLink&) {
            // Cancelling the job aborts the discovery through abort; hook is kept alive until
            // setPrinter returns.
            DiscoveryAbort abort;
            auto hook = control.onCancel([&abort] { abort.abort(); });
            return setPrinter(request, settings, &abort);
        },
        [self](bool configured) {
            if (self)
                self->onConfigured(configured);
        });
    if (!started)
        enableWindow(WindowRole::PrinterSearch, true);
}

// Success and failure lock the same four windows before the notice appears; configured only
// chooses the notice text.
void CPrintConf::onConfigured(bool configured) {
    navigation_.setMainWindowEnabled(false);
    enableWindow(WindowRole::ConnectPage, false);
    enableWindow(WindowRole::PrinterSearch, false);
    setEnabled(false);
    // Dismissing the notice gives the Printer Search and this dialog back; the dialog keeps
    // its values for another try.
    notices_.showNotice(configured ? text(Text::PrintConfSucceeded) : text(Text::PrintConfFailed));
}

// Hides the dialog rather than destroying it, so its controls keep their values until the next
// loadPrinterRow.
void CPrintConf::onClose() {
    // The main window, the pages and the Printer Search: what a notice held, but this dialog.
    enableHeldWindows(true, {WindowRole::QuickConfiguration});
    hide();
}

} // namespace corvane
