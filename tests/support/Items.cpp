#include "Items.h"

namespace vantrel::test {

QQuickItem* findItem(QQuickItem* from, const std::function<bool(QQuickItem*)>& match)
{
    for (QQuickItem* child : from->childItems()) {
        if (match(child))
            return child;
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

} // namespace vantrel::test
