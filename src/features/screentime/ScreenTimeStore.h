#pragma once

#include "panel/RowListModel.h"
#include "platform/Clock.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace vantrel {

class Database;
class UsageTracker;
class Workspace;

// Where the time went today or over the last seven days: the twelve
// applications with the most time (and the one in front now) and minutes
// per hour or per day, for every application or the selected one.
class ScreenTimeStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the screen time tab")
    // "today" or "week"; assigning it, even the same value, refreshes.
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY rangeChanged)
    // The application the chart is restricted to; "" for none.
    Q_PROPERTY(QString selectedApp READ selectedApp WRITE setSelectedApp NOTIFY selectedAppChanged)
    // Derived by refresh().
    // Rows of {appId, name, seconds, duration ("12m"), icon}, most time first.
    Q_PROPERTY(vantrel::RowListModel* totals READ totalsModel CONSTANT)
    // Rows of {bucketId (hour or day), label, seconds, minutes}, in time order.
    Q_PROPERTY(vantrel::RowListModel* buckets READ bucketsModel CONSTANT)
    Q_PROPERTY(double totalSeconds READ totalSecondsValue NOTIFY refreshed)
    // The selected application's name while it is listed, else "".
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY refreshed)
    // Why nothing new can be tracked on this desktop and what to do about
    // it, in one line; "" when the frontmost application can be followed.
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY unavailableReasonChanged)

public:
    struct AppTotal {
        QString id; // the application's identifier
        QString name;
        qint64 seconds = 0;
        bool operator==(const AppTotal&) const = default;
    };
    struct Bucket {
        int id = 0;
        QString label;
        qint64 seconds = 0;
        bool operator==(const Bucket&) const = default;
    };

    static constexpr int listedApps = 12;
    static constexpr Clock::Duration viewRefreshInterval{15'000};
    // Icons are drawn at 18 points; this is enough for a scale of 2.
    static constexpr int iconPixels = 36;

    ScreenTimeStore(Database& db, Clock& clock, UsageTracker& tracker, Workspace& workspace,
                    QObject* parent = nullptr);

    // The minutes of use on each day, from the stretches already ended.
    std::optional<QMap<QDate, qint64>> minutesPerDay(QDate first, QDate last) const;

    const QString& range() const { return range_; }
    void setRange(const QString& range);
    const QString& selectedApp() const { return selectedApp_; }
    void setSelectedApp(const QString& id);

    UsageTracker& tracker() const { return tracker_; }
    const std::vector<AppTotal>& totals() const { return totals_; }
    const std::vector<Bucket>& buckets() const { return buckets_; }
    qint64 totalSeconds() const { return totalSeconds_; }
    RowListModel* totalsModel() { return &totalRows_; }
    RowListModel* bucketsModel() { return &bucketRows_; }
    double totalSecondsValue() const { return double(totalSeconds_); }
    QString selectedName() const;
    QString unavailableReason() const;

    Q_INVOKABLE void refresh();
    // Clicking a row: selects its application, or clears it when it was selected.
    Q_INVOKABLE void toggleSelected(const QString& id);
    // The view calls these as it appears and goes: while one is shown the
    // figures are refreshed every 15 seconds. When the last one goes (the
    // panel closed or another tab is shown) the application filter ends.
    Q_INVOKABLE void viewShown();
    Q_INVOKABLE void viewHidden();

    // "45s", "12m", "2h 5m".
    Q_INVOKABLE static QString duration(qint64 seconds);
    // The application's icon, looked up once per identifier.
    QImage icon(const QString& id);
    // Where a view loads it from: the screentime image provider.
    static QString iconSource(const QString& id);

Q_SIGNALS:
    void rangeChanged();
    void selectedAppChanged();
    void refreshed();
    void unavailableReasonChanged();

private:
    Database& db_;
    Clock& clock_;
    UsageTracker& tracker_;
    Workspace& workspace_;
    QString range_ = QStringLiteral("today");
    QString selectedApp_;
    std::vector<AppTotal> totals_;
    std::vector<Bucket> buckets_;
    RowList<AppTotal, QString> totalRows_;
    RowList<Bucket, int> bucketRows_;
    qint64 totalSeconds_ = 0;
    QHash<QString, QImage> iconCache_;
    int viewsShown_ = 0;
    TimerHandle viewRefresh_;
};

} // namespace vantrel
