// For the start-up benchmark (bench/startup.sh): with CORVANE_FIRST_PAINT_PROBE set, prints the
// wall-clock time of the first paint of the first window and of the main window, then ends the
// program. Without the variable nothing is installed.
#pragma once

class QApplication;

namespace corvane {

void installFirstPaintProbe(QApplication& app);

} // namespace corvane
