// The printer quick configuration: one printer found by the Printer Search gets a new address,
// mask, gateway, port, inactivity time, DHCP and HTTPS by broadcast, without a login.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/skin/CSkinDialog.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace corvane {

// The edits' numbers as the dialog reads them: leading blanks, an optional sign and the digits
// that follow, as a decimal number (no digits: 0; too many: beyond every limit).
long long leadingNumber(const QString& text);

// The MAC address text read two hexadecimal digits per byte, first digit high, either case; a
// character that is not a hexadecimal digit counts as 0 and missing digits as 0.
std::array<std::uint8_t, 6> macFromText(const QString& text);

class CPrintConf : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 153;
    enum Id : int {
        IdMac = 1239,
        IdVersion = 1241,
        IdBaudrate = 1242,
        IdIpAddress = 1005,
        IdSubnetMask = 1006,
        IdGateway = 1007,
        IdPort = 1240,
        IdInactivity = 1001,
        IdDhcp = 1033,
        IdHttps = 1035,
        IdConfiguration = 1,
        IdClose = 2,
    };
    // The combo boxes sort their two items: index 0 off, index 1 on.
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;
    static constexpr int kMaxPort = 65535;
    static constexpr int kMaxInactivity = 3600;
    // Each value's edit, address box or list inside its named group box.
    static constexpr QSize kValueSize{128, 24};

    explicit CPrintConf(const HubServices& services);

    // Fills the controls from one row of the Printer Search list, its cells in column order.
    void loadPrinterRow(const QStringList& cells);
    // The record the "Configuration" button sends, from the controls.
    PrinterRecord recordFromControls() const;

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onPortChanged();
    void onInactivityChanged();
    void onConfiguration();
    void onConfigured(bool configured);
    void onClose();

    NoticeService& notices_;
    ModuleSession& session_;
    Navigation& navigation_;
    int port_ = 0;
    int inactivity_ = 0;
};

} // namespace corvane
