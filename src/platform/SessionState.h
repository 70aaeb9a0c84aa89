#pragma once

#include <QObject>

namespace vantrel {

// Whether the person can be at the machine: it is awake and its screen is
// unlocked. The platform's sleep and lock watchers feed it; whatever must
// not count an absence as presence (time tracking, screen time) listens.
class SessionState : public QObject {
    Q_OBJECT

public:
    explicit SessionState(QObject* parent = nullptr) : QObject(parent) {}

    bool asleep() const { return asleep_; }
    bool locked() const { return locked_; }
    // Asleep or locked.
    bool away() const { return asleep_ || locked_; }

    void setAsleep(bool asleep);
    void setLocked(bool locked);

Q_SIGNALS:
    void asleepChanged(bool asleep);
    void lockedChanged(bool locked);
    void awayChanged(bool away);

private:
    void update(bool& field, bool value, void (SessionState::*changed)(bool));

    bool asleep_ = false;
    bool locked_ = false;
};

} // namespace vantrel
