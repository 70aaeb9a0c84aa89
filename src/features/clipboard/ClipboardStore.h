#pragma once

#include "features/clipboard/ClipboardItem.h"
#include "platform/Clock.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vantrel {

class ClipboardStore;
class Database;
class Pasteboard;

// The entries the view shows: the store's `filtered` list.
class ClipboardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the clipboard store")

public:
    enum Role { ItemIdRole = Qt::UserRole + 1, KindRole, PreviewRole, AgeRole };
    // Rows show at most this much of an entry, however long it is.
    static constexpr int previewLength = 400;

    explicit ClipboardListModel(const ClipboardStore& store, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<ClipboardItem> items);

private:
    const ClipboardStore& store_;
    std::vector<ClipboardItem> items_;
};

// The history of what was copied anywhere on the desktop: text, links and
// files, newest first, capped at 500 rows. Contents marked as secret or
// temporary are never recorded.
class ClipboardStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the clipboard tab")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY itemsChanged)
    Q_PROPERTY(ClipboardListModel* filtered READ filteredModel CONSTANT)
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY filteredChanged)

public:
    static constexpr int maxItems = 500;
    static constexpr int listedItems = 200;
    static constexpr Clock::Duration pollInterval{500};

    ClipboardStore(Database& db, Pasteboard& pasteboard, Clock& clock, QObject* parent = nullptr);

    const std::vector<ClipboardItem>& items() const { return items_; }
    bool hasItems() const { return !items_.empty(); }
    const QString& query() const { return query_; }
    void setQuery(const QString& query);

    // The items whose content contains the trimmed query, ignoring case.
    std::vector<ClipboardItem> filtered() const;
    ClipboardListModel* filteredModel() { return &model_; }
    int filteredCount() const { return model_.rowCount(); }

    void checkPasteboard();
    void add(ClipboardItem::Kind kind, const QString& content);
    void reload();
    static bool looksLikeLink(const QString& text);

    // By id, for the view.
    Q_INVOKABLE void copy(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void clear();

    const Clock& clock() const { return clock_; }

Q_SIGNALS:
    void itemsChanged();
    void queryChanged();
    void filteredChanged();

private:
    void setItems(std::vector<ClipboardItem> items);
    void refilter();

    Database& db_;
    Pasteboard& pasteboard_;
    Clock& clock_;
    std::vector<ClipboardItem> items_;
    QString query_;
    TimerHandle timer_;
    int lastChangeCount_;
    ClipboardListModel model_;
};

} // namespace vantrel
