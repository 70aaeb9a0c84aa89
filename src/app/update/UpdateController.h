#pragma once

#include "app/update/UpdatePrompts.h"
#include "platform/Clock.h"
#include "platform/system/InstalledCopy.h"
#include "platform/UpdateSystem.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QAction;

namespace vantrel {

class Defaults;
class NotchCoordinator;
class PortableUpdate;
class UpdateFetcher;
struct UpdateFeed;

// Finds, downloads, verifies and installs new versions, and tells the tray
// menu and the panel header about them.
class UpdateController : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QUrl feedUrl;
        QByteArray publicKey; // 32 bytes of Ed25519; empty: updates are not set up
        QString currentVersion;
        InstalledCopy copy;
        QString binary; // the running program, taken before an update can replace it
        QString downloadFolder;
        std::chrono::milliseconds transferTimeout{30'000};

        // The feed and key this build was configured with, for this copy.
        static Settings compiledIn();
    };

    static QString checkTitle();
    static constexpr std::chrono::seconds launchCheckDelay{15};
    static constexpr std::chrono::seconds relaunchPollInterval{2};

    UpdateController(Settings settings, Defaults& defaults, Clock& clock, NotchCoordinator& coordinator,
                     UpdatePrompts& prompts, UpdateSystem& system, QObject* parent = nullptr);
    ~UpdateController() override;

    bool isSetUp() const;
    // The package kind that fits this copy ("portable", "deb"); empty when
    // this copy is not updated (a build folder, a hand-made install).
    QString packageKind() const;

    // The tray menu item this controller retitles.
    void setMenuItem(QAction* item);

    // No check on the very first launch; otherwise one in the background
    // after launchCheckDelay, where this copy can be updated at all.
    void scheduleLaunchUpdateCheck();
    // The user asked: every outcome is shown.
    void checkForUpdates();
    // Only a found update shows, in the menu and the panel header.
    void checkInBackground();

    // The updater's four callbacks.
    void updateFound(const QString& displayVersion);
    void updateNotFound();
    void userChose(UpdatePrompts::Choice choice, const QString& version);
    // True when the relaunch must wait (a breathing session holds the panel
    // open); `relaunch` then runs once it is over.
    bool shouldPostponeRelaunch(std::function<void()> relaunch);

    // The version the user chose to skip; empty for none.
    QString skippedVersion() const;

Q_SIGNALS:
    // A check of either kind has ended (tests wait on it).
    void checkFinished();

private:
    enum class Mode { Background, User };
    void check(Mode mode);
    void feedArrived(Mode mode, const QByteArray& body);
    void install(const UpdateFeed& feed);
    void downloaded(const QString& displayVersion, const QByteArray& signature, const QString& file);
    void installed(const QString& binary);
    void failed(const QString& text);
    // Shows work under way and remembers it for a check asked meanwhile.
    void showProgress(const QString& text);

    Settings settings_;
    Defaults& defaults_;
    Clock& clock_;
    NotchCoordinator& coordinator_;
    UpdatePrompts& prompts_;
    UpdateSystem& system_;
    UpdateFetcher* fetcher_;
    QPointer<QAction> menuItem_;
    TimerHandle launchCheck_;
    TimerHandle relaunchPoll_;
    std::unique_ptr<PortableUpdate> portable_;
    bool installing_ = false;
    QString installingVersion_;
    QString progress_;
    bool userAsked_ = false;
};

} // namespace vantrel
