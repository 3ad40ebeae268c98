// What the window's roll-out hands the command line: the ticked fields as a profile file the
// fleet's reader takes back unchanged, and a command line a POSIX shell splits into the very
// words meant, whatever the paths hold.
#include "corvane/fleet/ModuleSteps.h"
#include "corvane/fleet/RollOut.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvanecli;

namespace {

std::string tempDir() {
    std::string dir = "/tmp/corvane-rollout-plan-" + std::to_string(::getpid());
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

// The words /bin/sh makes of `line`, one a line (none holds a line break). The line reaches
// the inner shell through the environment, so nothing but that shell reads it.
std::vector<std::string> shellWords(const std::string& line) {
    const std::string script = "for w in " + line + "; do printf '%s\\n' \"$w\"; done";
    if (::setenv("ROLLOUT_LINE", script.c_str(), 1) != 0)
        return {};
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen("/bin/sh -c \"$ROLLOUT_LINE\"", "r"),
                                               ::pclose);
    std::vector<std::string> words;
    if (!pipe)
        return words;
    char buffer[4096];
    std::string current;
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        current += buffer;
        if (!current.empty() && current.back() == '\n') {
            current.pop_back();
            words.push_back(current);
            current.clear();
        }
    }
    return words;
}

} // namespace

TEST(RollOutPlan, TheTickedFieldsComeBackAsTheyWereTicked) {
    const std::string dir = tempDir();
    const Changes ticked{{"printerName", "Shop \"North\" \\ 2"},
                         {"inactivityTime", "600"},
                         {"userPassword", "s3cret"}};
    const std::string path = dir + "/profile.json";
    std::ofstream(path) << profileFileText(ticked);
    Changes back;
    std::string why, content;
    ASSERT_EQ(changesFromJsonFile(path, back, why, &content), JsonChanges::Read) << why;
    EXPECT_EQ(content, profileFileText(ticked));
    // The reader takes them in its own (the file's key) order; every one is there as it was.
    std::map<std::string, std::string> want(ticked.begin(), ticked.end()),
        got(back.begin(), back.end());
    EXPECT_EQ(got, want);
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

TEST(RollOutPlan, OnlyTheAddressSettingsArePerPrinter) {
    for (const char* name : {"ipAddress", "subnetMask", "gateway", "dhcp"})
        EXPECT_TRUE(isPerPrinterField(name)) << name;
    for (const char* name : {"printerName", "ssid", "trapIpAddress", "portNumber", ""})
        EXPECT_FALSE(isPerPrinterField(name)) << name;
}

TEST(RollOutPlan, TheShellSplitsTheCommandLineIntoTheWordsMeant) {
    RollOutCommand command;
    command.userId = "O'Brien admin";
    command.files = rollOutFilesFor("/tmp/my reports/roll$out;`x`.json");
    command.profile = true;
    command.firmwarePath = "/tmp/fw/WLAN M0231.bin";
    command.backupDir = "";
    command.parallel = 8;
    command.reportPath = "/tmp/my reports/roll$out;`x`.json";
    const std::string line = rollOutCommandLine(command);
    const std::vector<std::string> words = shellWords(line);
    const std::vector<std::string> want{"corvane-cli",
                                        "--user",
                                        "O'Brien admin",
                                        "--password-stdin",
                                        "fleet",
                                        "--hosts",
                                        "/tmp/my reports/roll$out;`x`.json.hosts",
                                        "--from",
                                        "/tmp/my reports/roll$out;`x`.json.profile.json",
                                        "--firmware",
                                        "/tmp/fw/WLAN M0231.bin",
                                        "--parallel",
                                        "8",
                                        "--report",
                                        "/tmp/my reports/roll$out;`x`.json",
                                        "--resume"};
    EXPECT_EQ(words, want) << line;
}
