#pragma once

#include "feature/FeatureCommand.h"
#include "panel/StoreWrites.h"
#include "features/clipboard/ClipboardItem.h"
#include "platform/Clock.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>
#include <vector>

namespace vantrel {

class ClipboardStore;
class Database;
class Defaults;
class Pasteboard;
struct PasteboardContents;

// The entries the view shows: the store's `filtered` list.
class ClipboardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the clipboard store")

public:
    enum Role { ItemIdRole = Qt::UserRole + 1, KindRole, PreviewRole, AgeRole, NoteRole };

    explicit ClipboardListModel(const ClipboardStore& store, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<qsizetype> rows);
    const std::vector<qsizetype>& rows() const { return rows_; }
    // The ages are worked out afresh.
    void refreshAges();

private:
    const ClipboardStore& store_;
    // Indexes into the store's entries.
    std::vector<qsizetype> rows_;
};

// The history of what was copied anywhere on the desktop: text, links and
// files, newest first, capped at 500 rows. Contents marked as secret or
// temporary are never recorded. The list holds only what it shows and
// searches of each entry; whole contents stay in the database.
class ClipboardStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the clipboard tab")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY itemsChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(vantrel::ClipboardListModel* filtered READ filteredModel CONSTANT)
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY filteredChanged)
    // A number for views (ids stay far below 2^53, so it is exact).
    Q_PROPERTY(double copiedID READ copiedIDForViews NOTIFY copiedIDChanged)
    // What the last removal that can still be undone took ("Cleared 3
    // clips"); empty when there is none.
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)

public:
    // One entry as the list holds it.
    struct Entry {
        qint64 id = 0;
        ClipboardItem::Kind kind = ClipboardItem::Kind::Text;
        // The start of the content on one line; for several files, how many
        // and their paths.
        QString preview;
        QDateTime createdAt;
        std::optional<qint64> fullSize;
        // The searched start of the content, case folded.
        QString searchKey;

        bool operator==(const Entry&) const = default;
    };

    static constexpr int maxItems = 500;
    static constexpr int listedItems = 200;
    // Rows show at most this much of an entry.
    static constexpr int previewLength = 400;
    // The search looks at this much of each entry.
    static constexpr int searchedLength = 10000;
    // A copy of more files than this is one row listing them all.
    static constexpr int maxFileRows = 10;
    static constexpr qint64 defaultMaxTextBytes = 4 * 1024 * 1024;
    static constexpr Clock::Duration pollInterval{500};
    static constexpr Clock::Duration ageRefreshInterval{60000};
    // How long a copied entry says "Copied" before the panel closes.
    static constexpr Clock::Duration copiedFeedback{500};
    // How long a removal or a clear can be undone.
    static constexpr Clock::Duration undoWindow{15000};

    // setAsideFolders: where copies that cannot be saved at quit are kept.
    ClipboardStore(Database& db, Pasteboard& pasteboard, Clock& clock, Defaults& defaults,
                   QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* copyRecord = "copy";

    const std::vector<Entry>& items() const { return items_; }
    bool hasItems() const { return !items_.empty(); }
    bool loadFailed() const { return loadFailed_; }
    const QString& query() const { return query_; }
    void setQuery(const QString& query);
    // "clipboard.maxTextBytes": a longer text keeps only its start.
    qint64 maxTextBytes() const { return maxTextBytes_; }

    // The items whose content contains the trimmed query, ignoring case.
    std::vector<Entry> filtered() const;
    ClipboardListModel* filteredModel() { return &model_; }
    int filteredCount() const { return model_.rowCount(); }
    // The whole content of an entry, read from the database.
    std::optional<ClipboardItem> item(qint64 id);

    void checkPasteboard();
    // What was read after a change.
    void record(const PasteboardContents& contents);
    void add(ClipboardItem::Kind kind, const QString& content, std::optional<qint64> fullSize = std::nullopt);
    void reload();
    // Copies that could not be written yet, kept in order for the next attempt.
    bool hasPending() const { return writes_.hasPending(); }
    static bool looksLikeLink(const QString& text);
    // A file on this machine named by an absolute path.
    static bool isLocalFile(const QUrl& url);

    // By id, for the view. Copying puts the entry back on the clipboard and
    // makes it `copiedID` for a moment; copyFeedbackEnded follows.
    Q_INVOKABLE void copy(qint64 id);
    // The `count` newest entries as one line of text each.
    CommandReply newest(int count) const;
    // Copies the entry at `position` of the history (1: the newest); answers its line.
    CommandReply copyNewest(int position);
    // Both can be undone for `undoWindow`: the rows are kept aside until
    // then (in a table of this connection's own, so quitting makes the
    // removal final), and undo() brings back those of the latest removal
    // with their ids and times. Clearing also ends the search.
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void undo();
    QString undoText() const;
    // While a view shows the list (counted), its ages are brought up to
    // date once a minute. When the last view goes (the panel closed or
    // another tab is shown) the search ends: a search left behind would
    // hide the copies made since.
    Q_INVOKABLE void listShown(bool shown);

    const Clock& clock() const { return clock_; }
    // The entry just copied back, 0 when none.
    qint64 copiedID() const { return copiedID_; }
    double copiedIDForViews() const { return double(copiedID_); }

Q_SIGNALS:
    void itemsChanged();
    void queryChanged();
    void filteredChanged();
    void loadFailedChanged();
    void copiedIDChanged();
    // The "Copied" feedback is over: the view that asked closes the panel.
    void copyFeedbackEnded();
    void undoChanged();

private:
    // Rows removed together, newest last.
    struct Removal {
        qint64 batch = 0;
        qint64 count = 0;
        bool wholeHistory = false;
        // Copies that were still waiting to be written when it was cleared.
        std::deque<StoreWrites::Record> waiting;
        TimerHandle expiry;
    };
    void setAside(const QString& what, std::optional<qint64> id);
    void startExpiry(Removal& removal);
    void forget(qint64 batch);

    void setItems(std::vector<Entry> items);
    void refilter();
    void setLoadFailed(bool failed);
    void setCopiedID(qint64 id);

    Database& db_;
    Pasteboard& pasteboard_;
    Clock& clock_;
    StoreWrites writes_;
    qint64 maxTextBytes_;
    std::vector<Entry> items_;
    QString query_;
    TimerHandle timer_;
    int lastChangeCount_;
    int listsShown_ = 0;
    TimerHandle ageRefresh_;
    bool loadFailed_ = false;
    qint64 copiedID_ = 0;
    TimerHandle copiedFeedback_;
    std::vector<Removal> removals_;
    ClipboardListModel model_;
};

} // namespace vantrel
