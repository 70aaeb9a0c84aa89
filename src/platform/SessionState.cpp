/*
 * Keeps the asleep and locked flags and signals each change, plus awayChanged when either flag
 * flips whether the person is away.
 */
#include "platform/SessionState.h"

namespace vantrel {

void SessionState::setAsleep(bool asleep)
{
    update(asleep_, asleep, &SessionState::asleepChanged);
}

void SessionState::setLocked(bool locked)
{
    update(locked_, locked, &SessionState::lockedChanged);
}

void SessionState::update(bool& field, bool value, void (SessionState::*changed)(bool))
{
    if (field == value)
        return;
    const bool wasAway = away();
    field = value;
    Q_EMIT(this->*changed)(value);
    // Locking a machine that is already asleep emits lockedChanged but no awayChanged.
    if (away() != wasAway)
        Q_EMIT awayChanged(away());
}

} // namespace vantrel
