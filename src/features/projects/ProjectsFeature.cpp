#include "features/projects/ProjectsFeature.h"

#include "features/projects/ProjectsMigration.h"

namespace vantrel {

ProjectsFeature::ProjectsFeature()
    : FeatureOf({QStringLiteral("projects"), QStringLiteral("Hours"), QStringLiteral("calendar.day.timeline.left"),
                 QStringLiteral("ProjectsView.qml")})
{
}

void ProjectsFeature::migrations(DatabaseMigrator& migrator) const
{
    ProjectsMigration::registerIn(migrator);
}

ProjectsStore* ProjectsFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new ProjectsStore(s.database, s.clock, s.dayClock, s.defaults, s.notifier, s.idleMonitor, s.session,
                             s.unsavedFolders, parent);
}

void ProjectsFeature::connectStore(ProjectsStore& store)
{
    connect(&store, &ProjectsStore::statusChanged, this, &Feature::statusTextChanged);
}

void ProjectsFeature::flush()
{
    typedStore()->writes().flush();
}

void ProjectsFeature::reload()
{
    typedStore()->reload();
}

StoreWrites* ProjectsFeature::writes() const
{
    return &typedStore()->writes();
}

QList<NotificationCategory> ProjectsFeature::notificationCategories() const
{
    return {{QString::fromLatin1(ProjectsStore::awayCategory),
             {{QString::fromLatin1(ProjectsStore::keepAction), QStringLiteral("Keep")},
              {QString::fromLatin1(ProjectsStore::dropAction), QStringLiteral("Drop the away time")}}}};
}

void ProjectsFeature::answered(const NotificationAnswer& answer)
{
    typedStore()->answer(answer.actionId, answer.userInfo);
}

QString ProjectsFeature::statusText() const
{
    return typedStore()->statusText();
}

QList<DailyValue> ProjectsFeature::dailyValues() const
{
    ProjectsStore* store = typedStore();
    DailyValue minutes{dailyvalue::projectMinutes, [store](QDate first, QDate last, qint64 subject) {
                           return store->minutesPerDay(subject, first, last);
                       }};
    minutes.subjects = [store] { return store->allProjects(); };
    return {minutes};
}

QList<FeatureCommand> ProjectsFeature::commands() const
{
    ProjectsStore* store = typedStore();
    return {{command::projectStart,
             [store](const QVariantList& args) { return store->startNamed(args.value(0).toString()); }},
            {command::projectStop, [store](const QVariantList&) { return store->stopForCommand(); }}};
}

} // namespace vantrel
