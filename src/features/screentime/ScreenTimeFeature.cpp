/*
 * Wires screen time into the feature framework. createStore builds a UsageTracker and a
 * ScreenTimeStore over it. The other overrides go through typedStore(): start and stop drive the
 * tracker, flush and writes use the tracker's StoreWrites, and reload recomputes the store's
 * figures. The file also supplies the icon image provider, a per-day minutes value for other
 * features, and a today line built from that value.
 */
#include "features/screentime/ScreenTimeFeature.h"

#include "features/screentime/ScreenTimeIcons.h"
#include "features/screentime/ScreenTimeMigration.h"
#include "features/screentime/UsageTracker.h"
#include "shared/DurationText.h"

#include <QCoreApplication>

namespace vantrel {

ScreenTimeFeature::ScreenTimeFeature()
    : FeatureOf({QStringLiteral("screentime"), QStringLiteral("Screen Time"), QStringLiteral("display"),
                 QStringLiteral("ScreenTimeView.qml")})
{
}

void ScreenTimeFeature::migrations(DatabaseMigrator& migrator) const
{
    ScreenTimeMigration::registerIn(migrator);
}

ScreenTimeStore* ScreenTimeFeature::createStore(const FeatureServices& s, QObject* parent)
{
    // The tracker runs whether or not the tab is ever opened; the store
    // owns it and reads its running stretch.
    auto* tracker =
        new UsageTracker(s.database, s.clock, s.workspace, s.idle, s.session, s.unsavedFolders, nullptr);
    auto* store = new ScreenTimeStore(s.database, s.clock, *tracker, s.workspace, parent);
    // Parenting the tracker to the store after both exist makes the store delete it, while the
    // store itself is parented to the caller's parent.
    tracker->setParent(store);
    return store;
}

void ScreenTimeFeature::start()
{
    typedStore()->tracker().start();
}

void ScreenTimeFeature::stop(const QDateTime& now)
{
    // Ends the running stretch at the given time so it is recorded before shutdown.
    typedStore()->tracker().end(now);
}

void ScreenTimeFeature::flush()
{
    typedStore()->tracker().writes().flush();
}

void ScreenTimeFeature::reload()
{
    typedStore()->refresh();
}

StoreWrites* ScreenTimeFeature::writes() const
{
    return &typedStore()->tracker().writes();
}

QQmlImageProviderBase* ScreenTimeFeature::imageProvider()
{
    return new ScreenTimeIcons(typedStore());
}

QList<DailyValue> ScreenTimeFeature::dailyValues() const
{
    ScreenTimeStore* store = typedStore();
    // Only stretches already ended are counted; the tracker's running stretch is not included.
    return {{dailyvalue::screenTimeMinutes,
             [store](QDate first, QDate last, qint64) { return store->minutesPerDay(first, last); }}};
}

QList<TodayLine> ScreenTimeFeature::todayLines(const DailyValues& values, QDate today) const
{
    const auto minutes = values.on(dailyvalue::screenTimeMinutes, today);
    // When there is no value for today, no line is shown at all.
    if (!minutes)
        return {};
    //: Label of a line of "vantrel today": the time spent at the computer today
    return {{QCoreApplication::translate("ScreenTimeFeature", "Screen time"), minutesText(*minutes), {{QStringLiteral("screenTimeMinutes"), *minutes}}, 30}};
}

} // namespace vantrel
