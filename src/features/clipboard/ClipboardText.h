#pragma once

#include "features/clipboard/ClipboardItem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace vantrel {
struct PasteboardContents;
}

namespace vantrel::clipboard {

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

// Formats that mark contents as a password or as temporary.
extern const QStringList skippedTypes;

// Full case folding, so that "GRÜSSE" matches "grüße"; Turkish and
// Azerbaijani keep their dotted and dotless i apart.
QString folded(const QString& text);
QString sizeText(qint64 bytes);
// The entry's row as the list shows it: the start of its content on one
// line, or how many files and their paths.
QString preview(const QString& head, qint64 files, int length);
// "truncated, 3.0 kB in all" for a text kept only in part.
QString note(const Entry& entry);
// The entries whose searched start holds the query (its spaces and tabs at
// either end trimmed), ignoring case; all of them for an empty query.
std::vector<Entry> matching(const std::vector<Entry>& entries, const QString& query);

bool looksLikeLink(const QString& text);
// A file on this machine named by an absolute path.
bool isLocalFile(const QUrl& url);
// The files a stored row names. Several files are stored one path per
// line; a single path that itself holds a line break stays whole.
QList<QUrl> fileURLs(const QString& content);

// One copy to record.
struct Copy {
    ClipboardItem::Kind kind = ClipboardItem::Kind::Text;
    QString content;
    std::optional<qint64> fullSize;
    bool operator==(const Copy&) const = default;
};
// What a read of the clipboard adds to the history, in order: local files
// (each its own row, or one row listing them when there are more than
// `maxFileRows`), else a link or a text. `refusal` says why nothing was
// recorded when the log should hear of it.
struct Reading {
    std::vector<Copy> copies;
    QString refusal;
};
Reading copiesOf(const PasteboardContents& contents, qint64 maxTextBytes, int maxFileRows);
// A text longer than `maxTextBytes` in UTF-8 keeps only its start, and its
// whole size.
Copy cutToSize(Copy copy, qint64 maxTextBytes);

// "Removed a clip", "Cleared 3 clips".
QString undoText(bool wholeHistory, qint64 count);

} // namespace vantrel::clipboard
