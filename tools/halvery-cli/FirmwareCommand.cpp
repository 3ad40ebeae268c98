// firmware FILE.fls: sends a firmware file unchanged; progress on stderr.
#include "Cli.h"
#include "Texts.h"
#include "halvery/commands/FirmwareDownload.h"

#include <QString>

namespace {

// The download opens its own port from the options rather than through cli.context, which is why
// an open failure is explained from download.port.
int runFirmware(halverycli::Cli& cli, const std::vector<std::string>& args) {
    if (args.size() != 1)
        return cli.usageError("firmware needs one file");
    if (cli.options.port.empty())
        return cli.usageError("firmware needs --port");
    halvery::FirmwareDownload download;
    download.setPortSettings(cli.options.port, cli.lineSettings());
    // Starting at -1 makes the first callback print even at 0%, and a repeated percentage is
    // printed only once.
    int shown = -1;
    const halvery::FirmwareStatus status = download.run(args[0], [&](int percent) {
        if (percent != shown)
            cli.progress("firmware", percent);
        shown = percent;
    });
    // These fields are recorded before the status check, so a failed run still reports the file
    // and the bytes sent.
    cli.field("file", QString::fromStdString(args[0]));
    cli.field("sent", static_cast<qint64>(download.sent()));
    const std::string message(halverycli::firmwareStatusText(status));
    if (status != halvery::FirmwareStatus::Finished) {
        cli.failMessage(message);
        if (status == halvery::FirmwareStatus::PortOpenError)
            halverycli::Cli::sayWhyPortDidNotOpen(download.port);
        return halverycli::kExitFailure;
    }
    cli.field("result", QString::fromStdString(message));
    return halverycli::kExitOk;
}

} // namespace

HALVERY_CLI_COMMAND(runFirmware, "firmware", "firmware FILE.fls         send a firmware file");
