// identify: model class, model text, version text and number, family, language, MSR mode.
#include "Cli.h"

namespace {

// Cli::identify has already reported any failure of its own, so only the language and MSR reads
// are reported here; each read stops the command at its first failure.
int runIdentify(halverycli::Cli& cli, const std::vector<std::string>& args) {
    if (!args.empty())
        return cli.usageError("identify takes no arguments");
    if (cli.options.port.empty())
        return cli.usageError("identify needs --port");
    // identify returns a result code, not an exit status, hence the explicit kExitFailure.
    if (cli.identify() != halvery::Result::Success)
        return halverycli::kExitFailure;
    if (const int rc = cli.context.readLanguage(); rc != halvery::Result::Success)
        return cli.fail("read language", rc);
    cli.field("language-text", halverycli::latin1(cli.context.languageText));
    if (const int rc = cli.context.readMsrMode(); rc != halvery::Result::Success)
        return cli.fail("read MSR mode", rc);
    // Two lowercase hex digits, padded with zero, e.g. 10 becomes 0x0a.
    cli.field("msr-mode", QStringLiteral("0x%1").arg(cli.context.msrMode, 2, 16, QLatin1Char('0')));
    return halverycli::kExitOk;
}

} // namespace

HALVERY_CLI_COMMAND(runIdentify, "identify",
                    "identify                  model class, model text, version text, version "
                    "number, family, language text, MSR mode");
