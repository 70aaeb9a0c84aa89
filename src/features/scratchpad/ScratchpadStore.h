#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

class Database;

// The one free-text note. Saved 0.3 s after typing pauses, and at once on
// flush (quit).
class ScratchpadStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the scratchpad tab")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    static constexpr Clock::Duration saveDelay{300};

    ScratchpadStore(Database& db, Clock& clock, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    // Every assignment, also of an equal text, runs the change rule.
    void setText(const QString& text);

    void load();
    void scheduleSave();
    void saveNow();

    const QString& lastSaved() const { return lastSaved_; }
    bool hasPendingSave() const { return static_cast<bool>(pendingSave_); }

Q_SIGNALS:
    void textChanged();

private:
    Database& db_;
    Clock& clock_;
    QString text_;
    QString lastSaved_;
    TimerHandle pendingSave_;
};

} // namespace vantrel
