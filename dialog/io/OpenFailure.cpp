#include "dialog/io/OpenFailure.h"

#include <cerrno>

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
    case EWOULDBLOCK:
        return OpenFailure::Busy;
    default:
        return OpenFailure::Other;
    }
}

std::string openFailureText(OpenFailure failure, std::string_view port) {
    const std::string name(port);
    switch (failure) {
    case OpenFailure::PermissionDenied:
        return "You do not have permission to use " + name +
               ". Ask your administrator to add your user to the \"dialout\" group, then log out "
               "and in again.";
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
