/*
 * Maps the errno an open left behind to an OpenFailure, finds the group that may open a device
 * node, and turns a failure into an English sentence for the command-line tools. openFailureText
 * uses the group only for PermissionDenied.
 */
#include "dialog/io/OpenFailure.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <vector>

namespace dialog::io {

OpenFailure openFailureFromErrno(int error) {
    switch (error) {
    case 0:
        return OpenFailure::None;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return OpenFailure::NoSuchDevice;
    case EACCES:
    case EPERM:
    case EROFS:
        return OpenFailure::PermissionDenied;
    case EBUSY:
    // A non-blocking claim refused because another holder has it reports EWOULDBLOCK, counted as
    // Busy like EBUSY.
    case EWOULDBLOCK:
        return OpenFailure::Busy;
    default:
        return OpenFailure::Other;
    }
}

std::string deviceAccessGroup(const std::string& path) {
    struct stat node {};
    // Falls back to "dialout" when the node cannot be stat'ed, belongs to root's group (gid 0), or
    // does not give its group both read and write.
    if (::stat(path.c_str(), &node) != 0 || node.st_gid == 0 ||
        (node.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return "dialout";
    // getgrgid_r fills `entry` from this buffer; an entry too big for it fails with ERANGE and
    // also falls back to "dialout", as does an unknown gid or an empty name.
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(node.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_name == nullptr || found->gr_name[0] == '\0')
        return "dialout";
    return found->gr_name;
}

std::string openFailureText(OpenFailure failure, std::string_view port, std::string_view group) {
    const std::string name(port);
    switch (failure) {
    case OpenFailure::PermissionDenied:
        return "You do not have permission to use " + name +
               ". Ask your administrator to add your user to the \"" + std::string(group) +
               "\" group, then log out and in again.";
    case OpenFailure::Busy:
        return name + " is in use by another program. Close that program and try again.";
    case OpenFailure::NoSuchDevice:
        return name + " does not exist. Check the cable and the port name.";
    case OpenFailure::None:
    case OpenFailure::Other:
        break;
    }
    return {};
}

} // namespace dialog::io
