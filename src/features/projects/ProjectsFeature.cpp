#include "features/projects/ProjectsFeature.h"

#include "features/projects/ProjectsCommands.h"
#include "features/projects/ProjectsMigration.h"
#include "features/projects/ProjectsStore.h"

namespace vantrel {

Feature projectsFeature()
{
    Feature f;
    f.id = QStringLiteral("projects");
    f.title = QStringLiteral("Hours");
    f.systemImage = QStringLiteral("calendar.day.timeline.left");
    f.view = QStringLiteral("ProjectsView.qml");
    f.migrations = &ProjectsMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new ProjectsStore(s.database, s.clock, s.dayClock, s.defaults, s.notifier, s.idleMonitor, s.session,
                                 s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<ProjectsStore*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<ProjectsStore*>(store)->writes().flush(); };
    f.categories = {{QString::fromLatin1(ProjectsStore::awayCategory),
                     {{QString::fromLatin1(ProjectsStore::keepAction), QStringLiteral("Keep")},
                      {QString::fromLatin1(ProjectsStore::dropAction), QStringLiteral("Drop the away time")}}}};
    f.answered = [](QObject* store, const NotificationAnswer& answer) {
        static_cast<ProjectsStore*>(store)->answer(answer.actionId, answer.userInfo);
    };
    f.statusText = [](QObject* store) { return static_cast<ProjectsStore*>(store)->statusText(); };
    f.watchStatus = [](QObject* store, std::function<void()> changed) {
        QObject::connect(static_cast<ProjectsStore*>(store), &ProjectsStore::statusChanged, store,
                         [changed = std::move(changed)] { changed(); });
    };
    DailyValue minutes;
    minutes.id = dailyvalue::projectMinutes;
    minutes.perDay = [](QObject* store, QDate first, QDate last, qint64 subject) {
        return static_cast<ProjectsStore*>(store)->minutesPerDay(subject, first, last);
    };
    minutes.subjects = [](QObject* store) { return static_cast<ProjectsStore*>(store)->allProjects(); };
    f.dailyValues = {minutes};
    f.reload = [](QObject* store) { static_cast<ProjectsStore*>(store)->reload(); };
    f.commands = [](QObject* store) { return projectsCommands(static_cast<ProjectsStore*>(store)); };
    return f;
}

} // namespace vantrel
