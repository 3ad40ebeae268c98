/*
 * Turns a roll-out chosen in the window into the files and command line that `corvane-cli fleet`
 * takes. rollOutFilesFor derives the profile and hosts paths from the report path, profileFileText
 * and hostsFileText fill those files, and rollOutCommandLine names them, passing each word through
 * shellWord. None of it writes a file or shares state.
 */
#include "corvane/fleet/RollOut.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <array>

namespace corvanecli {

namespace {

// A word made only of the listed characters passes bare. Any other word, the empty one included,
// is wrapped in single quotes, and each quote inside it becomes '\'', so it's turns into
// 'it'\''s'.
std::string shellWord(const std::string& word) {
    const bool plain =
        !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVW"
                                                "XYZ0123456789_-./=:@%+,") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

bool isPerPrinterField(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kPerPrinter{"dhcp", "ipAddress", "subnetMask",
                                                                 "gateway"};
    for (std::string_view field : kPerPrinter)
        if (field == name)
            return true;
    return false;
}

std::string profileFileText(const Changes& fields) {
    QJsonObject config;
    // Every value goes in as a JSON string, which changesFromJsonFile takes for text, number and
    // choice fields alike. The object's alphabetical key order does not matter, since the reader
    // walks the fields in record order.
    for (const auto& [name, value] : fields)
        config.insert(QString::fromStdString(name), QString::fromStdString(value));
    QJsonObject document;
    document.insert("config", config);
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

std::string hostsFileText(const std::vector<FleetModule>& modules) {
    std::string text;
    for (const FleetModule& module : modules) {
        in_addr a{};
        // The address is held in host order, while inet_ntop reads network order, so 0xC0A80001
        // prints as 192.168.0.1.
        a.s_addr = htonl(module.address);
        char dotted[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &a, dotted, sizeof dotted);
        text += std::string(dotted) + "\n";
    }
    return text;
}

RollOutFiles rollOutFilesFor(const std::string& reportPath) {
    return {reportPath + ".profile.json", reportPath + ".hosts"};
}

std::string rollOutCommandLine(const RollOutCommand& c) {
    std::string line = "corvane-cli --user " + shellWord(c.userId) + " --password-stdin fleet";
    line += " --hosts " + shellWord(c.files.hosts);
    if (c.profile)
        line += " --from " + shellWord(c.files.profile);
    if (!c.firmwarePath.empty())
        line += " --firmware " + shellWord(c.firmwarePath);
    if (!c.backupDir.empty())
        line += " --backup " + shellWord(c.backupDir);
    line += " --parallel " + std::to_string(c.parallel);
    line += " --report " + shellWord(c.reportPath) + " --resume";
    return line;
}

} // namespace corvanecli
