#pragma once

#include "platform/Sound.h"

#include <memory>

namespace vantrel {

// Desktop event sounds through libcanberra ("Glass" is the "complete" event).
// Opening the sound device can take a while, so one worker thread of its own
// does all the playing; destruction lets it finish what was already asked.
class CanberraSound final : public Sound {
public:
    CanberraSound();
    ~CanberraSound() override;
    void play(const QString& name) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_; // started by the first sound
};

} // namespace vantrel
