#include "app/BusInterface.h"

#include "app/AppDelegate.h"
#include "feature/DailyValues.h"
#include "platform/DayClock.h"
#include "storage/BackgroundTransfer.h"
#include "storage/DataTransfer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QEventLoop>

#include <unistd.h>

namespace vantrel {

BusInterface::BusInterface(AppDelegate& app, QObject* parent, BusCallGate::Limits limits)
    : QObject(parent), app_(app), gate_(limits)
{
    uidOf_ = [this](const QString& service) -> std::optional<uint> {
        QDBusConnectionInterface* bus = connection().interface();
        if (!bus)
            return std::nullopt;
        const auto reply = bus->serviceUid(service);
        return reply.isValid() ? std::optional(reply.value()) : std::nullopt;
    };
}

QString BusInterface::errorName(CommandReply::Error error)
{
    const char* kind = "Failed";
    switch (error) {
    case CommandReply::Error::InvalidArgument: kind = "InvalidArgument"; break;
    case CommandReply::Error::NotFound: kind = "NotFound"; break;
    case CommandReply::Error::Ambiguous: kind = "Ambiguous"; break;
    case CommandReply::Error::None:
    case CommandReply::Error::Failed: break;
    }
    return QLatin1String(errorPrefix) + QLatin1String(kind);
}

bool BusInterface::callerAllowed()
{
    // Calls from inside the process (tests, the shell) need no check.
    if (!calledFromDBus())
        return true;
    // First, as it costs nothing: a flood is turned away before any work.
    if (!gate_.admit(message().service())) {
        sendErrorReply(QString::fromLatin1(BusCallGate::tooManyRequests),
                       QStringLiteral("Too many calls at once; try again in a moment"));
        return false;
    }
    // A connection's user never changes, and its unique name is never reused.
    const QString caller = message().service();
    std::optional<uint> uid;
    if (const auto known = uids_.constFind(caller); known != uids_.constEnd())
        uid = *known;
    else if ((uid = uidOf_ ? uidOf_(caller) : std::nullopt)) {
        if (uids_.size() >= 1000)
            uids_.clear();
        uids_.insert(caller, *uid);
    }
    if (uid && *uid == ::getuid())
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Vantrel answers only the user it runs for"));
    return false;
}

void BusInterface::refuse(CommandReply::Error error, const QString& message)
{
    if (calledFromDBus())
        sendErrorReply(errorName(error), message);
}

QVariant BusInterface::inTurn(std::function<BusCallGate::Reply()> work)
{
    if (!calledFromDBus())
        return work().value.value_or(QVariant());
    setDelayedReply(true);
    gate_.enqueue(message(), connection(), std::move(work));
    return {};
}

QVariant BusInterface::run(const QString& name, const QVariantList& args, QMetaType answer)
{
    if (!callerAllowed())
        return {};
    return inTurn([this, name, args, answer]() -> BusCallGate::Reply {
        const CommandReply reply = app_.commands().run(name, args);
        if (!reply.ok())
            return {std::nullopt, errorName(reply.error), reply.message};
        if (!answer.isValid())
            return {};
        // The method's declared type, even for an answer without a value.
        QVariant value = reply.value;
        value.convert(answer);
        return {value, {}, {}};
    });
}

void BusInterface::OpenPanel()
{
    if (callerAllowed())
        inTurn([this]() -> BusCallGate::Reply {
            app_.openPanelOnRequest();
            return {};
        });
}

void BusInterface::TogglePanel(const QString& tab)
{
    if (!callerAllowed())
        return;
    const QStringList tabs = app_.tabIds();
    if (!tab.isEmpty() && !tabs.contains(tab)) {
        refuse(CommandReply::Error::InvalidArgument,
               QStringLiteral("No tab named “%1”; the tabs are %2").arg(tab, tabs.join(QStringLiteral(", "))));
        return;
    }
    inTurn([this, tab]() -> BusCallGate::Reply {
        app_.togglePanel(tab);
        return {};
    });
}

void BusInterface::AddScratchpadLine(const QString& text)
{
    run(command::addScratchpadLine, {text}, QMetaType());
}

QVariantMap BusInterface::LogWater(int ml)
{
    return run(command::logWater, {ml}, QMetaType::fromType<QVariantMap>()).toMap();
}

QVariantMap BusInterface::LogWaterAmount(const QString& amount)
{
    return run(command::logWaterAmount, {amount}, QMetaType::fromType<QVariantMap>()).toMap();
}

QVariantMap BusInterface::TimerStart()
{
    return run(command::timerStart, {}, QMetaType::fromType<QVariantMap>()).toMap();
}

QVariantMap BusInterface::TimerPause()
{
    return run(command::timerPause, {}, QMetaType::fromType<QVariantMap>()).toMap();
}

QVariantMap BusInterface::TimerReset()
{
    return run(command::timerReset, {}, QMetaType::fromType<QVariantMap>()).toMap();
}

QVariantMap BusInterface::TimerStatus()
{
    return run(command::timerStatus, {}, QMetaType::fromType<QVariantMap>()).toMap();
}

QString BusInterface::ProjectStart(const QString& name)
{
    return run(command::projectStart, {name}, QMetaType::fromType<QString>()).toString();
}

QString BusInterface::ProjectStop()
{
    return run(command::projectStop, {}, QMetaType::fromType<QString>()).toString();
}

QString BusInterface::HabitDone(const QString& name)
{
    return run(command::habitDone, {name}, QMetaType::fromType<QString>()).toString();
}

QStringList BusInterface::ClipList(int count)
{
    return run(command::listClips, {count}, QMetaType::fromType<QStringList>()).toStringList();
}

QString BusInterface::ClipCopy(int position)
{
    return run(command::copyClip, {position}, QMetaType::fromType<QString>()).toString();
}

QVariantMap BusInterface::Today()
{
    if (!callerAllowed())
        return {};
    return inTurn([this]() -> BusCallGate::Reply {
               return {todayFigures(app_.dailyValues(), app_.dayClock().today()), {}, {}};
           })
        .toMap();
}

QVariantMap BusInterface::todayFigures(const DailyValues& values, QDate today)
{
    QVariantMap figures;
    auto put = [&](const char* key, std::optional<qint64> value) {
        if (value)
            figures.insert(QLatin1String(key), value.value());
    };
    const auto water = values.on(dailyvalue::waterMillilitres, today);
    const auto waterGoal = values.goal(dailyvalue::waterMillilitres);
    put("waterMl", water);
    put("waterGoalMl", waterGoal);
    // The same in the unit the person chose, for people to read.
    if (const auto text = water ? values.shown(dailyvalue::waterMillilitres, *water) : std::nullopt)
        figures.insert(QStringLiteral("water"), *text);
    if (const auto text = waterGoal ? values.shown(dailyvalue::waterMillilitres, *waterGoal) : std::nullopt)
        figures.insert(QStringLiteral("waterGoal"), *text);
    if (values.has(dailyvalue::projectMinutes)) {
        // Every project that ever ran, archived ones too: the time was spent.
        std::optional<qint64> total = 0;
        for (const DailySubject& project : values.subjects(dailyvalue::projectMinutes)) {
            const auto minutes = values.on(dailyvalue::projectMinutes, today, project.id);
            total = total && minutes ? std::optional(*total + *minutes) : std::nullopt;
        }
        put("projectMinutes", total);
    }
    put("screenTimeMinutes", values.on(dailyvalue::screenTimeMinutes, today));
    if (const auto budget = values.goal(dailyvalue::caloriesEaten); budget && *budget > 0)
        if (const auto eaten = values.on(dailyvalue::caloriesEaten, today))
            put("caloriesLeft", *budget - *eaten);
    // Whole minutes as well, for readers of the figures from before seconds.
    if (const auto breathing = values.on(dailyvalue::breathingSeconds, today)) {
        put("breathingSeconds", breathing);
        put("breathingMinutes", *breathing / 60);
    }
    put("pomodoros", values.on(dailyvalue::pomodoros, today));
    if (const auto done = values.on(dailyvalue::habitsDone, today)) {
        put("habitsDone", done);
        put("habitsDue", values.goal(dailyvalue::habitsDone));
    }
    return figures;
}

QString BusInterface::Export(const QString& path, const QString& format)
{
    if (!callerAllowed())
        return {};
    if (format != QLatin1String("json") && format != QLatin1String("csv")) {
        refuse(CommandReply::Error::InvalidArgument,
               QStringLiteral("Unknown export format “%1”; use json or csv").arg(format));
        return {};
    }
    // Text still waiting to be saved belongs in the file.
    app_.flushAll();
    const auto kind = format == QLatin1String("csv") ? BackgroundTransfer::Kind::ExportCsv
                                                     : BackgroundTransfer::Kind::ExportJson;
    return answerWhenDone([this, kind, path](DataTransferActions::Done done) {
        app_.transfers().start(kind, path, std::move(done));
    });
}

QString BusInterface::Import(const QString& path)
{
    if (!callerAllowed())
        return {};
    // Saves what is typed first and has every store read its rows again.
    return answerWhenDone(
        [this, path](DataTransferActions::Done done) { app_.importData(path, std::move(done)); });
}

QString BusInterface::answerWhenDone(const std::function<void(DataTransferActions::Done)>& start)
{
    if (!calledFromDBus()) {
        QEventLoop wait;
        DataTransfer::Result result;
        bool finished = false;
        start([&](const DataTransfer::Result& r) {
            result = r;
            finished = true;
            wait.quit();
        });
        if (!finished)
            wait.exec();
        return result.message;
    }
    setDelayedReply(true);
    start([request = message(), bus = connection()](const DataTransfer::Result& result) {
        QDBusConnection(bus).send(result.ok ? request.createReply(result.message)
                                            : request.createErrorReply(errorName(CommandReply::Error::Failed),
                                                                       result.message));
    });
    return {};
}

} // namespace vantrel
