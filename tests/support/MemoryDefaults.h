/*
 * In-memory Defaults over a QJsonObject. writes counts every setValue and remove call, even those
 * that change nothing, so tests can check how often a store wrote.
 */
#pragma once

#include "platform/Defaults.h"

namespace vantrel::test {

// Preferences held in memory, for stores under test.
class MemoryDefaults final : public Defaults {
public:
    QJsonValue value(const QString& key) const override { return values.value(key); }
    void setValue(const QString& key, const QJsonValue& value) override
    {
        ++writes;
        values.insert(key, value);
    }
    void remove(const QString& key) override
    {
        ++writes;
        values.remove(key);
    }

    QJsonObject values;
    int writes = 0;
};

} // namespace vantrel::test
