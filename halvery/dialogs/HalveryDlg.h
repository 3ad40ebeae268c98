// Halvery's main dialog (dialog 102): the communication settings (serial, USB or TCP), kept in
// the settings store, and the three tools. It owns what the tools share: the printer context
// with its port, the memory switch set and the NV image store.
#pragma once

#include "dialog/DialogLayer.h"
#include "dialog/Job.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/dialogs/FirmwareDlg.h"

#include <QStringList>
#include <functional>
#include <vector>

class QAction;

namespace halvery {
namespace ui {

enum class Interface { Serial = 0, Usb = 1, Tcp = 2 };

class CHalveryDlg : public dlg::CDialog {
    Q_OBJECT

public:
    explicit CHalveryDlg(QWidget* parent = nullptr);
    ~CHalveryDlg() override;

    // The setting fields, as the controls last gave them.
    QString settingPort;
    int settingSpeed = 0;
    int settingParity = 0;
    int settingDataBits = 0;
    int settingStopBits = 0;
    int settingFlow = 0;
    // Every pause before a read slept whole, for a printer that needs it.
    bool settingFixedPauses = false;
    QStringList usbPaths;

    PrinterContext& context() { return context_; }
    MemorySwitchSet& switches() { return switches_; }
    NvImageStore& nvStore() { return nvStore_; }

    void takeSettings();
    void fillInterfaceControls();
    // Copies the setting fields into the context (and applies them to its port).
    void copySettingsToContext();
    PortSettings portSettings() const;
    void saveSettings() const;

    // Where USB printers come from (tests point it at a folder of their own).
    std::function<std::vector<UsbPrinter>()> usbEnumerator;
    // Where the serial ports come from (tests give their own list). It runs on a worker thread,
    // after the dialog's first paint and whenever serial is chosen again.
    std::function<QStringList()> serialEnumerator;
    // Every command wait is multiplied by this (tests shorten silent printers' time-outs).
    double timeScale = 1.0;

    void editMemorySwitches();
    void openNvImageManager();
    void openFirmwareManager();
    void showAbout();

    void reject() override; // the close box: nothing is saved

protected:
    dlg::MessageTable messageTable() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void fitToContents();
    void restoreSettings();
    void onInterfaceChanged();
    void onExit();
    Interface currentInterface() const;
    void startPortListing();
    void onListPorts(qintptr, qintptr);
    void onPortsListed(qintptr, qintptr);
    // Waits for a listing still running (or lists now when none ever ran) and shows it.
    void settlePortList();
    void showPortList(const QStringList& ports);

    PrinterContext context_;
    MemorySwitchSet switches_;
    NvImageStore nvStore_;
    QAction* about_ = nullptr;

    static constexpr int kListPorts = 0x8001;
    static constexpr int kPortsListed = 0x8002;
    // The serial ports last listed; empty until the first listing has come.
    QStringList serialPorts_;
    bool portsKnown_ = false;
    bool painted_ = false;
    dlg::DialogJob<QStringList> ports_{*this, 0, kPortsListed};
};

} // namespace ui
} // namespace halvery
