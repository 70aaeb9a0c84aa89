/*
 * Defines the Sound subclass's constructor, destructor and its play entry point.
 */
#include "platform/CanberraSound.h"

namespace vantrel {

CanberraSound::CanberraSound() = default;
CanberraSound::~CanberraSound() = default;

void CanberraSound::play(const QString&) {}

} // namespace vantrel
