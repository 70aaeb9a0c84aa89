/*
 * Tests Version parsing and ordering and UpdateFeed::parse. The cases show numeric parts compared
 * as numbers with missing trailing parts taken as zero, a pre-release ranked below its release,
 * and build metadata and leading zeros ignored. feedWith builds a valid feed with portable and deb
 * packages and replaces any top-level keys passed in. A broken document makes parse fail with one
 * message; an odd optional field falls back; a bad package is dropped with a logged reason while
 * the feed still parses.
 */
#include "app/update/UpdateFeed.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using vantrel::UpdateFeed;
using vantrel::Version;

namespace {

// Dereferences both results, so only strings that parse may be passed.
std::strong_ordering order(const char* a, const char* b)
{
    return *Version::parse(QString::fromLatin1(a)) <=> *Version::parse(QString::fromLatin1(b));
}

TEST(VersionTest, OrdersReleasesAndPreReleases)
{
    struct Case {
        const char* a;
        const char* b;
        std::strong_ordering expected;
    };
    // Pre-release rules shown here: numeric identifiers compare as numbers (beta.2 < beta.10),
    // rank below alphanumeric ones (1 < alpha), and fewer identifiers rank lower (beta < beta.1).
    const Case cases[] = {
        {"0.10.0", "0.9.9", std::strong_ordering::greater},
        {"1.0", "1.0.0", std::strong_ordering::equal},
        {"1", "1.0.0.0", std::strong_ordering::equal},
        {"1.0.1", "1.0", std::strong_ordering::greater},
        {"2.0.0", "10.0.0", std::strong_ordering::less},
        {"1.0.0-beta", "1.0.0", std::strong_ordering::less},
        {"1.0.0-rc.1", "0.9.9", std::strong_ordering::greater},
        {"1.0.0-alpha", "1.0.0-beta", std::strong_ordering::less},
        {"1.0.0-beta.2", "1.0.0-beta.10", std::strong_ordering::less},
        {"1.0.0-beta", "1.0.0-beta.1", std::strong_ordering::less},
        {"1.0.0-1", "1.0.0-alpha", std::strong_ordering::less},
        {"1.0.0-rc.01", "1.0.0-rc.1", std::strong_ordering::equal},
        {"1.0.0+build.7", "1.0.0", std::strong_ordering::equal},
        {"0.2.0", "0.1.0", std::strong_ordering::greater},
        {"18446744073709551615.0", "18446744073709551614.9", std::strong_ordering::greater},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(order(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // 0 <=> c.expected reverses the ordering, so each pair is also checked swapped: greater
        // becomes less.
        EXPECT_EQ(order(c.b, c.a), 0 <=> c.expected) << c.b << " vs " << c.a;
    }
}

TEST(VersionTest, RefusesWhatIsNotAVersion)
{
    // Refused: empty, a leading v, empty parts, a trailing separator, stray spaces, a minus sign,
    // a comma, non-ASCII digits, and 18446744073709551616, one above the largest 64-bit unsigned
    // value that the ordering cases accept.
    for (const char* text : {"", "abc", "v1.0", "1..2", "1.", ".1", "1.x", "1.0-", "1.0-beta..1", "1.0+", "1,0",
                             "1.0 ", "-1.0", "1.0-be ta", "18446744073709551616", "٣.٠"})
        EXPECT_FALSE(Version::parse(QString::fromUtf8(text))) << text;
}

// insert replaces a top-level key, so passing a null QJsonValue turns version into JSON null
// rather than removing it.
QByteArray feedWith(const QJsonObject& changes)
{
    QJsonObject feed{{"version", "0.2.0"},
                     {"displayVersion", "0.2"},
                     {"notes", "https://vantrel.org/releases/0.2"},
                     {"packages",
                      QJsonObject{{"portable", QJsonObject{{"url", "files/Vantrel-0.2.0-x86_64.tar.gz"},
                                                           {"size", 1234},
                                                           {"signature", QString(QByteArray(64, 'x').toBase64())}}},
                                  {"deb", QJsonObject{{"url", "https://cdn.vantrel.org/vantrel_0.2.0_amd64.deb"},
                                                      {"size", 999},
                                                      {"signature", QString(QByteArray(64, 'y').toBase64())}}}}}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        feed.insert(it.key(), it.value());
    return QJsonDocument(feed).toJson();
}

// Relative package urls resolve against this address.
const QUrl feedUrl("https://updates.vantrel.org/stable/feed.json");

TEST(UpdateFeedTest, ReadsAWellFormedFeed)
{
    QString error;
    const auto feed = UpdateFeed::parse(feedWith({}), feedUrl, &error);
    ASSERT_TRUE(feed) << error.toStdString();
    EXPECT_EQ(feed->version, "0.2.0");
    EXPECT_EQ(feed->displayVersion, "0.2");
    EXPECT_EQ(feed->notes, QUrl("https://vantrel.org/releases/0.2"));
    const auto* portable = feed->package(UpdateFeed::portable);
    ASSERT_TRUE(portable);
    // Relative to the feed's own address.
    EXPECT_EQ(portable->url, QUrl("https://updates.vantrel.org/stable/files/Vantrel-0.2.0-x86_64.tar.gz"));
    EXPECT_EQ(portable->size, 1234);
    EXPECT_EQ(portable->signature, QByteArray(64, 'x'));
    ASSERT_TRUE(feed->package(UpdateFeed::deb));
    EXPECT_EQ(feed->package(UpdateFeed::deb)->url, QUrl("https://cdn.vantrel.org/vantrel_0.2.0_amd64.deb"));
}

TEST(UpdateFeedTest, FallsBackWhereOptionalFieldsAreMissingOrOdd)
{
    QString error;
    const auto feed =
        UpdateFeed::parse(feedWith({{"displayVersion", "  "}, {"notes", "javascript:alert(1)"}}), feedUrl, &error);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->displayVersion, "0.2.0");
    EXPECT_TRUE(feed->notes.isEmpty());
}

TEST(UpdateFeedTest, RefusesDocumentsThatAreNotFeeds)
{
    // Truncated JSON gives the same message as a document that is not an object; a version that is
    // null, a number or not a version string counts as missing.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "The update feed is not a JSON object."},
        {"<html>Moved</html>", "The update feed is not a JSON object."},
        {"[1, 2]", "The update feed is not a JSON object."},
        {R"({"version": "0.2.0", "packages": {)", "The update feed is not a JSON object."},
        {feedWith({{"version", QJsonValue()}}), "The update feed has no valid version."},
        {feedWith({{"version", 2}}), "The update feed has no valid version."},
        {feedWith({{"version", "latest"}}), "The update feed has no valid version."},
        {feedWith({{"packages", "portable"}}), "The update feed lists no packages."},
    };
    for (const auto& [json, expected] : cases) {
        QString error;
        EXPECT_FALSE(UpdateFeed::parse(json, feedUrl, &error)) << json.toStdString();
        EXPECT_EQ(error, expected) << json.toStdString();
    }
}

TEST(UpdateFeedTest, DropsPackagesThatAreNotWellFormedAndSaysWhy)
{
    const QString signature = QByteArray(64, 's').toBase64();
    // Every bad field is reported as "missing": a file: url, a size that is zero, fractional or a
    // string, and a signature that is not base64 or is 32 bytes instead of the 64 used elsewhere.
    const std::pair<QJsonValue, const char*> cases[] = {
        {"https://x/y.tar.gz", "it is not an object"},
        {QJsonObject{{"size", 10}, {"signature", signature}}, "its url is missing"},
        {QJsonObject{{"url", "file:///etc/passwd"}, {"size", 10}, {"signature", signature}}, "its url is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"signature", signature}}, "its size is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", 0}, {"signature", signature}}, "its size is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", 10.5}, {"signature", signature}}, "its size is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", "10"}, {"signature", signature}}, "its size is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", 10}}, "its signature is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", 10}, {"signature", "not*base64"}}, "its signature is missing"},
        {QJsonObject{{"url", "a.tar.gz"}, {"size", 10}, {"signature", QString(QByteArray(32, 's').toBase64())}},
         "its signature is missing"},
    };
    for (const auto& [entry, why] : cases) {
        // A fresh capture per case, so each logged reason is checked on its own.
        vantrel::SystemLog::Capture log;
        QJsonObject packages{{"portable", entry}};
        QString error;
        const auto feed = UpdateFeed::parse(feedWith({{"packages", packages}}), feedUrl, &error);
        // The feed still parses; only the package is left out.
        ASSERT_TRUE(feed);
        EXPECT_FALSE(feed->package(UpdateFeed::portable)) << why;
        EXPECT_TRUE(log.contains(QStringLiteral("Update feed: the \"portable\" package is ignored: ") + why))
            << log.lines().join('\n').toStdString();
    }
}

} // namespace
