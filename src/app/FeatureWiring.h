#pragma once

namespace vantrel {

class FeatureHost;

// Connects what one feature asks of another through their stores. Features
// never include each other.
void wireFeatures(const FeatureHost& host);

} // namespace vantrel
