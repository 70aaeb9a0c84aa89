#include "panel/NotchTab.h"

#include <QCoreApplication>

namespace vantrel {

namespace {

// The tools' titles, for the catalogues: a tool names itself in English
// (its log lines and commands keep that), the tab shows the translation.
[[maybe_unused]] constexpr const char* kTitles[] = {
    //: Tab title: a free-form note
    QT_TRANSLATE_NOOP("NotchTab", "Scratchpad"),
    //: Tab title: the clipboard history
    QT_TRANSLATE_NOOP("NotchTab", "Clipboard"),
    //: Tab title: countdown timers
    QT_TRANSLATE_NOOP("NotchTab", "Timers"),
    //: Tab title: hours worked on projects
    QT_TRANSLATE_NOOP("NotchTab", "Hours"),
    //: Tab title: time spent in each application
    QT_TRANSLATE_NOOP("NotchTab", "Screen Time"),
    //: Tab title: water drunk today
    QT_TRANSLATE_NOOP("NotchTab", "Hydration"),
    //: Tab title: the calorie budget
    QT_TRANSLATE_NOOP("NotchTab", "Calories"),
    //: Tab title: guided breathing
    QT_TRANSLATE_NOOP("NotchTab", "Breathe"),
    //: Tab title: daily habits
    QT_TRANSLATE_NOOP("NotchTab", "Habits"),
};

} // namespace

NotchTab::NotchTab(QString id, QString title, QString systemImage, QObject* store, QUrl view, QObject* parent)
    : QObject(parent), id_(std::move(id)), title_(std::move(title)), systemImage_(std::move(systemImage)),
      store_(store), view_(std::move(view))
{
}

QString NotchTab::title() const
{
    return QCoreApplication::translate("NotchTab", title_.toUtf8().constData());
}

void NotchTab::flush()
{
    if (flush_)
        flush_();
}

} // namespace vantrel
