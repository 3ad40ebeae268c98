// Icon 128: a small receipt printer, drawn in code at every size the window asks for.
#pragma once

#include <QIcon>

namespace halvery {
namespace ui {

QIcon halveryIcon();

} // namespace ui
} // namespace halvery
