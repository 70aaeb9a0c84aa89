/*
 * Declares a tab that holds a reference to its TimerEngine, which must therefore outlive the tab.
 */
#pragma once

#include "panel/NotchTab.h"

namespace vantrel {

class TimerEngine;

class TimersTab : public NotchTab {
    Q_OBJECT

public:
    explicit TimersTab(TimerEngine& engine, QObject* parent = nullptr);
    TimerEngine& engine() const { return engine_; }

private:
    TimerEngine& engine_;
};

} // namespace vantrel
