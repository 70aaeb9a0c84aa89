#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

#include <functional>

namespace vantrel::test {

// Items below `from`, depth first, through the visual tree: repeated items
// (a list's rows) have no QObject parent, so findChild does not reach them.
QQuickItem* findItem(QQuickItem* from, const std::function<bool(QQuickItem*)>& match);
QList<QQuickItem*> findItems(QQuickItem* from, const std::function<bool(QQuickItem*)>& match);

// The items as a person reads them: top to bottom, then left to right. A
// list updated in place keeps a row added later after the others among its
// children, wherever it shows.
QList<QQuickItem*> inReadingOrder(QList<QQuickItem*> items);

// By object name.
inline QQuickItem* findItem(QQuickItem* from, const QString& name)
{
    return findItem(from, [&](QQuickItem* item) { return item->objectName() == name; });
}

} // namespace vantrel::test
