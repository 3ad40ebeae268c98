// The line a page adds under its notice when a serial port did not open: why, and what to do.
#pragma once

#include "corvane/protocol/ModuleLink.h"
#include "dialog/io/OpenFailure.h"

#include <QString>
#include <QStringList>

namespace corvane {

// Why a serial port did not open, taken on the worker thread right after the attempt.
struct PortOpenFailure {
    dialog::io::OpenFailure reason = dialog::io::OpenFailure::None;
    QString device; // the device node the port name stands for
};

// What opening a module's link said, as the pages' outcomes carry it.
struct LinkOpenReport {
    bool portOpened = true;      // serial only: false when the port could not be opened
    PortOpenFailure openFailure; // ... and why
    QStringList linkNotices;     // what the link said on the way, in order
};
LinkOpenReport linkOpenReport(const LinkOpening& opening);

// The line for `failure`; empty when there is nothing useful to add.
QString portOpenDetail(const PortOpenFailure& failure);
// `notice`, followed on the next line by the detail when there is one.
QString withPortOpenDetail(const QString& notice, const PortOpenFailure& failure);

} // namespace corvane
