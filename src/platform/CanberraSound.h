#pragma once

#include "platform/Sound.h"

namespace vantrel {

// Desktop event sounds through libcanberra ("Glass" is the "complete" event).
class CanberraSound final : public Sound {
public:
    CanberraSound();
    ~CanberraSound() override;
    void play(const QString& name) override;
};

} // namespace vantrel
