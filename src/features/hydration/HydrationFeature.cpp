#include "features/hydration/HydrationFeature.h"

#include "features/hydration/HydrationCommands.h"
#include "features/hydration/HydrationMigration.h"
#include "features/hydration/HydrationStore.h"
#include "platform/IdleMonitor.h"

namespace vantrel {

Feature hydrationFeature()
{
    Feature f;
    f.id = QStringLiteral("hydration");
    f.title = QStringLiteral("Hydration");
    f.systemImage = QStringLiteral("drop");
    f.view = QStringLiteral("HydrationView.qml");
    f.migrations = &HydrationMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        auto* store =
            new HydrationStore(s.database, s.defaults, s.clock, s.dayClock, s.notifier, s.unsavedFolders, parent);
        IdleMonitor* idle = &s.idleMonitor;
        store->idleSeconds = [idle] { return idle->secondsSinceLastInput(); };
        return store;
    };
    f.categories = {HydrationStore::reminderButtons()};
    f.answered = [](QObject* store, const NotificationAnswer& answer) {
        static_cast<HydrationStore*>(store)->answer(answer.actionId);
    };
    f.commands = [](QObject* store) { return hydrationCommands(static_cast<HydrationStore*>(store)); };
    f.dailyValues = {{dailyvalue::waterMillilitres,
                      [](QObject* store, QDate first, QDate last, qint64) {
                          return static_cast<HydrationStore*>(store)->millilitresPerDay(first, last);
                      },
                      {},
                      [](QObject* store) { return qint64(static_cast<HydrationStore*>(store)->goalML()); },
                      [](QObject* store, qint64 ml) { return static_cast<HydrationStore*>(store)->format(ml); }}};
    f.reload = [](QObject* store) { static_cast<HydrationStore*>(store)->refresh(); };
    f.writes = [](QObject* store) { return &static_cast<HydrationStore*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<HydrationStore*>(store)->writes().flush(); };
    return f;
}

} // namespace vantrel
