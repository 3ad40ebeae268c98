// What the fleet's end-to-end tests share: loopback addresses of the test process's own and
// reading a report.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string>
#include <unistd.h>

namespace e2e {

// Addresses of this process's own: second octet `second` to `second` + 49, away from the ones
// other tests take; each `block` (0-7) is a third octet of its own.
inline std::string fleetAddress(unsigned second, int block, int index) {
    const auto pid = static_cast<unsigned>(::getpid());
    return "127." + std::to_string(second + pid % 50) + "." +
           std::to_string((pid / 50) % 32 * 8 + static_cast<unsigned>(block)) + "." +
           std::to_string(1 + index);
}

inline QJsonObject parseObject(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// A report's module entries by address.
inline std::map<std::string, QJsonObject> byAddress(const QJsonObject& report) {
    std::map<std::string, QJsonObject> out;
    for (const QJsonValue& v : report.value("modules").toArray())
        out[v.toObject().value("address").toString().toStdString()] = v.toObject();
    return out;
}

} // namespace e2e
