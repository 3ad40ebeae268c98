// The line a page adds under its notice when a serial port did not open: why, and what to do.
#pragma once

#include "dialog/io/OpenFailure.h"

#include <QString>

namespace corvane {

class SerialLink;

// Why a serial port did not open, taken on the worker thread right after the attempt.
struct PortOpenFailure {
    dialog::io::OpenFailure reason = dialog::io::OpenFailure::None;
    QString device; // the device node the port name stands for
};

// The reason `link`'s last openSerial() failed.
PortOpenFailure portOpenFailure(const SerialLink& link);

// The line for `failure`; empty when there is nothing useful to add.
QString portOpenDetail(const PortOpenFailure& failure);
// `notice`, followed on the next line by the detail when there is one.
QString withPortOpenDetail(const QString& notice, const PortOpenFailure& failure);

} // namespace corvane
