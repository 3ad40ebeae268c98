// module-sim as a child process on one loopback address, with a record of its own: the module
// the window tests connect to over TCP and over its pseudo-terminal.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace corvane::test {

// Runs module-sim from the test binary's folder, with its record and password file in a temporary
// folder of its own. ready() tells whether it came up, and serialPath() gives its pseudo-terminal.
class ModuleSimProcess {
public:
    struct Options {
        QString address = QStringLiteral("127.0.0.1");
        QString userId = QStringLiteral("admin");
        QString password = QStringLiteral("secret");
        QString printerName = QStringLiteral("Corvane Demo");
        bool serial = false;
        QStringList faults; // e.g. "silence"
        QString faultOn;    // only replies to this request carry the faults, e.g. "IF__SET"
        QStringList extra;  // further options, e.g. "--discovery", "--bss-count", "5"
    };

    explicit ModuleSimProcess(const Options& options) {
        const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("module-sim");
        QFile record(dir_.filePath("record.json"));
        record.open(QIODevice::WriteOnly);
        // The record gives the module its settings; only the printer name comes from the options.
        record.write(QStringLiteral(R"({"printerName": "%1", "portNumber": 9100, "ssid": "Shop",
"communityWrite": "private", "communityRead": "public", "trapCommunity": "trap",
"info": {"firmwareVersion": "V2.0.7", "updateDate": "2026-11-30"}})")
                         .arg(options.printerName)
                         .toUtf8());
        record.close();
        QFile password(dir_.filePath("password"));
        password.open(QIODevice::WriteOnly);
        password.write(options.password.toUtf8() + "\n");
        password.close();

        // Each fault becomes its own --fault option. --fault-on is added only when faultOn is set,
        // and extra goes last, as given.
        QStringList args{"--listen", options.address, "--record",        record.fileName(),
                         "--user",   options.userId,  "--password-file", password.fileName()};
        if (options.serial)
            args << "--serial";
        for (const QString& fault : options.faults)
            args << "--fault" << fault;
        if (!options.faultOn.isEmpty())
            args << "--fault-on" << options.faultOn;
        args << options.extra;
        process_.setProgram(program);
        process_.setArguments(args);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        // If the process does not start within 5 seconds, ready_ stays false and serialPath_ stays
        // empty.
        if (!process_.waitForStarted(5000))
            return;
        // The simulator prints its endpoints and then "ready".
        QByteArray out;
        // Reads until "ready" ends a line, or until 5 seconds pass with no output. A line "serial
        // <path>" supplies the pseudo-terminal path after its 7-character prefix.
        while (!out.contains("ready\n") && process_.waitForReadyRead(5000))
            out += process_.readAllStandardOutput();
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("serial "))
                serialPath_ = QString::fromLocal8Bit(line.mid(7));
        ready_ = out.contains("ready\n");
    }
    ~ModuleSimProcess() {
        // Asks a running process to end, and kills it if it has not finished within 3 seconds.
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished(3000);
            }
        }
    }
    ModuleSimProcess(const ModuleSimProcess&) = delete;
    ModuleSimProcess& operator=(const ModuleSimProcess&) = delete;

    bool ready() const { return ready_; }
    const QString& serialPath() const { return serialPath_; }
    // The module's password file, for corvane-cli.
    QString passwordFile() const { return dir_.filePath("password"); }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    // Declared first, so it is destroyed last: the record and password file outlive the process
    // member.
    QTemporaryDir dir_;
    QProcess process_;
    QString serialPath_;
    bool ready_ = false;
};

} // namespace corvane::test
