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
    QString content; // the text, the link, or the file's path
    QDateTime createdAt;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);
    // Throws DecodeError for an unknown kind.
    static ClipboardItem fromRow(SQLite::Statement& row);

    bool operator==(const ClipboardItem&) const = default;
};

} // namespace vantrel
