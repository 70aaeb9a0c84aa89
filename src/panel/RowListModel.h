#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace vantrel {

// A list a view shows, one row per item, read through named roles. The
// rows are brought up to date in place (see RowList::setRows), so a view's
// selection, scroll position and focus survive a change made elsewhere.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a tool's store")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

    // A row's value of a role by the role's name; undefined outside the rows.
    Q_INVOKABLE QVariant get(int row, const QString& role) const
    {
        const int r = roleNames().key(role.toUtf8(), -1);
        return r < 0 || row < 0 || row >= count() ? QVariant() : data(index(row), r);
    }
    // The first row whose role has this value; -1 for none.
    Q_INVOKABLE int indexOf(const QString& role, const QVariant& value) const
    {
        for (int row = 0; row < count(); ++row)
            if (get(row, role) == value)
                return row;
        return -1;
    }

Q_SIGNALS:
    void countChanged();
};

// Rows of type Row, each known by a key that stays the same while the row
// lives (a database id); roles are a name and how to read it from a row.
template <class Row, class KeyType = qint64>
class RowList : public RowListModel {
public:
    using Key = std::function<KeyType(const Row&)>;
    using Role = std::pair<QByteArray, std::function<QVariant(const Row&)>>;
    // Whether a row reads the same as another; Row's == when not given.
    using Same = std::function<bool(const Row&, const Row&)>;

    RowList(Key key, QList<Role> roles, Same same = {}, QObject* parent = nullptr)
        : RowListModel(parent), key_(std::move(key)), roles_(std::move(roles)), same_(std::move(same))
    {
        if (!same_)
            same_ = [](const Row& a, const Row& b) { return a == b; };
    }

    const QList<Row>& rows() const { return rows_; }

    // Makes the rows `next`: rows whose key is gone are removed, new ones
    // inserted, rows that changed place are moved and rows whose content
    // changed announce it; a row that stays keeps its model index.
    void setRows(QList<Row> next)
    {
        const int before = int(rows_.size());
        QSet<KeyType> kept;
        for (const Row& row : next)
            kept.insert(key_(row));
        for (int i = int(rows_.size()) - 1; i >= 0; --i) {
            if (!kept.contains(key_(rows_[i]))) {
                beginRemoveRows({}, i, i);
                rows_.removeAt(i);
                endRemoveRows();
            }
        }
        for (int i = 0; i < next.size(); ++i) {
            const int at = indexOfKey(rows_, key_(next[i]), i);
            if (at < 0) {
                beginInsertRows({}, i, i);
                rows_.insert(i, next[i]);
                endInsertRows();
                continue;
            }
            if (at != i) {
                beginMoveRows({}, at, at, {}, i);
                rows_.move(at, i);
                endMoveRows();
            }
            if (!same_(rows_[i], next[i])) {
                rows_[i] = next[i];
                Q_EMIT dataChanged(index(i), index(i));
            }
        }
        if (rows_.size() != before)
            Q_EMIT countChanged();
    }

    // A role that reads differently though no row changed (an age as time
    // passes) is read again in every row.
    void refreshRole(const QByteArray& name)
    {
        const int role = roleNames().key(name, -1);
        if (role >= 0 && !rows_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {role});
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = role - Qt::UserRole;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || r < 0
            || r >= roles_.size())
            return {};
        return roles_[r].second(rows_[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int r = 0; r < roles_.size(); ++r)
            names.insert(Qt::UserRole + r, roles_[r].first);
        return names;
    }

private:
    int indexOfKey(const QList<Row>& in, const KeyType& key, int from) const
    {
        for (int i = from; i < in.size(); ++i)
            if (key_(in[i]) == key)
                return i;
        return -1;
    }

    Key key_;
    QList<Role> roles_;
    Same same_;
    QList<Row> rows_;
};

} // namespace vantrel
