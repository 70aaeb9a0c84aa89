/*
 * Plugs the projects feature into the host under the id "projects", with the tab title "Hours" and
 * ProjectsView.qml as its view. It registers the schema migration, builds the store from the
 * shared services, and passes flush, reload, writes, notification answers, status text and
 * commands through to that store via typedStore(). It also publishes one daily value, minutes per
 * project per day, which feeds both habits and the project line of `vantrel today`.
 */
#include "features/projects/ProjectsFeature.h"

#include "features/projects/ProjectsCommands.h"
#include "features/projects/ProjectsMigration.h"
#include "shared/DurationText.h"

#include <QCoreApplication>

namespace vantrel {

ProjectsFeature::ProjectsFeature()
    : FeatureOf({QStringLiteral("projects"),
                 //: The tab's title: time logged on projects
                 QCoreApplication::translate("ProjectsFeature", "Hours"), QStringLiteral("calendar.day.timeline.left"),
                 QStringLiteral("ProjectsView.qml")})
{
}

void ProjectsFeature::migrations(DatabaseMigrator& migrator) const
{
    ProjectsMigration::registerIn(migrator);
}

ProjectsStore* ProjectsFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new ProjectsStore(s.database, s.clock, s.dayClock, s.defaults, s.notifier, s.idle, s.session,
                             s.unsavedFolders, parent);
}

void ProjectsFeature::connectStore(ProjectsStore& store)
{
    // The store's statusChanged is relayed as the feature's statusTextChanged, so the shown status
    // is read again whenever it changes.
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
    // One category, for away prompts, with two buttons: keep the away time on the project, or drop
    // it; presses return through answered().
    return {{QString::fromLatin1(ProjectsStore::awayCategory),
             {{QString::fromLatin1(ProjectsStore::keepAction),
               //: Notification button: the time away counts for the project
               QCoreApplication::translate("ProjectsFeature", "Keep")},
              {QString::fromLatin1(ProjectsStore::dropAction), QCoreApplication::translate("ProjectsFeature", "Drop the away time")}}}};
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
    // The value's subject is a project id; the store answers that project's minutes for each day
    // from first to last.
    DailyValue minutes{dailyvalue::projectMinutes, [store](QDate first, QDate last, qint64 subject) {
                           return store->minutesPerDay(subject, first, last);
                       }};
    // The subjects offered are all the store's projects.
    minutes.subjects = [store] { return store->allProjects(); };
    minutes.subject = QStringLiteral("project");
    //: A value a habit can follow: the minutes logged on one category in a day
    minutes.label = QCoreApplication::translate("ProjectsFeature", "Category minutes");
    //: Minutes, after a number
    minutes.unit = QCoreApplication::translate("ProjectsFeature", "min");
    return {minutes};
}

QList<TodayLine> ProjectsFeature::todayLines(const DailyValues& values, QDate today) const
{
    const QString& id = dailyvalue::projectMinutes;
    if (!values.has(id))
        return {};
    // Every project that ever ran, archived ones too: the time was spent.
    qint64 total = 0;
    // The total adds every subject's minutes for today; if any one is missing, the whole line is
    // dropped rather than shown short, so 30, 15 and a missing value give no line.
    for (const DailySubject& project : values.subjects(id)) {
        const auto minutes = values.on(id, today, project.id);
        if (!minutes)
            return {};
        total += *minutes;
    }
    //: A line of `vantrel today`: the time logged on projects
    return {{QCoreApplication::translate("ProjectsFeature", "Projects"), minutesText(total), {{QStringLiteral("projectMinutes"), total}}, 20}};
}

QList<FeatureCommand> ProjectsFeature::commands() const
{
    // The commands are bound to this feature's live store.
    return projectsCommands(typedStore());
}

} // namespace vantrel
