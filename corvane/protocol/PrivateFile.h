// Files that hold secrets (the configuration text carries the login password and the keys):
// written owner-only and never half-written.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

enum class PrivateFileStatus {
    Written,
    CannotOpen,  // no temporary file beside the target, or it could not take the target's place
    CannotWrite, // the bytes did not all reach the disk; the target is as it was
};

struct [[nodiscard]] PrivateFileResult {
    PrivateFileStatus status = PrivateFileStatus::Written;
    int error = 0; // errno of the step that failed

    explicit operator bool() const { return status == PrivateFileStatus::Written; }
};

// Writes `bytes` to a new 0600 file in the target's folder and renames it over `path`. An
// existing file keeps neither its mode nor its contents, a symbolic link at `path` is replaced
// rather than followed, and on any failure the target is untouched and no temporary is left.
PrivateFileResult writePrivateFile(const std::string& path, std::string_view bytes);

} // namespace corvane
