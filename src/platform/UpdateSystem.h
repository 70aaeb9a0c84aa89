#pragma once

#include <QObject>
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

// pkexec apt-get for packages, or the desktop's installer where there is no
// pkexec; a waiting helper that starts the new program once this one is gone
// (a second copy started earlier would only ask this one to open its panel).
class LinuxUpdateSystem final : public QObject, public UpdateSystem {
    Q_OBJECT

public:
    explicit LinuxUpdateSystem(QObject* parent = nullptr) : QObject(parent) {}
    void installPackage(const QString& path, std::function<void(Outcome, const QString&)> done) override;
    bool relaunch(const QString& binary) override;
};

} // namespace vantrel
