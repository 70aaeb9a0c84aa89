/*
 * Maps clipboard kinds to and from the strings in the "kind" column, turns a database row into a
 * ClipboardItem, and hashes content for the repeat lookup.
 */
#include "features/clipboard/ClipboardItem.h"

#include <QCryptographicHash>

namespace vantrel {

QString ClipboardItem::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::Text: return QStringLiteral("text");
    case Kind::Link: return QStringLiteral("link");
    case Kind::File: return QStringLiteral("file");
    }
    return {};
}

std::optional<ClipboardItem::Kind> ClipboardItem::kindFromRaw(const QString& raw)
{
    // Each kind's stored string is tried in turn; any other string gives no kind.
    for (Kind kind : {Kind::Text, Kind::Link, Kind::File})
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

ClipboardItem ClipboardItem::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    const QString raw = row.text("kind");
    const auto kind = kindFromRaw(raw);
    if (!kind)
        throw DecodeError("unknown clipboard kind: " + raw.toStdString());
    // "fullSize" is read only when the statement has that column, so a statement without it still
    // decodes, with no full size.
    return {row.integer("id"), *kind, row.text("content"), row.dateTime("createdAt"),
            row.has("fullSize") ? row.optionalInteger("fullSize") : std::nullopt};
}

QString ClipboardItem::contentHash(const QString& content)
{
    // Stored, so it must never change: SHA-1 of the UTF-8 text, in hex.
    return QString::fromLatin1(QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace vantrel
