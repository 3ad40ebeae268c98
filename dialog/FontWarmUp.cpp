#include "dialog/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace dlg {

// FcInit loads the default configuration once per process; Qt's font database takes that one
// later instead of reading the files again. A failure here is the font database's to report.
FontWarmUp::FontWarmUp() : thread_([] { (void)FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace dlg
