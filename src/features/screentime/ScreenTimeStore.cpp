/*
 * Turns the recorded appUsage rows, plus the tracker's running stretch, into the figures the
 * screen time view shows. refresh is the one place these figures are computed. It reads
 * per-application totals and per-hour or per-weekday sums, merges in the live stretch, then
 * replaces totals_, buckets_ and totalSeconds_ and pushes them into the row models. Changing the
 * range or the selection and showing a view all end in refresh, and a repeating timer calls it
 * while any view is shown. Icons come from the workspace once per identifier and are then cached.
 */
#include "features/screentime/ScreenTimeStore.h"

#include "features/screentime/UsageTracker.h"
#include "platform/Workspace.h"
#include "shared/DurationText.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace vantrel {

namespace {

// The only two values setRange accepts.
const QString today = QStringLiteral("today");
const QString week = QStringLiteral("week");

} // namespace

ScreenTimeStore::ScreenTimeStore(Database& db, Clock& clock, UsageTracker& tracker, Workspace& workspace,
                                 QObject* parent)
    : QObject(parent), db_(db), clock_(clock), tracker_(tracker), workspace_(workspace),
      totalRows_([](const AppTotal& t) { return t.id; },
                 {{"appId", [](const AppTotal& t) { return QVariant(t.id); }},
                  {"name", [](const AppTotal& t) { return QVariant(t.name); }},
                  {"seconds", [](const AppTotal& t) { return QVariant(double(t.seconds)); }},
                  {"duration", [](const AppTotal& t) { return QVariant(duration(t.seconds)); }},
                  {"icon", [](const AppTotal& t) { return QVariant(iconSource(t.id)); }}}),
      bucketRows_([](const Bucket& b) { return b.id; },
                  {{"bucketId", [](const Bucket& b) { return QVariant(b.id); }},
                   {"label", [](const Bucket& b) { return QVariant(b.label); }},
                   {"seconds", [](const Bucket& b) { return QVariant(double(b.seconds)); }},
                   {"minutes", [](const Bucket& b) { return QVariant(b.seconds / 60.0); }}})
{
    // Forwarding the workspace's signal keeps the unavailableReason property current.
    connect(&workspace_, &Workspace::unavailableReasonChanged, this, &ScreenTimeStore::unavailableReasonChanged);
    refresh();
}

QString ScreenTimeStore::unavailableReason() const
{
    return workspace_.unavailableReason();
}

void ScreenTimeStore::setRange(const QString& range)
{
    if (range != today && range != week)
        return;
    // rangeChanged fires only on a real change, but refresh runs on every call.
    if (std::exchange(range_, range) != range)
        Q_EMIT rangeChanged();
    refresh();
}

void ScreenTimeStore::setSelectedApp(const QString& id)
{
    if (std::exchange(selectedApp_, id) != id)
        Q_EMIT selectedAppChanged();
    refresh();
}

void ScreenTimeStore::toggleSelected(const QString& id)
{
    setSelectedApp(selectedApp_ == id ? QString() : id);
}

void ScreenTimeStore::refresh()
{
    // A week starts six days back, so on a Wednesday it covers the previous Thursday through
    // today. start is local midnight of that first day.
    const QDate firstDay = clock_.now().toLocalTime().date().addDays(range_ == week ? -6 : 0);
    const QDateTime start(firstDay, QTime(0, 0), Qt::LocalTime);

    std::vector<AppTotal> totals;
    try {
        db_.read([&](SQLite::Database& c) {
            // A stretch is counted by when it started: one begun before start is left out
            // entirely. Only the twelve applications with the most time are read.
            SQLite::Statement query(c, "SELECT bundleID, appName, SUM(seconds) AS s FROM appUsage\n"
                                       "WHERE startedAt >= ? GROUP BY bundleID ORDER BY s DESC LIMIT 12");
            bindAll(query, {start});
            while (query.executeStep()) {
                const Row row(query);
                totals.push_back({row.text("bundleID"), row.text("appName"), row.integer("s")});
            }
        });
    } catch (const std::exception& error) {
        // A failed read is reported through the tracker's StoreWrites and leaves an empty list
        // instead of stale figures.
        tracker_.writes().failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the usage")), error);
        totals.clear();
    }
    // The running stretch is not in the table yet. Its seconds are added to its application's row,
    // or it is appended, so the list can hold thirteen entries. The stable sort keeps the earlier
    // order on ties.
    if (const auto live = tracker_.live()) {
        const auto it = std::find_if(totals.begin(), totals.end(), [&](const AppTotal& t) { return t.id == live->bundleID; });
        if (it != totals.end())
            it->seconds += live->seconds;
        else
            totals.push_back({live->bundleID, live->name, live->seconds});
        std::stable_sort(totals.begin(), totals.end(),
                         [](const AppTotal& a, const AppTotal& b) { return a.seconds > b.seconds; });
    }
    // The total covers only the listed applications, the live one included.
    qint64 sum = 0;
    for (const AppTotal& t : totals)
        sum += t.seconds;

    // Hours of the day (0-23) or weekdays counted from 0 = Sunday.
    QHash<int, qint64> perBucket;
    try {
        db_.read([&](SQLite::Database& c) {
            // In local time, %w gives weekdays 0–6 with Sunday as 0, and %H gives hours 0–23.
            const std::string format = range_ == week ? "%w" : "%H";
            std::string sql = "SELECT CAST(strftime('" + format +
                              "', startedAt, 'localtime') AS INTEGER) AS b, SUM(seconds) AS s\n"
                              "FROM appUsage WHERE startedAt >= ?1 ";
            // Only this query honours the selected application, and the live stretch is not added
            // to the buckets.
            if (!selectedApp_.isEmpty())
                sql += " AND bundleID = ?2";
            sql += " GROUP BY b";
            SQLite::Statement query(c, sql);
            // Numbered placeholders are used because ?2 exists only when an application is
            // selected.
            SqlValue(start).bindTo(query, 1);
            if (!selectedApp_.isEmpty())
                SqlValue(selectedApp_).bindTo(query, 2);
            while (query.executeStep())
                perBucket.insert(query.getColumn(0).getInt(), query.getColumn(1).getInt64());
        });
    } catch (const std::exception& error) {
        tracker_.writes().failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the usage")), error);
        perBucket.clear();
    }
    std::vector<Bucket> buckets;
    if (range_ == week) {
        const QLocale locale;
        for (int i = 0; i < 7; ++i) {
            const QDate day = firstDay.addDays(i);
            // Qt numbers weekdays 1 (Monday) to 7 (Sunday), so % 7 maps Sunday to SQLite's 0. The
            // buckets then run in date order from firstDay, with ids 0–6.
            buckets.push_back({i, locale.dayName(day.dayOfWeek(), QLocale::ShortFormat),
                               perBucket.value(day.dayOfWeek() % 7, 0)});
        }
    } else {
        for (int hour = 0; hour < 24; ++hour)
            buckets.push_back({hour, QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')), perBucket.value(hour, 0)});
    }

    // The state and models are replaced only after both reads are done; refreshed then tells
    // bindings such as totalSeconds and selectedName.
    totals_ = std::move(totals);
    buckets_ = std::move(buckets);
    totalSeconds_ = sum;
    totalRows_.setRows(QList<AppTotal>(totals_.cbegin(), totals_.cend()));
    bucketRows_.setRows(QList<Bucket>(buckets_.cbegin(), buckets_.cend()));
    Q_EMIT refreshed();
}

QString ScreenTimeStore::selectedName() const
{
    if (selectedApp_.isEmpty())
        return {};
    const auto it = std::find_if(totals_.cbegin(), totals_.cend(), [&](const AppTotal& t) { return t.id == selectedApp_; });
    // Empty when the selected application is not among the listed totals, for example after a
    // range change.
    return it == totals_.cend() ? QString() : it->name;
}

void ScreenTimeStore::viewShown()
{
    // Nested shows are counted: only the first refreshes and starts the timer, and later calls
    // just add to the count.
    if (viewsShown_++ > 0)
        return;
    refresh();
    QPointer<ScreenTimeStore> self(this);
    viewRefresh_ = clock_.every(viewRefreshInterval, [self] {
        if (self)
            self->refresh();
    });
}

void ScreenTimeStore::viewHidden()
{
    // A hide with nothing shown is ignored instead of making the count negative. Only the last
    // hide stops the timer.
    if (viewsShown_ == 0 || --viewsShown_ > 0)
        return;
    viewRefresh_.reset();
    // A filter left on would greet the next opening with one application's
    // chart and nothing saying so.
    if (!selectedApp_.isEmpty())
        setSelectedApp({});
}

QString ScreenTimeStore::duration(qint64 seconds)
{
    return compactDurationText(seconds);
}

QImage ScreenTimeStore::icon(const QString& id)
{
    // A null image is cached too, so an icon that is missing is not looked up again.
    const auto it = iconCache_.constFind(id);
    if (it != iconCache_.cend())
        return *it;
    const QImage image = workspace_.icon(id, iconPixels);
    iconCache_.insert(id, image);
    return image;
}

QString ScreenTimeStore::iconSource(const QString& id)
{
    // Percent-encoding keeps an identifier with slashes or other special characters as one URL
    // part; ScreenTimeIcons decodes it.
    return QStringLiteral("image://screentime/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

std::optional<QMap<QDate, qint64>> ScreenTimeStore::minutesPerDay(QDate first, QDate last) const
{
    // Seconds are summed per local date and then divided as integers, so 119 seconds in a day
    // gives 1 minute. The query's lower bound is inclusive and its upper bound exclusive.
    return readPerLocalDay(db_,
                           "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) / 60 FROM appUsage\n"
                           "WHERE startedAt >= ? AND startedAt < ? GROUP BY d",
                           first, last);
}

} // namespace vantrel
