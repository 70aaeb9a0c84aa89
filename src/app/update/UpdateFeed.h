#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <compare>
#include <map>
#include <optional>
#include <vector>

namespace vantrel {

// A release number: dotted whole numbers ("0.10.0"), optionally followed by
// "-" and a pre-release tag ("1.0.0-beta.2") and "+" and build details
// (ignored). Trailing zeros do not count: 1.0 == 1.0.0. A pre-release comes
// before its release; tags compare part by part, numbers as numbers.
class Version {
public:
    // None for anything else ("", "1..2", "v1", "1.x", "1.0-").
    static std::optional<Version> parse(const QString& text);

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return (*this <=> other) == 0; }

private:
    std::vector<quint64> numbers_; // without trailing zeros
    QStringList preRelease_;       // empty for a release
};

// One downloadable form of a release.
struct UpdatePackage {
    QUrl url;
    qint64 size = 0;
    QByteArray signature; // 64 bytes of Ed25519 over the whole file
};

// The update feed: a small JSON document naming the newest release.
//
// { "version": "0.2.0", "displayVersion": "0.2",
//   "notes": "https://vantrel.org/releases/0.2",
//   "packages": { "portable": { "url": "…", "size": 123, "signature": "<base64>" },
//                 "deb": { … } } }
struct UpdateFeed {
    static constexpr const char* portable = "portable";
    static constexpr const char* deb = "deb";

    QString version;
    QString displayVersion; // the version when the feed gives none
    QUrl notes;             // empty when absent or not a web address
    std::map<QString, UpdatePackage> packages; // by kind, only the well-formed ones

    // Addresses may be relative to the feed's own. On a fault, none and a
    // sentence saying what is wrong.
    static std::optional<UpdateFeed> parse(const QByteArray& json, const QUrl& feedUrl, QString* error);

    const UpdatePackage* package(const QString& kind) const;
};

} // namespace vantrel
