#include "features/breathe/BreatheFeature.h"

#include "features/breathe/BreatheEngine.h"
#include "features/breathe/BreatheMigration.h"

#include "platform/system/InstalledCopy.h"

namespace vantrel {

QStringList breatheVoiceFolders()
{
    return InstalledCopy::resourceFolders(QStringLiteral("Voice"));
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
        return new BreatheEngine(s.database, s.defaults, s.clock, s.dayClock, s.audio, breatheVoiceFolders(),
                                 s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<BreatheEngine*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<BreatheEngine*>(store)->writes().flush(); };
    f.watchHoldOpen = [](QObject* store, std::function<void(bool)> hold) {
        static_cast<BreatheEngine*>(store)->onSessionChange = std::move(hold);
    };
    f.dailyValues = {{dailyvalue::breathingSeconds,
                      [](QObject* store, QDate first, QDate last, qint64) {
                          return static_cast<BreatheEngine*>(store)->secondsPerDay(first, last);
                      },
                      {},
                      {}}};
    f.reload = [](QObject* store) { static_cast<BreatheEngine*>(store)->refreshStats(); };
    return f;
}

} // namespace vantrel
