#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vantrel {

// The user's preferences: a flat set of keys ("openOnHover",
// "hydration.goal", ...). A value stored with another type than the reader
// asks for reads as absent, so a reader falls back to its default.
class Defaults {
public:
    virtual ~Defaults() = default;

    // QJsonValue::Undefined when the key is absent.
    virtual QJsonValue value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QJsonValue& value) = 0;
    virtual void remove(const QString& key) = 0;

    bool contains(const QString& key) const { return !value(key).isUndefined(); }
    std::optional<bool> boolValue(const QString& key) const;
    // Whole numbers only: 2.5 is not an integer.
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    // A number from `low` to `high`; one outside is absent too, and says so
    // in the log (a hand-edited file must not break what reads it).
    std::optional<qint64> intValue(const QString& key, qint64 low, qint64 high) const;
    std::optional<double> doubleValue(const QString& key, double low, double high) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QJsonObject> objectValue(const QString& key) const;
};

} // namespace vantrel
