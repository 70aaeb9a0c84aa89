/*
 * Checks RowList, a list model that takes a whole new list through setRows and turns the
 * difference into fine-grained model signals. Rows are matched by a key, here the item id. A row
 * that survives a change keeps its persistent index while the rows around it are inserted, removed
 * or moved. A row whose key stays but whose data changed gets only dataChanged. The helpers build
 * item lists and read ids back through the "itemId" role.
 */
#include "panel/RowListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using vantrel::RowList;

namespace {

struct Item {
    int id = 0;
    QString text;
    bool operator==(const Item&) const = default;
};

std::unique_ptr<RowList<Item>> makeList()
{
    // The key function uses the id as a qint64; the two roles expose the id and the text by the
    // names that views and get() use.
    return std::make_unique<RowList<Item>>(
        [](const Item& i) { return qint64(i.id); },
        QList<RowList<Item>::Role>{{"itemId", [](const Item& i) { return QVariant(i.id); }},
                                   {"text", [](const Item& i) { return QVariant(i.text); }}});
}

QList<Item> items(std::initializer_list<int> ids)
{
    QList<Item> list;
    // Each item's text is its id as a string, so the one-changed cases are the only rows whose
    // data differs under the same key.
    for (int id : ids)
        list << Item{id, QString::number(id)};
    return list;
}

QList<int> ids(const RowList<Item>& list)
{
    QList<int> out;
    for (int row = 0; row < list.count(); ++row)
        out << list.get(row, "itemId").toInt();
    return out;
}

// Whatever the change, the rows end as asked, the model stays consistent
// for a view, and a row that stays keeps its index: a view's current row,
// selection and scroll position follow it instead of starting over.
TEST(RowListModelTest, RowsChangeInPlaceAndKeepTheirIdentity)
{
    const struct {
        const char* what;
        QList<Item> before, after;
        int resets;
    } cases[] = {
        {"from none", {}, items({1, 2, 3}), 0},
        {"to none", items({1, 2, 3}), {}, 0},
        {"one added in the middle", items({1, 3}), items({1, 2, 3}), 0},
        {"one removed", items({1, 2, 3}), items({1, 3}), 0},
        {"reversed", items({1, 2, 3, 4}), items({4, 3, 2, 1}), 0},
        {"moved, added and removed at once", items({1, 2, 3, 4, 5}), items({6, 4, 1, 7, 3}), 0},
        {"one changed", items({1, 2}), QList<Item>{{1, "1"}, {2, "two"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = makeList();
        list->setRows(c.before);
        // The tester is attached after the first setRows, so it watches only the change under
        // test, and Warning mode reports inconsistencies as warnings.
        QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy resets(list.get(), &QAbstractItemModel::modelReset);
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < list->count(); ++row)
            kept << QPersistentModelIndex(list->index(row));

        list->setRows(c.after);
        EXPECT_EQ(list->rows(), c.after);
        EXPECT_EQ(resets.count(), c.resets);
        // For each earlier row, a surviving id must now sit at its persistent index's row, while a
        // removed one invalidates it. For example, in "reversed" id 1's index ends at row 3.
        for (int i = 0; i < kept.size(); ++i) {
            const int id = c.before[i].id;
            const bool stays = std::any_of(c.after.begin(), c.after.end(), [&](const Item& a) { return a.id == id; });
            if (stays)
                EXPECT_EQ(list->get(kept[i].row(), "itemId").toInt(), id) << "row " << id;
            else
                EXPECT_FALSE(kept[i].isValid()) << "row " << id;
        }
    }
}

TEST(RowListModelTest, OnlyWhatChangedIsAnnounced)
{
    auto list = makeList();
    list->setRows(items({1, 2, 3}));
    QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy count(list.get(), &vantrel::RowListModel::countChanged);
    QSignalSpy moved(list.get(), &QAbstractItemModel::rowsMoved);

    list->setRows(items({1, 2, 3}));
    EXPECT_EQ(changed.count() + count.count() + moved.count(), 0) << "the same rows: nothing";

    // Only row 2's text changes, so exactly one dataChanged arrives, for row 2, and the count
    // stays the same.
    list->setRows(QList<Item>{{1, "1"}, {2, "2"}, {3, "three"}});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(count.count(), 0);

    list->setRows(items({1, 2}));
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(ids(*list), (QList<int>{1, 2}));
    // indexOf finds a row by a role's value and gives -1 when none matches; get gives an invalid
    // QVariant for a row past the end or an unknown role.
    EXPECT_EQ(list->indexOf("itemId", 2), 1);
    EXPECT_EQ(list->indexOf("itemId", 9), -1);
    EXPECT_FALSE(list->get(5, "itemId").isValid());
    EXPECT_FALSE(list->get(0, "nothing").isValid());
    EXPECT_EQ(list->roleNames().values().size(), 2);
}

} // namespace
