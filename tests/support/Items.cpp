/*
 * Searches a Quick item's visual subtree with a predicate, parents before their children, and
 * orders found items by their top-left corner in scene coordinates.
 */
#include "Items.h"

#include <algorithm>

namespace vantrel::test {

QQuickItem* findItem(QQuickItem* from, const std::function<bool(QQuickItem*)>& match)
{
    for (QQuickItem* child : from->childItems()) {
        if (match(child))
            return child;
        // The match is tested on a child before its descendants, so a matching parent wins over
        // anything inside it.
        if (QQuickItem* found = findItem(child, match))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> findItems(QQuickItem* from, const std::function<bool(QQuickItem*)>& match)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : from->childItems()) {
        if (match(child))
            found << child;
        found << findItems(child, match);
    }
    return found;
}

QList<QQuickItem*> inReadingOrder(QList<QQuickItem*> items)
{
    std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = a->mapToScene({0, 0}), pb = b->mapToScene({0, 0});
        // The y values are compared exactly, so items even a fraction apart sort by y alone;
        // std::stable_sort keeps the given order for equal positions.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return items;
}

} // namespace vantrel::test
