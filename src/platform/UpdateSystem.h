#pragma once

#include <QString>

#include <functional>

namespace vantrel {

// The steps of an update that belong to the operating system: installing a
// package (which needs the administrator) and restarting the program.
class UpdateSystem {
public:
    enum class Outcome {
        Installed, // the package is in place; restart now
        HandedOver, // the desktop's software installer took the package
        Cancelled, // the user declined the administrator's password
        Failed,
    };

    virtual ~UpdateSystem() = default;
    // Installs the .deb at `path`; `done` gets the outcome and, on failure,
    // a sentence saying why.
    virtual void installPackage(const QString& path, std::function<void(Outcome, const QString&)> done) = 0;
    // Starts `binary` once this process has ended, then ends this process.
    // False (and the process keeps running) when it cannot.
    virtual bool relaunch(const QString& binary) = 0;
};

} // namespace vantrel
