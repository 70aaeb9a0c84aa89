#include "features/breathe/BreatheFeature.h"

#include "features/breathe/BreatheEngine.h"
#include "features/breathe/BreatheMigration.h"

#include <QCoreApplication>
#include <QDir>

namespace vantrel {

QStringList breatheVoiceFolders()
{
    // Beside the program in a build tree; under share/ once installed.
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.filePath(QStringLiteral("Voice")),
            QDir::cleanPath(bin.filePath(QStringLiteral("../share/vantrel/Voice")))};
}

Feature breatheFeature()
{
    Feature f;
    f.id = QStringLiteral("breathe");
    f.title = QStringLiteral("Breathe");
    f.systemImage = QStringLiteral("wind");
    f.view = QStringLiteral("BreatheView.qml");
    f.migrations = &BreatheMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new BreatheEngine(s.database, s.defaults, s.clock, s.dayClock, s.audio, breatheVoiceFolders(), parent);
    };
    f.watchHoldOpen = [](QObject* store, std::function<void(bool)> hold) {
        static_cast<BreatheEngine*>(store)->onSessionChange = std::move(hold);
    };
    f.dailyValues = {{dailyvalue::breathingMinutes,
                      [](QObject* store, QDate first, QDate last, qint64) {
                          return static_cast<BreatheEngine*>(store)->minutesPerDay(first, last);
                      },
                      {},
                      {}}};
    f.reload = [](QObject* store) { static_cast<BreatheEngine*>(store)->refreshStats(); };
    return f;
}

} // namespace vantrel
