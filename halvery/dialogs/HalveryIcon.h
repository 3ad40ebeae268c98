// Icon 128: a small receipt printer, drawn in code at every size the window asks for.
#pragma once

#include <QIcon>

namespace halvery::ui {

QIcon halveryIcon();

} // namespace halvery::ui
