/*
 * Saves secret bytes by writing them to a hidden owner-only temporary file in the target's folder,
 * flushing it to disk, then renaming it over the target and flushing the folder. The caller gets a
 * status and the errno of the failing step. Every failure after the temporary exists removes it.
 */
#include "corvane/protocol/PrivateFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Leaves room for the suffix within the longest file name most file systems take.
constexpr std::size_t kMaxTempStem = 200;

// Loops because write() may take fewer bytes than asked. An interrupted call is retried, and a
// zero or negative count ends in false.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself must survive a crash, not only the bytes.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

PrivateFileResult writePrivateFile(const std::string& path, std::string_view bytes) {
    using S = PrivateFileStatus;
    if (path.empty() || path.back() == '/')
        return {S::CannotOpen, ENOENT};
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
        return {S::CannotOpen, EISDIR};

    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + "/." + name.substr(0, kMaxTempStem) + ".XXXXXX";

    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return {S::CannotOpen, errno};
    const auto fail = [&](PrivateFileStatus status) {
        // Captured before unlink() can change errno.
        const int error = errno;
        ::unlink(temp.c_str());
        return PrivateFileResult{status, error};
    };
    // mkostemp's mode is already 0600 less the umask; make it exactly 0600 whatever the umask.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const PrivateFileResult result = fail(S::CannotWrite);
        ::close(fd);
        return result;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved because close() may overwrite errno; when the write or fsync failed, its errno is put
    // back.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        if (!written)
            errno = writeError;
        return fail(S::CannotWrite);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(S::CannotOpen);
    syncFolder(folder);
    return {};
}

} // namespace corvane
