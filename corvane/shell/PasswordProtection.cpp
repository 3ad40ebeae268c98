#include "corvane/shell/PasswordProtection.h"

namespace corvane {

// Until the secret store is in place the password is simply not saved.
QString protectedPassword(const QString&) {
    return {};
}

QString readablePassword(const QString&) {
    return {};
}

} // namespace corvane
