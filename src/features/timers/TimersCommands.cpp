#include "features/timers/TimersCommands.h"

#include "features/timers/TimerEngine.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace vantrel {

// The commands' texts for people, translated under one name.
class TimersCommandsText {
    Q_DECLARE_TR_FUNCTIONS(TimersCommands)
};

namespace {


// The mode as the command line shows it: "Pomodoro focus", "Countdown".
QString modeWords(const QVariantMap& s)
{
    const QString mode = s.value(QStringLiteral("mode")).toString();
    if (mode == QLatin1String("pomodoro"))
        return s.value(QStringLiteral("isBreak")).toBool() ? TimersCommandsText::tr("Pomodoro break") : TimersCommandsText::tr("Pomodoro focus");
    if (mode == QLatin1String("countdown"))
        return TimersCommandsText::tr("Countdown");
    if (mode == QLatin1String("stopwatch"))
        return TimersCommandsText::tr("Stopwatch");
    return mode;
}

QString stateWords(const QString& state)
{
    //: The timer's state, after its clock: "Countdown 4:59, idle" (idle: not started)
    if (state == QLatin1String("idle"))
        return TimersCommandsText::tr("idle");
    if (state == QLatin1String("running"))
        return TimersCommandsText::tr("running");
    if (state == QLatin1String("paused"))
        return TimersCommandsText::tr("paused");
    if (state == QLatin1String("finished"))
        return TimersCommandsText::tr("finished");
    return state;
}

// "Pomodoro focus 24:59, running · Writing"
QStringList statusLines(const QVariant& answer)
{
    const QVariantMap s = answer.toMap();
    //: The timer on the command line: %1 its mode ("Pomodoro focus", "Countdown"), %2 its clock ("24:59"),
    //: %3 its state ("running")
    QString text = TimersCommandsText::tr("%1 %2, %3")
                       .arg(modeWords(s), s.value(QStringLiteral("display")).toString(),
                            stateWords(s.value(QStringLiteral("state")).toString()));
    if (const QString label = s.value(QStringLiteral("label")).toString(); !label.isEmpty())
        text += QStringLiteral(" · ") + label;
    return {text};
}

} // namespace

QList<FeatureCommand> timersCommands(TimerEngine* engine)
{
    // Each answers mode, state, display, label and isBreak.
    const auto control = [engine](QString name, QString word, QString summary, void (TimerEngine::*action)()) {
        FeatureCommand c;
        c.name = std::move(name);
        c.summary = std::move(summary);
        c.words = {QStringLiteral("timer"), std::move(word)};
        c.verbSummary = TimersCommandsText::tr("Control or read the timer");
        c.reply = CommandReplyType::Map;
        c.print = statusLines;
        c.run = [engine, action](const QVariantList&) {
            if (action)
                (engine->*action)();
            return CommandReply::done(engine->status());
        };
        return c;
    };
    return {control(QStringLiteral("TimerStart"), QStringLiteral("start"), TimersCommandsText::tr("Start or resume the timer"),
                    &TimerEngine::start),
            control(QStringLiteral("TimerPause"), QStringLiteral("pause"), TimersCommandsText::tr("Pause the timer"),
                    &TimerEngine::pause),
            control(QStringLiteral("TimerReset"), QStringLiteral("reset"), TimersCommandsText::tr("Reset the timer"),
                    &TimerEngine::reset),
            control(QStringLiteral("TimerStatus"), QStringLiteral("status"), TimersCommandsText::tr("Read the timer"), nullptr)};
}

} // namespace vantrel
