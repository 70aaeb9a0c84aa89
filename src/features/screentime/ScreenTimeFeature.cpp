#include "features/screentime/ScreenTimeFeature.h"

#include "features/screentime/ScreenTimeIcons.h"
#include "features/screentime/ScreenTimeMigration.h"
#include "features/screentime/ScreenTimeStore.h"
#include "features/screentime/UsageTracker.h"

namespace vantrel {

namespace {

UsageTracker& trackerOf(QObject* store)
{
    return static_cast<ScreenTimeStore*>(store)->tracker();
}

} // namespace

Feature screenTimeFeature()
{
    Feature f;
    f.id = QStringLiteral("screentime");
    f.title = QStringLiteral("Screen Time");
    f.systemImage = QStringLiteral("display");
    f.view = QStringLiteral("ScreenTimeView.qml");
    f.migrations = &ScreenTimeMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) -> QObject* {
        // The tracker runs whether or not the tab is ever opened; the store
        // owns it and reads its running stretch.
        auto* tracker =
            new UsageTracker(s.database, s.clock, s.workspace, s.idleMonitor, s.session, s.unsavedFolders, nullptr);
        auto* store = new ScreenTimeStore(s.database, s.clock, *tracker, s.workspace, parent);
        tracker->setParent(store);
        return store;
    };
    f.start = [](QObject* store) { trackerOf(store).start(); };
    f.stop = [](QObject* store, const QDateTime& now) { trackerOf(store).end(now); };
    f.flush = [](QObject* store) { trackerOf(store).writes().flush(); };
    f.writes = [](QObject* store) { return &trackerOf(store).writes(); };
    f.dailyValues = {{dailyvalue::screenTimeMinutes,
                      [](QObject* store, QDate first, QDate last, qint64) {
                          return static_cast<ScreenTimeStore*>(store)->minutesPerDay(first, last);
                      },
                      {},
                      {}}};
    f.imageProvider = [](QObject* store) -> QQmlImageProviderBase* {
        return new ScreenTimeIcons(static_cast<ScreenTimeStore*>(store));
    };
    f.reload = [](QObject* store) { static_cast<ScreenTimeStore*>(store)->refresh(); };
    return f;
}

} // namespace vantrel
