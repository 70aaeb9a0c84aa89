#pragma once

#include "feature/FeatureCommand.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDBusConnection;
class QTextStream;

namespace vantrel::CommandLine {

// How a command ends; the README lists them.
enum Exit {
    Success = 0,
    NotRunning = 1, // no Vantrel answered (or it is busy, or there is no session bus)
    BadInput = 2,   // unknown command, missing or malformed argument, nothing by that name
    Failed = 3,     // understood, but could not be done (or refused)
};

// What the arguments after the program's name ask for.
struct Request {
    enum class Kind {
        StartApp, // no command: start, or open the running Vantrel's panel
        Help,
        Version,
        Call,     // a method of the running Vantrel
        Transfer, // export or import: through Vantrel, or on the file when none runs
        Invalid,
    };
    Kind kind = Kind::StartApp;
    struct Call {
        QString method; // one of the flat methods at /org/vantrel/Vantrel
        QVariantList args;
    };
    // Call and Transfer: what to ask, in order (paths made absolute).
    QList<Call> calls;
    // Turns an answer into what is printed (nothing for an empty text).
    std::function<QString(const QVariant&)> print;
    // Invalid: the line for standard error.
    QString error;
};

// The commands the application's tools declare (no store behind them).
QList<FeatureCommand> featureCommands();

// `declared`: the tools' commands; the application's tools' by default.
Request parse(const QStringList& arguments);
Request parse(const QStringList& arguments, const QList<FeatureCommand>& declared);

// `text` as one line that is safe to print to a terminal: control
// characters (which could retitle, clear or hide the terminal), and the
// marks that reorder what follows, become visible escapes ("\x1b", "\n",
// "\u202e"); a backslash stays as it is.
QString printable(const QString& text);
QString helpText();
QString helpText(const QList<FeatureCommand>& declared);

// Runs a parsed request other than StartApp; answers the exit code. Asks
// the Vantrel on `bus`, the session bus by default.
int run(const Request& request, QTextStream& out, QTextStream& err);
int run(const Request& request, QTextStream& out, QTextStream& err, const QDBusConnection& bus);

} // namespace vantrel::CommandLine
