/*
 * Stateless helpers behind the clipboard history: they decide what a read of the clipboard adds
 * (copiesOf, then cutToSize on each copy) and how entries are searched and shown (folded search
 * keys, matching, preview, note, undoText). copiesOf drops any contents marked by one of the
 * skipped types before it looks at files or text. When a copy of many files is stored as one
 * newline-joined row, fileURLs splits that row back into paths. The current default locale sets
 * both the case folding and the size format.
 */
#include "features/clipboard/ClipboardText.h"

#include "platform/Pasteboard.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace vantrel::clipboard {

// The first two are the cross-application convention; password managers on
// Linux add x-kde-passwordManagerHint (with "secret" or other values).
const QStringList skippedTypes = {
    QStringLiteral("org.nspasteboard.ConcealedType"),
    QStringLiteral("org.nspasteboard.TransientType"),
    QStringLiteral("x-kde-passwordManagerHint"),
};

namespace {

// Only spaces and tabs are trimmed, unlike QString::trimmed, which also strips line breaks; a
// query that ends in a line break keeps it.
QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString folded(const QString& text)
{
    // The locale is read on every call, so the fold follows whatever default QLocale is set at
    // that moment.
    const auto language = QLocale().language();
    const bool turkic = language == QLocale::Turkish || language == QLocale::Azerbaijani;
    // QString and ICU both hold UTF-16, so the buffer is wrapped as it is; full folding can
    // lengthen the text, e.g. "ß" becomes "ss".
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    s.foldCase(turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

QString sizeText(qint64 bytes)
{
    // One decimal and SI powers of 1000, e.g. 5000000 bytes gives "5.0 MB".
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString preview(const QString& head, qint64 files, int length)
{
    QString text;
    // For several files the head holds one path per line, and those lines become a comma list
    // after the count, e.g. head "/a\n/b" with files 2 gives "2 files: /a, /b".
    if (files > 1) {
        //: A copied list of files: how many, then the first of their paths (%1)
        text = QCoreApplication::translate("ClipboardText", "%n files: %1", nullptr, int(files))
                   .arg(head.left(length).split(u'\n').join(QStringLiteral(", ")));
    } else {
        text = head.left(length);
        text.replace(u'\n', u' ');
    }
    // The second cut is needed because the "files:" prefix and the ", " joins can push the text
    // past `length`.
    text.truncate(length);
    return text;
}

QString note(const Entry& entry)
{
    //: Beside a clip kept only in part: %1 is the size of the whole copy ("5.0 MB")
    return entry.fullSize ? QCoreApplication::translate("ClipboardText", "truncated, %1 in all").arg(sizeText(*entry.fullSize))
                          : QString();
}

std::vector<Entry> matching(const std::vector<Entry>& entries, const QString& query)
{
    // The query is folded the same way as searchKey, so both sides are compared in folded form; a
    // query of only spaces and tabs becomes empty and matches every entry.
    const QString needle = folded(trimmedSpacesAndTabs(query));
    std::vector<Entry> result;
    for (const Entry& entry : entries)
        if (needle.isEmpty() || entry.searchKey.contains(needle))
            result.push_back(entry);
    return result;
}

bool looksLikeLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(u' '))
        return false;
    return trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"));
}

bool isLocalFile(const QUrl& url)
{
    // A remote file URL fails here: the host must be empty, "localhost" or this machine's name
    // compared without case.
    if (url.scheme() != QLatin1String("file") || !url.path().startsWith(u'/'))
        return false;
    const QString host = url.host();
    return host.isEmpty() || host == QLatin1String("localhost")
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

QList<QUrl> fileURLs(const QString& content)
{
    const QStringList paths = content.split(u'\n');
    // The content counts as a list only when it has at least two lines and each one starts with
    // "/"; "/a\nb" therefore stays one path.
    const bool list =
        paths.size() > 1 && std::all_of(paths.begin(), paths.end(), [](const QString& p) { return p.startsWith(u'/'); });
    QList<QUrl> urls;
    for (const QString& path : list ? paths : QStringList{content})
        urls << QUrl::fromLocalFile(path);
    return urls;
}

Reading copiesOf(const PasteboardContents& contents, qint64 maxTextBytes, int maxFileRows)
{
    Reading reading;
    // This check comes first, so concealed or transient contents give an empty reading with no
    // refusal to log.
    for (const auto& skipped : skippedTypes)
        if (contents.types.contains(skipped))
            return reading;

    const QList<QUrl>& urls = contents.urls;
    // Files are taken only when every URL is a local file; mixed or remote URLs fall through to
    // the text.
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), isLocalFile)) {
        // An incomplete list is refused whole rather than recorded in part.
        if (!contents.urlsComplete) {
            reading.refusal = QStringLiteral("a list of files longer than %1 was not recorded.").arg(sizeText(maxTextBytes));
            return reading;
        }
        QStringList paths;
        for (const QUrl& url : urls)
            paths << url.path();
        // With maxFileRows 10, three files give three File rows; twelve files give a single row
        // holding all twelve paths, one per line.
        if (paths.size() <= maxFileRows) {
            for (const QString& path : paths)
                reading.copies.push_back({ClipboardItem::Kind::File, path, std::nullopt});
        } else {
            reading.copies.push_back({ClipboardItem::Kind::File, paths.join(u'\n'), std::nullopt});
        }
        return reading;
    }

    const auto& text = contents.text;
    // An empty text records nothing; the size reported by the read goes along as fullSize.
    if (text && !text->isEmpty())
        reading.copies.push_back({looksLikeLink(*text) ? ClipboardItem::Kind::Link : ClipboardItem::Kind::Text, *text,
                                  contents.fullTextBytes});
    return reading;
}

Copy cutToSize(Copy copy, qint64 maxTextBytes)
{
    // A UTF-16 unit takes at most three bytes in UTF-8.
    if (copy.kind == ClipboardItem::Kind::File || copy.content.size() * 3 <= maxTextBytes)
        return copy;
    const QByteArray bytes = copy.content.toUtf8();
    if (bytes.size() > maxTextBytes) {
        copy.content = QString::fromUtf8(utf8Prefix(bytes, maxTextBytes));
        // fullSize keeps the larger of the size the read reported and the encoded size, so a text
        // already cut when read keeps the size it had in all.
        copy.fullSize = std::max<qint64>(copy.fullSize.value_or(0), bytes.size());
    }
    return copy;
}

QString undoText(bool wholeHistory, qint64 count)
{
    //: Beside the Undo button, after one entry of the clipboard history was deleted
    if (!wholeHistory)
        return QCoreApplication::translate("ClipboardText", "Removed a clip");
    //: Beside the Undo button, after the whole clipboard history was cleared
    return QCoreApplication::translate("ClipboardText", "Cleared %n clips", nullptr, int(count));
}

} // namespace vantrel::clipboard
