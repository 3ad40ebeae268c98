/*
 * Turns the link's open result into the pages' report, and a serial open failure into the line
 * shown under a notice.
 */
#include "corvane/pages/PortOpenDetail.h"

#include "corvane/protocol/SerialLink.h"

#include <QCoreApplication>

namespace corvane {

LinkOpenReport linkOpenReport(const LinkOpening& opening) {
    LinkOpenReport report;
    report.portOpened = opening.opened;
    // The device node is kept alongside the reason, because every message below names it.
    report.openFailure = {opening.failure, QString::fromStdString(opening.device)};
    for (const std::string& notice : opening.notices)
        report.linkNotices << QString::fromStdString(notice);
    return report;
}

QString portOpenDetail(const PortOpenFailure& failure) {
    using dialog::io::OpenFailure;
    const QString& port = failure.device;
    switch (failure.reason) {
    case OpenFailure::PermissionDenied:
        return QCoreApplication::translate(
                   "PortOpenDetail",
                   "You do not have permission to use %1. Ask your administrator to add your user "
                   "to the \"%2\" group, then log out and in again.")
            .arg(port, QString::fromStdString(dialog::io::deviceAccessGroup(port.toStdString())));
    case OpenFailure::Busy:
        return QCoreApplication::translate(
                   "PortOpenDetail",
                   "%1 is in use by another program. Close that program and try again.")
            .arg(port);
    case OpenFailure::NoSuchDevice:
        return QCoreApplication::translate("PortOpenDetail",
                                           "%1 does not exist. Check the cable and the port name.")
            .arg(port);
    case OpenFailure::None:
    case OpenFailure::Other:
        // None and Other produce no line, so withPortOpenDetail returns the notice unchanged.
        break;
    }
    return {};
}

QString withPortOpenDetail(const QString& notice, const PortOpenFailure& failure) {
    const QString detail = portOpenDetail(failure);
    // For example, a Busy failure on a device gives the notice, then a newline, then the "in use
    // by another program" line naming that device.
    return detail.isEmpty() ? notice : notice + QLatin1Char('\n') + detail;
}

} // namespace corvane
