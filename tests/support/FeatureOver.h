#pragma once

#include "feature/Feature.h"
#include "panel/NotchTab.h"

#include <memory>

namespace vantrel::test {

// A feature of type `F` over a store the test made (and keeps owning).
template <class F, class Store>
std::unique_ptr<F> featureOver(Store* store)
{
    auto feature = std::make_unique<F>();
    feature->adopt(store);
    return feature;
}

// The tab a feature of type `F` makes over a store the test made, as the
// application makes it. The tab owns the feature, so its flushes reach the
// store for as long as the tab lives.
template <class F, class Store>
std::unique_ptr<NotchTab> featureTab(Store* store)
{
    auto feature = featureOver<F>(store);
    std::unique_ptr<NotchTab> tab(makeTab(*feature));
    feature.release()->setParent(tab.get());
    return tab;
}

// The daily values a feature of type `F` declares over a store the test made.
template <class F, class Store>
DailyValues dailyValuesOf(Store* store)
{
    DailyValues values;
    for (const DailyValue& value : featureOver<F>(store)->dailyValues())
        values.add(value);
    return values;
}

} // namespace vantrel::test
