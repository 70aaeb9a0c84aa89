/*
 * Parses the JSON update feed and orders release numbers. UpdateFeed::parse requires a valid
 * version and a packages object. parsePackage checks each package entry, and a faulty one is
 * logged and left out rather than failing the whole feed. Version::parse removes build details
 * after '+', takes a pre-release tag after '-', and drops trailing zeros from the dotted numbers
 * so equal releases compare equal. Comparison looks at the numbers first, then the pre-release
 * parts.
 */
#include "app/update/UpdateFeed.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

bool isWebAddress(const QUrl& url)
{
    // Besides the scheme, a host is required, so an address like "https:" alone is refused.
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
           && !url.host().isEmpty();
}

bool isNumeric(const QString& part)
{
    // Only ASCII digits count; an empty part is not numeric.
    return !part.isEmpty()
           && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Digits without leading zeros, so that longer means larger.
QString significant(const QString& digits)
{
    // The loop stops before the last character, so all zeros keep one: "007" gives "7", "000"
    // gives "0".
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == QLatin1Char('0'))
        ++first;
    return digits.sliced(first);
}

std::optional<UpdatePackage> parsePackage(const QJsonValue& value, const QUrl& feedUrl, QString* error)
{
    if (!value.isObject()) {
        *error = QStringLiteral("it is not an object");
        return std::nullopt;
    }
    const QJsonObject entry = value.toObject();
    UpdatePackage package;
    const QString url = entry.value(QLatin1String("url")).toString();
    package.url = feedUrl.resolved(QUrl(url));
    // The raw text is tested for emptiness because resolving an empty url against the feed's
    // address yields that address itself.
    if (url.isEmpty() || !isWebAddress(package.url)) {
        *error = QStringLiteral("its url is missing or not a web address");
        return std::nullopt;
    }
    // JSON numbers are doubles: whole and within the exact range only.
    const double size = entry.value(QLatin1String("size")).toDouble(-1);
    // !(size > 0) also rejects NaN and the -1 default for a missing or non-numeric size; 2^53 is
    // the largest whole number a double holds exactly.
    if (!(size > 0) || size > 9007199254740992.0 || std::floor(size) != size) {
        *error = QStringLiteral("its size is missing or not a positive whole number");
        return std::nullopt;
    }
    package.size = static_cast<qint64>(size);
    // AbortOnBase64DecodingErrors makes any non-base64 character a failure instead of being
    // skipped.
    const auto signature = QByteArray::fromBase64Encoding(entry.value(QLatin1String("signature")).toString().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || signature.decoded.size() != 64) {
        *error = QStringLiteral("its signature is missing or not 64 bytes of base64");
        return std::nullopt;
    }
    package.signature = signature.decoded;
    return package;
}

} // namespace

std::optional<Version> Version::parse(const QString& text)
{
    QString rest = text;
    // Everything from '+' on is dropped, e.g. "1.2.0+build5" becomes "1.2.0"; a trailing '+' with
    // nothing after it is invalid.
    if (const qsizetype plus = rest.indexOf(QLatin1Char('+')); plus >= 0) {
        if (plus == rest.size() - 1)
            return std::nullopt;
        rest.truncate(plus);
    }
    Version version;
    // Each dot-separated part after the first '-' must be letters, digits or hyphens, so "1.0-"
    // and "1.0-a..b" fail on an empty part.
    if (const qsizetype dash = rest.indexOf(QLatin1Char('-')); dash >= 0) {
        static const QRegularExpression identifier(QStringLiteral("^[0-9A-Za-z-]+$"));
        version.preRelease_ = rest.sliced(dash + 1).split(QLatin1Char('.'));
        for (const QString& part : std::as_const(version.preRelease_))
            if (!identifier.match(part).hasMatch())
                return std::nullopt;
        rest.truncate(dash);
    }
    for (const QString& part : rest.split(QLatin1Char('.'))) {
        bool ok = false;
        const quint64 number = part.toULongLong(&ok);
        // isNumeric rejects signs and spaces that toULongLong might accept, and ok rejects numbers
        // beyond 64 bits.
        if (!isNumeric(part) || !ok)
            return std::nullopt;
        version.numbers_.push_back(number);
    }
    // Example: "1.0.0" and "1" both end as numbers {1}; "0.0" ends with none.
    while (!version.numbers_.empty() && version.numbers_.back() == 0)
        version.numbers_.pop_back();
    return version;
}

std::strong_ordering Version::operator<=>(const Version& other) const
{
    const std::size_t count = std::max(numbers_.size(), other.numbers_.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A missing number counts as zero, so 1.2 against 1.2.1 compares 0 with 1 and is less.
        const quint64 mine = i < numbers_.size() ? numbers_[i] : 0;
        const quint64 theirs = i < other.numbers_.size() ? other.numbers_[i] : 0;
        if (mine != theirs)
            return mine <=> theirs;
    }
    // The release itself comes after all of its pre-releases.
    if (preRelease_.isEmpty() || other.preRelease_.isEmpty())
        return preRelease_.isEmpty() <=> other.preRelease_.isEmpty();
    // Parts are compared up to the shorter tag; if those are equal, the longer tag sorts later, so
    // "beta" < "beta.1".
    for (qsizetype i = 0; i < std::min(preRelease_.size(), other.preRelease_.size()); ++i) {
        const QString& mine = preRelease_[i];
        const QString& theirs = other.preRelease_[i];
        const bool mineNumeric = isNumeric(mine);
        const bool theirsNumeric = isNumeric(theirs);
        if (mineNumeric && theirsNumeric) {
            // Numeric parts compare as numbers of any length: without leading zeros a longer
            // string is larger, and equal lengths compare character by character. Example: "10"
            // against "9" is longer, so greater.
            const QString a = significant(mine);
            const QString b = significant(theirs);
            if (a.size() != b.size())
                return a.size() <=> b.size();
            if (const int c = a.compare(b); c != 0)
                return c <=> 0;
        } else if (mineNumeric != theirsNumeric) {
            // Numbers sort before words.
            return mineNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (const int c = mine.compare(theirs); c != 0) {
            return c <=> 0;
        }
    }
    return preRelease_.size() <=> other.preRelease_.size();
}

std::optional<UpdateFeed> UpdateFeed::parse(const QByteArray& json, const QUrl& feedUrl, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QCoreApplication::translate("UpdateFeed", "The update feed is not a JSON object.");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    UpdateFeed feed;
    feed.version = root.value(QLatin1String("version")).toString();
    if (!Version::parse(feed.version)) {
        *error = QCoreApplication::translate("UpdateFeed", "The update feed has no valid version.");
        return std::nullopt;
    }
    // A blank displayVersion falls back to version.
    feed.displayVersion = root.value(QLatin1String("displayVersion")).toString().trimmed();
    if (feed.displayVersion.isEmpty())
        feed.displayVersion = feed.version;
    // A notes address that is not a web address is dropped without failing the feed.
    if (const QUrl notes(root.value(QLatin1String("notes")).toString()); isWebAddress(notes))
        feed.notes = notes;
    const QJsonValue packages = root.value(QLatin1String("packages"));
    if (!packages.isObject()) {
        *error = QCoreApplication::translate("UpdateFeed", "The update feed lists no packages.");
        return std::nullopt;
    }
    const QJsonObject list = packages.toObject();
    // A bad package is logged and skipped, so a feed whose packages all fail still parses with
    // none, and feedArrived then finds no package.
    for (auto it = list.constBegin(); it != list.constEnd(); ++it) {
        QString why;
        if (auto package = parsePackage(it.value(), feedUrl, &why))
            feed.packages.emplace(it.key(), std::move(*package));
        else
            SystemLog::write(QStringLiteral("Update feed: the \"") + it.key() + QStringLiteral("\" package is ignored: ")
                             + why);
    }
    return feed;
}

const UpdatePackage* UpdateFeed::package(const QString& kind) const
{
    const auto it = packages.find(kind);
    return it == packages.end() ? nullptr : &it->second;
}

} // namespace vantrel
