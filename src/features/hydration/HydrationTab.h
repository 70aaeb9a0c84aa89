/*
 * Declares the hydration panel tab, which holds its store by reference, so the store must outlive
 * the tab, and hands it out through hydration().
 */
#pragma once

#include "panel/NotchTab.h"

namespace vantrel {

class HydrationStore;

class HydrationTab : public NotchTab {
    Q_OBJECT

public:
    explicit HydrationTab(HydrationStore& store, QObject* parent = nullptr);
    HydrationStore& hydration() const { return store_; }

private:
    HydrationStore& store_;
};

} // namespace vantrel
