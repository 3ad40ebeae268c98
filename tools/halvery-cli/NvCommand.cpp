// nv list | print KEY | print-all | delete KEY | delete-all | download ... | save OUT.prn ...
#include "Cli.h"
#include "Texts.h"
#include "halvery/commands/NvImageStore.h"

#include <QJsonArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

using halvery::NvImageStore;
namespace Result = halvery::Result;
using halverycli::Cli;

// Printed with usage errors when the action is missing or unknown; the text given at registration
// spreads the same forms over several lines.
constexpr const char* kUsage =
    "nv list | nv print KEY | nv print-all | nv delete KEY | "
    "nv delete-all | nv download [--auto | --key KK]... "
    "[--brightness B] [--photo | --logo] IMAGE.bmp... | nv save OUT.prn [--model CLASS "
    "--version N] [--auto | --key KK]... [--brightness B] [--photo | --logo] IMAGE.bmp...";

// One picture of a download: its file, brightness, key code (empty: automatic) and conversion.
struct Picture {
    std::string path;
    // From 0 to 100, as parsePictures checks; it is the value in force when the path was read.
    int brightness = 0;
    // Two characters when given; empty means a code is chosen automatically, and the short family
    // uses no code at all.
    std::string key;
    halvery::Conversion conversion = halvery::Conversion::Logo;
};

// autoKeys is set by --auto anywhere in the arguments; modelName and version are filled only for
// save and must come as a pair.
struct PictureList {
    bool autoKeys = false;
    std::vector<Picture> pictures;
    std::string modelName;
    std::optional<std::uint32_t> version;
};

// Reads [--auto | --key KK]... [--brightness B] [--photo | --logo] IMAGE... (and
// --model/--version for save). A --key belongs to the next picture; a brightness and a
// conversion hold for the pictures after it.
std::string parsePictures(const std::vector<std::string>& args, std::size_t from, bool save,
                          PictureList& list) {
    // A --key waits here until the next picture path takes it.
    std::string pendingKey;
    int brightness = 0;
    halvery::Conversion conversion = halvery::Conversion::Logo;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that lacks its value at the end fails the tests below and reaches the "--"
        // branch, e.g. a trailing --key gives "unknown or incomplete option --key".
        const bool hasValue = i + 1 < args.size();
        if (a == "--auto") {
            list.autoKeys = true;
        } else if (a == "--photo") {
            conversion = halvery::Conversion::Photo;
        } else if (a == "--logo") {
            conversion = halvery::Conversion::Logo;
        } else if (a == "--key" && hasValue) {
            pendingKey = args[++i];
            // "A1" passes; "A" or "A12" is refused.
            if (pendingKey.size() != 2)
                return "--key: two characters";
        } else if (a == "--brightness" && hasValue) {
            char* end = nullptr;
            const long b = std::strtol(args[++i].c_str(), &end, 10);
            // The end check rejects empty text and trailing characters such as "50x", before which
            // strtol would simply stop.
            if (args[i].empty() || *end != '\0' || b < 0 || b > 100)
                return "--brightness: 0 to 100";
            brightness = static_cast<int>(b);
        } else if (save && a == "--model" && hasValue) {
            list.modelName = args[++i];
        } else if (save && a == "--version" && hasValue) {
            char* end = nullptr;
            const long long v = std::strtoll(args[++i].c_str(), &end, 10);
            // The upper bound keeps the value within std::uint32_t before the cast.
            if (args[i].empty() || *end != '\0' || v < 0 || v > 0xFFFFFFFFLL)
                return "--version: a version number such as 1040 or 101000";
            list.version = static_cast<std::uint32_t>(v);
        } else if (a.rfind("--", 0) == 0) {
            return "unknown or incomplete option " + a;
        } else {
            // Each picture takes the brightness and conversion then in force, plus the pending
            // key: --key A1 a.bmp --photo b.bmp gives a.bmp key A1 as logo and b.bmp no key as
            // photo.
            list.pictures.push_back({a, brightness, pendingKey, conversion});
            pendingKey.clear();
        }
    }
    if (!pendingKey.empty())
        return "--key without a picture after it";
    if (list.pictures.empty())
        return "no picture given";
    if (list.pictures.size() > 254)
        return "at most 254 pictures";
    // True when exactly one of the pair is given: --model alone makes false != true.
    if (save && list.modelName.empty() != !list.version.has_value())
        return "--model and --version go together";
    // An empty message means the arguments parsed.
    return {};
}

// Builds the image list and the records, as the NV image manager does for a download or a
// save. `inUse` are the codes the manual keys must avoid; automatic codes skip the printer's.
bool prepare(Cli& cli, NvImageStore& store, const PictureList& list,
             std::vector<std::string> inUse) {
    // Automatic codes are drawn against store.keyCodes, while manual keys are checked against
    // inUse.
    halvery::AutoKeyCode automatic;
    // Both lists are emptied first, so pictures from an earlier call are not carried into this
    // one.
    store.removeAllEntries();
    store.clearDownloads();
    for (const Picture& p : list.pictures) {
        halvery::PictureProblem problem;
        // Entries are numbered from the current image count plus one.
        auto entry = store.createEntry(static_cast<int>(store.images.size()) + 1, p.path,
                                       p.brightness, &problem);
        if (!entry) {
            cli.failMessage("Failed to load image file! " + p.path + ": " +
                            halverycli::pictureProblemText(problem));
            return false;
        }
        entry->conversion = p.conversion;
        // A refused entry is reported as a memory overflow, in addition to the message.
        if (store.addEntry(*entry) != Result::Success) {
            cli.failMessage("NV image area too small! " + p.path);
            cli.fail("add image", Result::MemoryOverflow);
            return false;
        }
        bool ok = false;
        // The short family takes no key code, so --key and --auto have no effect for it.
        if (store.context->shortFamily()) {
            ok = store.prepareShort(*entry, &problem);
        } else {
            std::string key = p.key;
            if (key.empty()) {
                if (!list.autoKeys) {
                    cli.failMessage("no key code for " + p.path + " (give --key KK or --auto)");
                    return false;
                }
                const auto next = automatic.next(store.keyCodes);
                if (!next) {
                    cli.failMessage("no free key code left");
                    return false;
                }
                key = *next;
            } else if (std::find(inUse.begin(), inUse.end(), key) != inUse.end()) {
                cli.failMessage("Exists address! " + key);
                return false;
            }
            inUse.push_back(key);
            ok = store.prepareStandard(*entry, key, &problem);
        }
        if (!ok) {
            cli.failMessage(p.path + ": " + halverycli::pictureProblemText(problem));
            return false;
        }
    }
    return true;
}

QJsonArray keyList(const std::vector<std::string>& codes) {
    QJsonArray out;
    for (const std::string& code : codes)
        out.append(halverycli::latin1(code));
    return out;
}

// Reads the key codes (standard family) or the remembered count (short family).
int readKeys(Cli& cli, NvImageStore& store) {
    // NothingStored is not an error: an empty printer gives an empty code list, so nv list reports
    // count 0.
    const int rc = cli.context.shortFamily() ? store.readKeyCodesShort() : store.readKeyCodes();
    if (rc == Result::NothingStored) {
        store.keyCodes.clear();
        return Result::Success;
    }
    // Other results are reported in two lines and handed back unchanged.
    if (rc != Result::Success) {
        cli.failMessage(halverycli::stringTableText(halvery::ui::Str::NvAddressFailed));
        cli.fail("read key codes", rc);
    }
    return rc;
}

// Turns a result code into an exit status, reporting a failure as a write failure plus the step
// and the code.
int checked(Cli& cli, const char* step, int rc) {
    if (rc == Result::Success)
        return halverycli::kExitOk;
    cli.failMessage(halverycli::stringTableText(halvery::ui::Str::WriteDataFailed));
    return cli.fail(step, rc);
}

int download(Cli& cli, NvImageStore& store, const PictureList& list) {
    if (readKeys(cli, store) != Result::Success)
        return halverycli::kExitFailure;
    // The printer's current codes become inUse, so a manual key already stored there is refused.
    if (!prepare(cli, store, list, store.keyCodes))
        return halverycli::kExitFailure;
    const bool isShort = cli.context.shortFamily();
    const std::uint32_t total = store.downloadTotal();
    // The short family first announces the number of records and the total byte count.
    if (isShort)
        if (checked(cli, "download header",
                    store.writeDownloadHeader(store.downloads.size(), total)) != 0)
            return halverycli::kExitFailure;
    // The printer stores each picture before it takes the next.
    const auto interval = std::chrono::milliseconds(isShort ? 100 : 1000);
    std::uint64_t sent = 0;
    for (std::size_t i = 0; i < store.downloads.size(); ++i) {
        // There is no pause before the first record.
        if (i > 0)
            std::this_thread::sleep_for(interval);
        const halvery::NvImageData& record = store.downloads[i];
        if (checked(cli, "send image", store.sendImage(record)) != 0)
            return halverycli::kExitFailure;
        sent += record.length();
        // Progress is cumulative over the total: records of 1000 and 2000 bytes show 33% and then
        // 100%; the max with 1 keeps an empty total from dividing by zero.
        cli.progress(record.name + halverycli::stringTableText(halvery::ui::Str::Downloading),
                     static_cast<int>(sent * 100 / std::max<std::uint32_t>(total, 1)));
    }
    cli.field(QStringLiteral("downloaded"), static_cast<qint64>(store.downloads.size()));
    cli.field(QStringLiteral("bytes"), static_cast<qint64>(total));
    // The short family records the picture count after sending; readKeys reads it back as the
    // remembered count.
    if (isShort) {
        store.nvCount = static_cast<std::int32_t>(store.downloads.size());
        store.writeCount(store.nvCount);
    }
    // After a 200 ms pause the codes are read again, so key-codes lists what the printer holds
    // after the download.
    store.clearDownloads();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    store.keyCodes.clear();
    if (readKeys(cli, store) != Result::Success)
        return halverycli::kExitFailure;
    cli.field(QStringLiteral("key-codes"), keyList(store.keyCodes));
    return halverycli::kExitOk;
}

// With --model and --version no printer is contacted and no codes are read; otherwise the printer
// is identified and its codes are read first.
int save(Cli& cli, NvImageStore& store, const std::string& out, const PictureList& list) {
    if (!list.modelName.empty()) {
        const auto modelClass = halvery::modelClassFromName(list.modelName);
        // A name that does not parse and one parsed as Unrecognised are both refused.
        if (!modelClass || *modelClass == halvery::ModelClass::Unrecognised)
            return cli.usageError("--model: K500, K500Z, K500VV, K600, K700 or HB880");
        cli.context.modelClass = *modelClass;
        cli.context.version = *list.version;
    } else {
        if (cli.options.port.empty())
            return cli.usageError("nv save needs --port, or --model and --version");
        if (cli.identify() != Result::Success)
            return halverycli::kExitFailure;
        if (readKeys(cli, store) != Result::Success)
            return halverycli::kExitFailure;
    }
    // Manual codes only have to differ from each other in a print file.
    if (!prepare(cli, store, list, {}))
        return halverycli::kExitFailure;
    if (!store.saveAsFile(out))
        return cli.failMessage("cannot write " + out);
    cli.field(QStringLiteral("file"), QString::fromStdString(out));
    cli.field(QStringLiteral("pictures"), static_cast<qint64>(store.downloads.size()));
    cli.field(QStringLiteral("result"), QStringLiteral("Saving print files are finished."));
    return halverycli::kExitOk;
}

// All argument checks finish before the port is touched. save returns from inside them because it
// may run without a port, and download falls through to the shared port and identify steps.
int runNv(Cli& cli, const std::vector<std::string>& args) {
    if (args.empty())
        return cli.usageError(kUsage);
    const std::string& action = args[0];
    NvImageStore store;
    store.context = &cli.context;
    PictureList list;
    if (action == "download" || action == "save") {
        const bool isSave = action == "save";
        // The output path must come straight after save and cannot look like an option.
        if (isSave && (args.size() < 2 || args[1].rfind("--", 0) == 0))
            return cli.usageError("nv save needs OUT.prn first");
        if (const std::string error = parsePictures(args, isSave ? 2 : 1, isSave, list);
            !error.empty())
            return cli.usageError(error);
        if (isSave)
            return save(cli, store, args[1], list);
    } else if (action == "print" || action == "delete") {
        if (args.size() != 2)
            return cli.usageError("nv " + action + " KEY");
    } else if (action != "list" && action != "print-all" && action != "delete-all") {
        return cli.usageError(kUsage);
    } else if (args.size() != 1) {
        return cli.usageError("nv " + action + " takes no arguments");
    }
    if (cli.options.port.empty())
        return cli.usageError("nv needs --port");
    if (cli.identify() != Result::Success)
        return halverycli::kExitFailure;
    // Set only after identify succeeded.
    store.identified = true;
    const bool isShort = cli.context.shortFamily();

    if (action == "list") {
        if (readKeys(cli, store) != Result::Success)
            return halverycli::kExitFailure;
        cli.field(QStringLiteral("count"), static_cast<qint64>(store.keyCodes.size()));
        cli.field(QStringLiteral("key-codes"), keyList(store.keyCodes));
        return halverycli::kExitOk;
    }
    if (action == "print") {
        // The standard family prints by key code, and the short family by picture number 0 to 255.
        if (!isShort)
            return checked(cli, "print image", store.printImage(args[1]));
        char* end = nullptr;
        const long index = std::strtol(args[1].c_str(), &end, 10);
        if (args[1].empty() || *end != '\0' || index < 0 || index > 255)
            return cli.usageError("nv print: a picture number 0 to 255 for this printer");
        return checked(cli, "print image", store.printImageShort(static_cast<int>(index)));
    }
    if (action == "print-all") {
        if (readKeys(cli, store) != Result::Success)
            return halverycli::kExitFailure;
        // printAll is given the number of codes just read.
        store.nvCount = static_cast<std::int32_t>(store.keyCodes.size());
        return checked(cli, "print all", store.printAll());
    }
    if (action == "delete") {
        // Deleting a single picture is refused on the short family; delete-all is not.
        if (isShort)
            return cli.failMessage(halverycli::stringTableText(halvery::ui::Str::NotSupported));
        return checked(cli, "delete image", store.deleteImage(args[1]));
    }
    if (action == "delete-all")
        return checked(cli, "delete all", store.deleteAll());
    // Only download reaches this point, with its list already parsed.
    return download(cli, store, list);
}

} // namespace

// Registers during static initialisation; the usage text spans several lines with its own
// indentation.
HALVERY_CLI_COMMAND(runNv, "nv",
                    "nv list | nv print KEY | nv print-all | nv delete KEY | nv delete-all\n"
                    "  nv download [--auto | --key KK]... [--brightness B] [--photo | --logo]\n"
                    "          IMAGE.bmp...\n"
                    "  nv save OUT.prn [--model CLASS --version N] [--auto | --key KK]...\n"
                    "          [--brightness B] [--photo | --logo] IMAGE.bmp...\n"
                    "                          the exact byte stream a download would send;\n"
                    "                          --photo dithers the pictures after it for\n"
                    "                          photographs, --logo (the default) keeps lines\n"
                    "                          and lettering sharp");
