// Corvane's start-up: one copy per user, the skin, then the hub until the program ends.
#pragma once

#include "corvane/shell/SingleInstance.h"

#include <QString>
#include <functional>
#include <memory>

namespace corvane {

class CCorvaneDlg;

class CCorvaneApp {
public:
    static constexpr char kAlreadyRunning[] = "Is already running!!!";

    // `lockFolder` empty: the user's runtime folder.
    explicit CCorvaneApp(const QString& lockFolder = {});
    ~CCorvaneApp();

    // Everything before the hub runs: the single-instance check, the skin, the hub. False when
    // the program must end now (another copy runs).
    bool InitInstance();
    // InitInstance, then the hub until the program ends. Returns the exit code.
    int run();

    CCorvaneDlg* hub() const { return hub_.get(); }

    // The skin as a start loads it: the folder it came from and how many of its pictures and
    // icons were there.
    struct SkinLoad {
        QString folder;
        int pictures = 0;
        int icons = 0;
        bool complete() const;
    };
    static SkinLoad loadSkin();
    // --check-resources: loads the skin as a start does and prints what was found on stdout.
    // 0 when the whole skin is there, 1 otherwise.
    static int checkResources();

    // Shows a start-up failure; a message box unless replaced.
    std::function<void(const QString&)> alert;

private:
    SingleInstance instance_;
    std::unique_ptr<CCorvaneDlg> hub_;
};

} // namespace corvane
