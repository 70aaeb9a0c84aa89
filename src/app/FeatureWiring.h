#pragma once

#include <QString>

#include <functional>

class QObject;

namespace vantrel {

// Connects what one feature asks of another; `store` gives a feature's store
// by id (none when the feature has none). Features never include each other.
void wireFeatures(const std::function<QObject*(const QString& id)>& store);

} // namespace vantrel
