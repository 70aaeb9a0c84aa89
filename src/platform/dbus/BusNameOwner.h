#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

class QDBusMessage;

namespace vantrel {

// Who holds a well-known name on a bus right now, followed as it changes.
// A peer that speaks for a desktop service is believed only when its
// message comes from that name's current owner.
class BusNameOwner : public QObject {
    Q_OBJECT

public:
    BusNameOwner(QDBusConnection bus, QString name, QObject* parent = nullptr);

    // The owner's unique name (":1.42"); empty while nobody holds the name.
    const QString& owner() const { return owner_; }
    // The message was sent by the name's owner.
    bool sent(const QDBusMessage& message) const;

Q_SIGNALS:
    void ownerChanged(const QString& owner);

private:
    void setOwner(const QString& owner);

    QDBusServiceWatcher watcher_;
    QString owner_;
};

} // namespace vantrel
