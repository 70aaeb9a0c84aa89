/*
 * Scratchpad tab, which holds a reference to its store and forwards flush to it.
 */
#pragma once

#include "panel/NotchTab.h"

namespace vantrel {

class ScratchpadStore;

class ScratchpadTab : public NotchTab {
    Q_OBJECT

public:
    explicit ScratchpadTab(ScratchpadStore& store, QObject* parent = nullptr);

    void flush() override;

private:
    ScratchpadStore& store_;
};

} // namespace vantrel
