// The saved login password in its protected form: never clear text in the settings.
#pragma once

#include <QString>

namespace corvane {

// The text to store for `password`; empty for an empty password or when it cannot be protected
// (the password is then not saved rather than saved in the clear).
QString protectedPassword(const QString& password);

// The password back from its stored form; empty when it cannot be made readable.
QString readablePassword(const QString& stored);

} // namespace corvane
