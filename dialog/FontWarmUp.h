// The system's font configuration loaded on a thread of its own at start-up, while the program
// connects to the display and prepares its first window: reading it is the largest single part
// of a start, and nothing but the first text measured needs it.
//
//   FontWarmUp fonts;              // before the QApplication
//   QApplication app(argc, argv);
//   ...
//   fonts.wait();                  // before the first window measures a text
#pragma once

#include <thread>

namespace dlg {

class FontWarmUp {
public:
    FontWarmUp();
    // Waits for the loading, so that no thread outlives the program's start.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is loaded. The font database loads it itself otherwise:
    // waiting first keeps it from being read twice at once.
    void wait();

private:
    std::thread thread_;
};

} // namespace dlg
