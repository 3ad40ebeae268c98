/*
 * Reads and writes files a user names. openUserFile checks the path's kind with stat or lstat
 * before opening and again with fstat on the opened descriptor, so a path changed in between is
 * still refused; readUserFile reads through it to at most one byte past the limit. ReplacingFile
 * writes into a new hidden temporary beside the target, created exclusively and never through a
 * link, and commit() syncs, closes and renames it over the target, while discard() and the
 * destructor remove an uncommitted temporary. open() must succeed before write() and commit(); a
 * failed write is kept and returned by commit().
 */
#include "dialog/io/UserFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace dialog::io {

namespace {

// Leaves room for the suffix within the longest file name most file systems take.
constexpr std::size_t kMaxTempStem = 200;
// A new name is tried only when the last one already existed; after 100 such clashes the create
// fails.
constexpr int kTempAttempts = 100;

FileStatus failed(FileError error, int errnum) {
    return {error, errnum};
}

bool writeAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked, so the rest is sent again; EINTR repeats the same
    // call.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            // Nothing written and no error: report it as an I/O error, not a stale errno.
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself must survive a crash, not only the bytes.
void syncFolder(const std::string& folder) {
    // A folder that cannot be opened or synced is ignored: the rename has already happened and
    // commit still reports success.
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

std::string randomSuffix() {
    static std::atomic<unsigned> counter{0};
    // Seeded per thread from random_device and the process id; the shared counter mixed in below
    // keeps two calls apart even if two seeds match.
    thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t value = (static_cast<std::uint64_t>(random()) << 32) ^ random() ^ ++counter;
    std::string suffix;
    for (int i = 0; i < 8; ++i, value /= sizeof kLetters - 1)
        suffix += kLetters[value % (sizeof kLetters - 1)];
    return suffix;
}

// A new temporary beside the target, created with `mode` (less the umask) and never through a
// link; its name in `temp`.
UniqueFd createTemporary(const std::string& folder, const std::string& name, mode_t mode,
                         std::string& temp) {
    // For the target "/home/u/notes.txt" this gives "/home/u/.notes.txt." followed by eight random
    // letters; the name is cut to 200 characters first.
    const std::string stem = folder + "/." + name.substr(0, kMaxTempStem) + ".";
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        temp = stem + randomSuffix();
        UniqueFd fd(
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        // Any error but EEXIST (no permission, no such folder) ends the loop at once, with an
        // invalid descriptor and the errno of the open.
        if (fd || errno != EEXIST)
            return fd;
    }
    return UniqueFd();
}

} // namespace

OpenedFile openUserFile(const std::string& path, std::uint64_t maxBytes, FileLinks links) {
    const bool follow = links == FileLinks::Follow;
    OpenedFile file;
    // Records the status, closes any descriptor opened so far and moves the result out.
    const auto refuse = [&](FileError error, int errnum) {
        file.status = failed(error, errnum);
        file.fd.reset();
        return std::move(file);
    };
    struct stat before {};
    // lstat when links are refused, so a link is seen as itself and refused below as NotRegular
    // with ELOOP.
    if ((follow ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before)) != 0)
        return refuse(errno == ENOENT || errno == ENOTDIR ? FileError::Missing
                                                          : FileError::Unreadable,
                      errno);
    if (!S_ISREG(before.st_mode))
        return refuse(FileError::NotRegular, S_ISDIR(before.st_mode)   ? EISDIR
                                             : S_ISLNK(before.st_mode) ? ELOOP
                                                                       : EINVAL);
    // O_NONBLOCK keeps a FIFO swapped in after the check from blocking the open; with Refuse,
    // O_NOFOLLOW makes a link placed since the lstat fail with ELOOP, reported as NotRegular.
    file.fd.reset(::open(path.c_str(),
                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW)));
    if (!file.fd)
        return refuse(errno == ENOENT  ? FileError::Missing
                      : errno == ELOOP ? FileError::NotRegular
                                       : FileError::Unreadable,
                      errno);
    struct stat info {};
    // The fstat judges the file actually opened, not whatever the path named at the first check.
    if (::fstat(file.fd.get(), &info) != 0)
        return refuse(FileError::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return refuse(FileError::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return refuse(FileError::TooLarge, EFBIG);
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

FileBytes readUserFile(const std::string& path, std::uint64_t maxBytes) {
    FileBytes result;
    OpenedFile file = openUserFile(path, maxBytes);
    if (!file) {
        result.status = file.status;
        return result;
    }
    // One byte more than allowed shows a file that grew since it was measured.
    const std::uint64_t limit = maxBytes + 1;
    // Room for the measured size plus one byte, capped at the limit: maxBytes 100 and a 40-byte
    // file give 41 bytes, so the read that returns 0 needs no growth.
    result.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.size + 1, limit)));
    std::size_t got = 0;
    for (;;) {
        // A full buffer stops at the limit or grows to twice its size plus 4096, capped: a 41-byte
        // buffer filled under maxBytes 100 grows to 101.
        if (got == result.bytes.size()) {
            if (got >= limit)
                break;
            result.bytes.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::uint64_t{got} * 2 + 4096, limit)));
        }
        const ssize_t n =
            ::read(file.fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = failed(FileError::Unreadable, errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // Holding the extra byte means the file grew past maxBytes while it was read.
    if (got > maxBytes) {
        result.status = failed(FileError::TooLarge, EFBIG);
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(got);
    return result;
}

FileStatus ReplacingFile::open(const std::string& path, FileAccess access) {
    // Drops the temporary of an earlier uncommitted open and clears an earlier write failure so
    // neither carries over.
    discard();
    failure_ = {};
    // An empty path or one ending in '/' names no file to create.
    if (path.empty() || path.back() == '/')
        return failed(FileError::CannotCreate, ENOENT);
    struct stat existing {};
    // lstat, so a link at the path is judged as itself: accepted here and later replaced by the
    // rename, not followed.
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failed(FileError::NotRegular, EISDIR);
    if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return failed(FileError::NotRegular, EINVAL);

    const auto slash = path.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    // A replaced regular file keeps its mode (a link's target is not ours to copy); a new one
    // gets the usual mode, less the umask, as any program's new file does.
    const bool keepMode = access == FileAccess::Shared && exists && S_ISREG(existing.st_mode);
    // OwnerOnly forces 0600 whatever the umask took off; a kept mode copies the old file's
    // permission and special bits; 0 leaves the mode the create gave (0666 less the umask).
    const mode_t exact = access == FileAccess::OwnerOnly ? mode_t{S_IRUSR | S_IWUSR}
                         : keepMode                      ? existing.st_mode & 07777
                                                         : mode_t{0};
    std::string temp;
    UniqueFd fd = createTemporary(folder, name,
                                  access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : 0666, temp);
    if (!fd)
        return failed(FileError::CannotCreate, errno);
    // A failed fchmod removes the temporary so nothing is left behind.
    if (exact != 0 && ::fchmod(fd.get(), exact) != 0) {
        const int error = errno;
        fd.reset();
        ::unlink(temp.c_str());
        return failed(FileError::CannotWrite, error);
    }
    // Members are set only on success, so after a failed open write() refuses and commit() reports
    // CannotCreate with EBADF.
    path_ = path;
    folder_ = std::move(folder);
    temp_ = std::move(temp);
    fd_ = std::move(fd);
    return {};
}

bool ReplacingFile::write(std::string_view bytes) {
    // After one failed write every later one is refused, so the temporary never holds bytes with a
    // gap; commit() returns that first failure.
    if (!fd_ || failure_.error != FileError::None)
        return false;
    if (!writeAll(fd_.get(), bytes)) {
        failure_ = failed(FileError::CannotWrite, errno);
        return false;
    }
    return true;
}

FileStatus ReplacingFile::commit(FileDurability durability) {
    const bool synced = durability == FileDurability::Synced;
    if (!fd_)
        return failed(FileError::CannotCreate, EBADF);
    const auto fail = [&](FileStatus status) {
        discard();
        return status;
    };
    if (failure_.error != FileError::None)
        return fail(failure_);
    if (synced && ::fsync(fd_.get()) != 0)
        return fail(failed(FileError::CannotWrite, errno));
    // release() hands the descriptor to this close, so fd_ never closes it again; a close error
    // counts as a failed write.
    if (::close(fd_.release()) != 0)
        return fail(failed(FileError::CannotWrite, errno));
    if (::rename(temp_.c_str(), path_.c_str()) != 0)
        return fail(failed(FileError::CannotCreate, errno));
    // Cleared once the temporary's name is gone, so discard() and the destructor unlink nothing
    // afterwards.
    temp_.clear();
    if (synced)
        syncFolder(folder_);
    return {};
}

void ReplacingFile::discard() {
    fd_.reset();
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

FileStatus writeUserFile(const std::string& path, std::string_view bytes, FileAccess access,
                         FileDurability durability) {
    ReplacingFile file;
    if (const FileStatus opened = file.open(path, access); !opened)
        return opened;
    // The result can be ignored: a failure is kept in the file and returned by commit().
    file.write(bytes);
    return file.commit(durability);
}

// lstat, so a dangling link counts as something there.
bool userFileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace dialog::io
