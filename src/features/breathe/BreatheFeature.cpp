#include "features/breathe/BreatheFeature.h"

#include "features/breathe/BreatheMigration.h"

#include "platform/system/InstalledCopy.h"
#include "shared/DurationText.h"

#include <QCoreApplication>

namespace vantrel {

QStringList breatheVoiceFolders()
{
    return InstalledCopy::resourceFolders(QStringLiteral("Voice"));
}

BreatheFeature::BreatheFeature()
    : FeatureOf({QStringLiteral("breathe"),
                 //: The tab's title: guided breathing
                 QCoreApplication::translate("BreatheFeature", "Breathe"), QStringLiteral("wind"),
                 QStringLiteral("BreatheView.qml")})
{
}

void BreatheFeature::migrations(DatabaseMigrator& migrator) const
{
    BreatheMigration::registerIn(migrator);
}

BreatheEngine* BreatheFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new BreatheEngine(s.database, s.defaults, s.clock, s.dayClock, s.audio, breatheVoiceFolders(),
                             s.unsavedFolders, parent);
}

void BreatheFeature::connectStore(BreatheEngine& engine)
{
    // A running session keeps the panel open when the pointer leaves.
    connect(&engine, &BreatheEngine::sessionActiveChanged, this, &Feature::holdsPanelOpenChanged);
}

void BreatheFeature::flush()
{
    typedStore()->writes().flush();
}

void BreatheFeature::reload()
{
    typedStore()->refreshStats();
}

StoreWrites* BreatheFeature::writes() const
{
    return &typedStore()->writes();
}

bool BreatheFeature::holdsPanelOpen() const
{
    return typedStore()->sessionActive();
}

QList<DailyValue> BreatheFeature::dailyValues() const
{
    BreatheEngine* engine = typedStore();
    DailyValue seconds{dailyvalue::breathingSeconds,
                       [engine](QDate first, QDate last, qint64) { return engine->secondsPerDay(first, last); }};
    seconds.shown = [](qint64 amount) { return durationText(amount); };
    //: A value a habit can follow: the minutes of guided breathing in a day
    seconds.label = QCoreApplication::translate("BreatheFeature", "Breathe minutes");
    // Followed to the second, set in minutes.
    //: Minutes, after a number
    seconds.unit = QCoreApplication::translate("BreatheFeature", "min");
    seconds.perUnit = 60;
    return {seconds};
}

QList<TodayLine> BreatheFeature::todayLines(const DailyValues& values, QDate today) const
{
    const auto seconds = values.on(dailyvalue::breathingSeconds, today);
    if (!seconds)
        return {};
    // Whole minutes as well, for readers of the figures from before seconds.
    //: A line of `vantrel today`: the time spent breathing
    return {{QCoreApplication::translate("BreatheFeature", "Breathing"),
             durationText(*seconds),
             {{QStringLiteral("breathingSeconds"), *seconds}, {QStringLiteral("breathingMinutes"), *seconds / 60}},
             50}};
}

} // namespace vantrel
