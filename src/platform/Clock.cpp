/*
 * Implements TimerHandle's move assignment and reset, which run the held cancel function at most
 * once.
 */
#include "platform/Clock.h"

namespace vantrel {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    // The self-move check stops reset from cancelling the very work this handle is meant to keep.
    if (this != &other) {
        reset();
        cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
}

void TimerHandle::reset() noexcept
{
    if (auto cancel = std::exchange(cancel_, {}))
        cancel();
}

} // namespace vantrel
