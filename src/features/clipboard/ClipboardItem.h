#pragma once

#include "storage/SqlValue.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// One entry of the clipboard history; a row of "clipboardItem".
struct ClipboardItem {
    enum class Kind { Text, Link, File };

    std::optional<qint64> id;
    Kind kind = Kind::Text;
    // The text, the link, or the file's path (several files: their paths,
    // one per line).
    QString content;
    QDateTime createdAt;
    // Set when `content` is only the start of a longer text: the whole
    // text's size in UTF-8 bytes.
    std::optional<qint64> fullSize;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);
    // Throws DecodeError for an unknown kind.
    static ClipboardItem fromRow(SQLite::Statement& row);
    // What the "contentHash" column holds for a content: the repeat check
    // looks rows up by it.
    static QString contentHash(const QString& content);

    bool operator==(const ClipboardItem&) const = default;
};

} // namespace vantrel
