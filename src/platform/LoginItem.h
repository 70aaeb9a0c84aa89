#pragma once

namespace vantrel {

// Starting the application when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Both throw std::exception with a description on failure.
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace vantrel
