#pragma once

#include "app/BusCallGate.h"
#include "panel/DataTransferActions.h"
#include "feature/FeatureCommand.h"

#include <QDBusContext>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vantrel {

class AppDelegate;
class DailyValues;

// What the running Vantrel offers other programs of the same user on the
// session bus (the command line among them), at /org/vantrel/Vantrel. Every
// method goes through the same stores as the panel, and every call from a
// connection of another user is refused. Calls pass a BusCallGate: a
// caller beyond its rate is refused, and the work runs a little per turn
// of the event loop.
class BusInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.Vantrel")

public:
    static constexpr const char* errorPrefix = "org.vantrel.Vantrel.Error.";
    // The user a connection belongs to; none when the bus cannot tell.
    using UidLookup = std::function<std::optional<uint>(const QString& service)>;

    explicit BusInterface(AppDelegate& app, QObject* parent = nullptr,
                          BusCallGate::Limits limits = BusCallGate::Limits{});

    // By default the bus daemon is asked.
    void setUidLookup(UidLookup lookup) { uidOf_ = std::move(lookup); }

    // Today's figures from the tools' daily values; a figure whose tool is
    // missing or could not read is left out.
    static QVariantMap todayFigures(const DailyValues& values, QDate today);
    static QString errorName(CommandReply::Error error);

public Q_SLOTS:
    Q_SCRIPTABLE void OpenPanel();
    // Empty tab: the panel as it was.
    Q_SCRIPTABLE void TogglePanel(const QString& tab);
    Q_SCRIPTABLE void AddScratchpadLine(const QString& text);
    // 0: one glass of the user's size. Answers loggedMl, todayMl, goalMl,
    // and logged, today and goal as text in the unit the person chose.
    Q_SCRIPTABLE QVariantMap LogWater(int ml);
    // An amount as typed in the tab ("250 ml", "0.5 l", "8 oz"; a bare
    // number in the unit chosen there); empty: one glass. Answers as LogWater.
    Q_SCRIPTABLE QVariantMap LogWaterAmount(const QString& amount);
    // Each answers mode, state, display, label and isBreak.
    Q_SCRIPTABLE QVariantMap TimerStart();
    Q_SCRIPTABLE QVariantMap TimerPause();
    Q_SCRIPTABLE QVariantMap TimerReset();
    Q_SCRIPTABLE QVariantMap TimerStatus();
    // Answer the project's name as stored.
    Q_SCRIPTABLE QString ProjectStart(const QString& name);
    Q_SCRIPTABLE QString ProjectStop();
    Q_SCRIPTABLE QString HabitDone(const QString& name);
    Q_SCRIPTABLE QVariantMap Today();
    // The newest `count` clips, one line each, newest first.
    Q_SCRIPTABLE QStringList ClipList(int count);
    // Copies clip `position` of that list (1: the newest); answers its line.
    Q_SCRIPTABLE QString ClipCopy(int position);
    // format: "json" (a file) or "csv" (a folder, one file per table).
    // Both run on the transfer thread and answer, once done, one line
    // saying what was done (a delayed reply; the panel goes on meanwhile).
    Q_SCRIPTABLE QString Export(const QString& path, const QString& format);
    Q_SCRIPTABLE QString Import(const QString& path);

private:
    bool callerAllowed();
    // Runs `work` now when called from inside the process; a call from the
    // bus waits its turn at the gate and is answered then.
    QVariant inTurn(std::function<BusCallGate::Reply()> work);
    // `answer`: the method's return type (none for a method without one).
    QVariant run(const QString& name, const QVariantList& args, QMetaType answer);
    void refuse(CommandReply::Error error, const QString& message);
    // Answers a transfer's call once `start` has called back: a delayed
    // reply on the bus; in the process, after waiting for it.
    QString answerWhenDone(const std::function<void(DataTransferActions::Done)>& start);

    AppDelegate& app_;
    UidLookup uidOf_;
    QHash<QString, uint> uids_; // by unique name
    BusCallGate gate_;
};

} // namespace vantrel
