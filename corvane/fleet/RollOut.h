// The window's roll-out as the fleet records it. The ticked fields of a profile become a profile
// file of their own beside the report, and the ticked printers a hosts file, so the change the
// report records is exactly the one `corvane-cli fleet --from` that file records: the command
// line resumes a roll-out the window began, and the window one the command line began with
// those files.
#pragma once

#include "corvane/fleet/Fleet.h"
#include "corvane/fleet/ModuleSteps.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvanecli {

// The fields that differ from printer to printer (its address and how it gets one): a profile
// taken to many printers leaves them out unless the user ticks them.
bool isPerPrinterField(std::string_view name);

// {"config": {...}} of these fields, as changesFromJsonFile takes it back.
std::string profileFileText(const Changes& fields);

// One address a line, as `fleet --hosts` reads it.
std::string hostsFileText(const std::vector<FleetModule>& modules);

// The files a roll-out keeps beside its report.
struct RollOutFiles {
    std::string profile; // the ticked fields
    std::string hosts;   // the printers
};
RollOutFiles rollOutFilesFor(const std::string& reportPath);

// What the command line needs to run the same roll-out; the password is never on it.
struct RollOutCommand {
    std::string userId;
    RollOutFiles files;
    bool profile = false; // --from files.profile
    std::string firmwarePath;
    std::string backupDir;
    int parallel = kFleetDefaultParallel;
    std::string reportPath;
};
// "corvane-cli --user ID --password-stdin fleet --hosts ... --report R --resume", each word
// quoted for a POSIX shell where it needs it.
std::string rollOutCommandLine(const RollOutCommand& command);

} // namespace corvanecli
