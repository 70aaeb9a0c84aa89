#pragma once

#include "platform/UpdateSystem.h"

#include <QObject>

namespace vantrel {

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
