// The command line both windowed programs take: --help and --version are answered on the terminal
// without opening a window (or needing a display); --check-resources loads what the program
// needs from disk, says where it came from, and ends.
#pragma once

#include <QString>
#include <optional>

namespace dlg {

struct ProgramInfo {
    const char* name;    // the program's file name, as typed: "corvane"
    const char* version; // "1.0.0"
    QString description; // one line for --help
    QString resources;   // what --check-resources loads: "the skin"
};

// Call before the QApplication exists. When the arguments ask for help or the version, prints
// the answer and returns the exit status to end with; otherwise nothing.
std::optional<int> answerOnTerminal(int argc, char** argv, const ProgramInfo& info);

// Call once the QApplication exists (so Qt's own options are gone). Returns whether
// --check-resources was given; on an unknown option prints why and sets `exitNow` to 2.
bool wantsResourceCheck(const ProgramInfo& info, std::optional<int>& exitNow);

} // namespace dlg
