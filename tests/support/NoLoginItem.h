#pragma once

#include "platform/LoginItem.h"

namespace vantrel::test {

// A login item that is never on and ignores requests, for tests of other things.
class NoLoginItem : public LoginItem {
public:
    bool isEnabled() const override { return false; }
    void enable() override {}
    void disable() override {}
};

} // namespace vantrel::test
