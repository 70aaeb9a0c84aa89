#pragma once

#include <QString>

namespace vantrel {

// Short system sounds by name ("Glass" is the finish chime).
class Sound {
public:
    virtual ~Sound() = default;
    // Never fails: without a sound theme or device it plays nothing.
    virtual void play(const QString& name) = 0;
};

} // namespace vantrel
