#include "features/timers/TimersCommands.h"

#include "features/timers/TimerEngine.h"

#include <QVariantMap>

namespace vantrel {

namespace {

// "Pomodoro focus 24:59, running · Writing"
QStringList statusLines(const QVariant& answer)
{
    const QVariantMap s = answer.toMap();
    QString mode = s.value(QStringLiteral("mode")).toString();
    if (!mode.isEmpty())
        mode[0] = mode[0].toUpper();
    if (s.value(QStringLiteral("mode")) == QLatin1String("pomodoro"))
        mode += s.value(QStringLiteral("isBreak")).toBool() ? QStringLiteral(" break") : QStringLiteral(" focus");
    QString text = QStringLiteral("%1 %2, %3")
                       .arg(mode, s.value(QStringLiteral("display")).toString(),
                            s.value(QStringLiteral("state")).toString());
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
        c.verbSummary = QStringLiteral("Control or read the timer");
        c.reply = CommandReplyType::Map;
        c.print = statusLines;
        c.run = [engine, action](const QVariantList&) {
            if (action)
                (engine->*action)();
            return CommandReply::done(engine->status());
        };
        return c;
    };
    return {control(QStringLiteral("TimerStart"), QStringLiteral("start"), QStringLiteral("Start or resume the timer"),
                    &TimerEngine::start),
            control(QStringLiteral("TimerPause"), QStringLiteral("pause"), QStringLiteral("Pause the timer"),
                    &TimerEngine::pause),
            control(QStringLiteral("TimerReset"), QStringLiteral("reset"), QStringLiteral("Reset the timer"),
                    &TimerEngine::reset),
            control(QStringLiteral("TimerStatus"), QStringLiteral("status"), QStringLiteral("Read the timer"), nullptr)};
}

} // namespace vantrel
