#pragma once

#include "platform/Clock.h"
#include "platform/Defaults.h"

namespace vantrel {

// Preferences kept as one JSON object in a file. Every change rewrites the
// file atomically; a file that cannot be parsed is moved aside (never
// overwritten) and the program carries on with defaults.
class JsonFileDefaults final : public Defaults {
public:
    JsonFileDefaults(QString path, const Clock& clock);

    // $XDG_CONFIG_HOME/Vantrel/defaults.json
    static QString standardPath();

    QJsonValue value(const QString& key) const override;
    void setValue(const QString& key, const QJsonValue& value) override;
    void remove(const QString& key) override;

    const QString& path() const { return path_; }

private:
    void load(const Clock& clock);
    void save();

    QString path_;
    QJsonObject values_;
};

} // namespace vantrel
