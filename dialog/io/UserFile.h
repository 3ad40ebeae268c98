// Files a user names: read only when they are regular files of a size their kind allows, and
// written only by replacing them whole, never through a symbolic link.
#pragma once

#include "dialog/io/UniqueFd.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dialog::io {

enum class FileError {
    None,
    Missing,      // nothing there to read (a dangling link included)
    NotRegular,   // a FIFO, a device, a socket or a folder: refused without waiting on it
    Unreadable,   // there, but could not be opened or read
    TooLarge,     // more bytes than the kind allows
    CannotCreate, // no temporary file beside the target, or it could not take the target's place
    CannotWrite,  // the bytes did not all reach the disk; the target is as it was
};

struct [[nodiscard]] FileStatus {
    FileError error = FileError::None;
    int errnum = 0; // errno of the step that failed, for the command-line tools' messages

    explicit operator bool() const { return error == FileError::None; }
};

// A regular file opened for reading. The descriptor is positioned at the start.
struct [[nodiscard]] OpenedFile {
    FileStatus status;
    UniqueFd fd;
    std::uint64_t size = 0;

    explicit operator bool() const { return static_cast<bool>(status); }
};

struct [[nodiscard]] FileBytes {
    FileStatus status;
    std::string bytes;

    explicit operator bool() const { return static_cast<bool>(status); }
};

enum class FileLinks {
    Follow, // a link to a regular file reads as that file
    Refuse, // a link is NotRegular: for files only their owner may have placed (a key)
};

// Opens `path` when it is a regular file of at most `maxBytes`. Anything else is refused at
// once: its kind is checked before the open, and the open does not wait, in case the path
// changed in between.
OpenedFile openUserFile(const std::string& path, std::uint64_t maxBytes,
                        FileLinks links = FileLinks::Follow);

// The whole of `path`, under the same rules. A file that grows past `maxBytes` while it is read
// is TooLarge too.
FileBytes readUserFile(const std::string& path, std::uint64_t maxBytes);

enum class FileAccess {
    Shared,    // a new file gets the usual mode (the umask applies); a replaced file keeps its own
    OwnerOnly, // may hold a secret: exactly 0600, whatever was there before
};

enum class FileDurability {
    Synced,   // on the disk, and its rename too, before the commit returns: survives a crash
    Unsynced, // whole and in place at once, written out when the system does: for copies that
              // are only read back at once (a simulator keeping what it received)
};

// A file that takes the place of `path` only once it is whole: the bytes go to a new temporary
// file in the target's folder, which commit() renames over `path`. A symbolic link at `path` is
// replaced, never followed; a folder, FIFO or device there is refused (NotRegular). Until
// commit() succeeds the target is untouched; a file dropped uncommitted leaves no temporary.
// For writes that are prepared before the bytes exist (the target is checked up front).
class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Checks the target and creates the temporary.
    FileStatus open(const std::string& path, FileAccess access = FileAccess::Shared);
    // Appends to the temporary; false (and commit() fails) when the bytes did not all go.
    bool write(std::string_view bytes);
    // Flushes the temporary to the disk (unless Unsynced) and renames it over the target.
    FileStatus commit(FileDurability durability = FileDurability::Synced);
    // Removes the temporary; the target stays as it was.
    void discard();

private:
    std::string path_;
    std::string folder_;
    std::string temp_;
    UniqueFd fd_;
    FileStatus failure_;
};

// Writes `bytes` as one ReplacingFile: opened, written and committed.
FileStatus writeUserFile(const std::string& path, std::string_view bytes,
                         FileAccess access = FileAccess::Shared,
                         FileDurability durability = FileDurability::Synced);

// Whether anything at all is at `path`, a dangling link included: the test for "exists,
// replace it only when asked".
bool userFileExists(const std::string& path);

} // namespace dialog::io
