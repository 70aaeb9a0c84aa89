/*
 * Replaces Qt's message handler so that warnings and critical messages fail the running test
 * unless a live ExpectQtWarnings allows them. Expectations form a stack linked through previous_:
 * each constructor pushes one and each destructor pops it. They must therefore be destroyed in
 * reverse order of creation.
 */
#include "QtMessageGuard.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdio>

namespace vantrel::test {

namespace {
ExpectQtWarnings* current = nullptr;
QtMessageHandler previousHandler = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (!allowedByExpectation(message))
            ADD_FAILURE() << "Unexpected Qt message: " << message.toStdString();
        // Allowed warnings are swallowed too; only other message types reach the previous handler.
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

bool allowedByExpectation(const QString& message)
{
    // Searched innermost first; the first matching pattern records the message in that expectation
    // only.
    for (auto* e = current; e; e = e->previous_) {
        for (const auto& pattern : e->patterns_) {
            if (pattern.match(message).hasMatch()) {
                e->seen_.append(message);
                return true;
            }
        }
    }
    return false;
}

void installQtMessageGuard()
{
    previousHandler = qInstallMessageHandler(handler);
}

ExpectQtWarnings::ExpectQtWarnings(QStringList patterns) : previous_(current)
{
    for (const auto& p : patterns)
        patterns_.emplace_back(p);
    current = this;
}

ExpectQtWarnings::~ExpectQtWarnings()
{
    current = previous_;
}

} // namespace vantrel::test
