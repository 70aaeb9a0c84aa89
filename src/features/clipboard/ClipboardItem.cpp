#include "features/clipboard/ClipboardItem.h"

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
    return {row.integer("id"), *kind, row.text("content"), row.dateTime("createdAt")};
}

} // namespace vantrel
