#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantrel {

// The desktop's clipboard as the clipboard history sees it.
class Pasteboard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Counts changes of the contents, ours included; reading changes nothing.
    virtual int changeCount() const = 0;
    // Whether `changed` is emitted; otherwise the count must be polled.
    virtual bool notifiesChanges() const = 0;
    // The formats on offer (MIME types).
    virtual QStringList types() const = 0;
    virtual QList<QUrl> urls() const = 0;
    virtual std::optional<QString> string() const = 0;

    virtual void clear() = 0;
    virtual void writeString(const QString& text) = 0;
    // Pastes as a file in file managers, and as its path in text fields.
    virtual void writeFileURL(const QUrl& url) = 0;

Q_SIGNALS:
    void changed();
};

} // namespace vantrel
