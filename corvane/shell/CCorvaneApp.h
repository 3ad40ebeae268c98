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

    // Shows a start-up failure; a message box unless replaced.
    std::function<void(const QString&)> alert;

private:
    SingleInstance instance_;
    std::unique_ptr<CCorvaneDlg> hub_;
};

} // namespace corvane
