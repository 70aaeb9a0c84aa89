/*
 * Carries one update from check to relaunch. A check fetches the feed through UpdateFetcher.
 * feedArrived compares the feed's version with the running one, then sets or clears the offer on
 * the menu item and NotchCoordinator. An Install choice runs install, downloaded and installed in
 * that order. installing_ and the fetcher's busy state stop a second check or install from
 * starting while one runs, and progress_ keeps the last progress text to show again. Background
 * checks stay silent except for a found update, while user checks report every outcome through
 * UpdatePrompts.
 */
#include "app/update/UpdateController.h"

#include "app/update/PortableUpdate.h"
#include "app/update/UpdateFeed.h"
#include "app/update/UpdateFetcher.h"
#include "app/update/UpdateSignature.h"
#include "panel/NotchCoordinator.h"
#include "platform/Defaults.h"
#include "platform/system/PrivateFiles.h"
#include "platform/SystemLog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <utility>

namespace vantrel {

namespace {

// Set on the first launch, so scheduleLaunchUpdateCheck skips only that one launch.
const QString hasLaunchedBeforeKey = QStringLiteral("hasLaunchedBefore");
// Holds the feed's version string, not its display version; background checks stay silent for
// exactly that version.
const QString skippedVersionKey = QStringLiteral("updates.skippedVersion");
QString updateTitle()
{
    return QCoreApplication::translate("UpdateController", "Software Update");
}

QString updateMenuTitle(const QString& displayVersion)
{
    //: A menu item; %1 is the new version number.
    return QCoreApplication::translate("UpdateController", "Update to %1…").arg(displayVersion);
}

} // namespace

QString UpdateController::checkTitle()
{
    return tr("Check for Updates…");
}

UpdateController::Settings UpdateController::Settings::compiledIn()
{
    Settings settings;
    settings.feedUrl = QUrl(QStringLiteral(VANTREL_UPDATE_FEED_URL));
    const QString key = QStringLiteral(VANTREL_UPDATE_PUBLIC_KEY);
    // UpdateSignature::publicKey gives an empty array when the text cannot be read as a 32-byte
    // key, and an empty key keeps isSetUp false.
    settings.publicKey = UpdateSignature::publicKey(key);
    // Logged only when a key was configured but could not be read; a build with no key is simply
    // off.
    if (!key.isEmpty() && settings.publicKey.isEmpty())
        SystemLog::write(QStringLiteral("Updates are off: the public key is not 32 bytes in base64 or hex"));
    settings.currentVersion = QStringLiteral(VANTREL_VERSION);
    settings.copy = InstalledCopy::running();
    // Taken now, before an update can replace the file; a package install relaunches this path.
    settings.binary = QCoreApplication::applicationFilePath();
    settings.downloadFolder = QDir(PrivateFiles::cacheFolder()).filePath(QStringLiteral("Updates"));
    return settings;
}

// fetcher_ reads settings_.transferTimeout, which works because settings_ is declared, and so
// initialised, before fetcher_; the fetcher is a child of this object.
UpdateController::UpdateController(Settings settings, Defaults& defaults, Clock& clock, NotchCoordinator& coordinator,
                                   UpdatePrompts& prompts, UpdateSystem& system, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), defaults_(defaults), clock_(clock), coordinator_(coordinator),
      prompts_(prompts), system_(system), fetcher_(new UpdateFetcher(settings_.transferTimeout, this))
{
}

UpdateController::~UpdateController() = default;

bool UpdateController::isSetUp() const
{
    // feedArrived dereferences the parsed current version without checking, relying on the
    // Version::parse test here.
    const bool web = settings_.feedUrl.scheme() == QLatin1String("https") || settings_.feedUrl.scheme() == QLatin1String("http");
    return web && settings_.feedUrl.isValid() && settings_.publicKey.size() == 32
           && Version::parse(settings_.currentVersion).has_value();
}

QString UpdateController::packageKind() const
{
    // A build-folder copy and any other copy map to an empty kind, which check and
    // scheduleLaunchUpdateCheck treat as not updatable.
    switch (settings_.copy.kind) {
    case InstalledCopy::Kind::Package:
        return QLatin1String(UpdateFeed::deb);
    case InstalledCopy::Kind::Portable:
        return QLatin1String(UpdateFeed::portable);
    case InstalledCopy::Kind::BuildTree:
    case InstalledCopy::Kind::Other:
        break;
    }
    return {};
}

QString UpdateController::skippedVersion() const
{
    return defaults_.stringValue(skippedVersionKey).value_or(QString());
}

void UpdateController::setMenuItem(QAction* item)
{
    menuItem_ = item;
    // The new item is titled from the coordinator's current offer, so an item attached after a
    // found update still shows it.
    if (menuItem_)
        menuItem_->setText(coordinator_.availableUpdate().isEmpty() ? checkTitle()
                                                                    : updateMenuTitle(coordinator_.availableUpdate()));
}

void UpdateController::scheduleLaunchUpdateCheck()
{
    // The first launch only records that it happened; automatic checks begin with the second
    // launch.
    if (!defaults_.boolValue(hasLaunchedBeforeKey).value_or(false)) {
        defaults_.setValue(hasLaunchedBeforeKey, true);
        return;
    }
    if (!isSetUp() || packageKind().isEmpty())
        return;
    launchCheck_ = clock_.after(launchCheckDelay, [this] {
        launchCheck_.release();
        checkInBackground();
    });
}

void UpdateController::checkForUpdates()
{
    check(Mode::User);
}

void UpdateController::checkInBackground()
{
    check(Mode::Background);
}

void UpdateController::check(Mode mode)
{
    const bool user = mode == Mode::User;
    // A request while a fetch or install is running never starts new work.
    if (installing_ || fetcher_->busy()) {
        // Asked again while work is under way: say what is going on rather
        // than nothing.
        if (user) {
            // relaunchPoll_ is set only once an install has finished and is waiting for the
            // session to end, so the user hears that rather than the progress text.
            if (relaunchPoll_)
                //: %1 is the new version number.
                prompts_.tell(updateTitle(), tr("Vantrel %1 is installed and restarts when your breathing "
                                                "session ends.")
                                                 .arg(installingVersion_));
            else
                prompts_.working(progress_);
            // A check already running in the background answers this one.
            userAsked_ = !installing_;
        }
        // The running check's callback reads and clears userAsked_, so a user request made during
        // a background fetch gets that fetch's outcome shown.
        return;
    }
    if (!isSetUp() || packageKind().isEmpty()) {
        if (user) {
            // The reasons are tried in order: not set up, then a build folder, then any other copy
            // without a package kind.
            const QString why
                = !isSetUp() ? tr("Updates are not set up for this build of Vantrel.")
                  : settings_.copy.kind == InstalledCopy::Kind::BuildTree
                      ? tr("This copy of Vantrel runs from a build folder, which is not updated.")
                      : tr("This copy of Vantrel was not installed from a package or the portable archive, "
                           "so it cannot update itself.");
            prompts_.tell(tr("Check for Updates"), why);
        }
        // Emitted even when no fetch ran, so a waiting caller always hears back.
        Q_EMIT checkFinished();
        return;
    }
    // A background check only records the text, without a prompt, so a user who asks meanwhile can
    // be shown it.
    if (user)
        showProgress(tr("Checking for updates…"));
    else
        progress_ = tr("Checking for updates…");
    fetcher_->fetchFeed(settings_.feedUrl, [this, mode](const UpdateFetcher::Result& result) {
        // Example: a background check starts, the user then picks Check for Updates, userAsked_
        // becomes true, and this result is shown as a user check; the exchange also resets the
        // flag for the next check.
        const Mode shown = std::exchange(userAsked_, false) ? Mode::User : mode;
        if (!result.ok) {
            SystemLog::write(QStringLiteral("Update check failed: ") + result.error);
            if (shown == Mode::User)
                prompts_.tell(tr("Update Check Failed"), result.error, true);
        } else {
            feedArrived(shown, result.body);
        }
        Q_EMIT checkFinished();
    });
}

void UpdateController::feedArrived(Mode mode, const QByteArray& body)
{
    const bool user = mode == Mode::User;
    QString error;
    const std::optional<UpdateFeed> feed = UpdateFeed::parse(body, settings_.feedUrl, &error);
    if (!feed) {
        SystemLog::write(QStringLiteral("Update check failed: ") + error);
        if (user)
            prompts_.tell(tr("Update Check Failed"), error, true);
        return;
    }
    // Both parses succeed here, because UpdateFeed::parse rejects a feed without a valid version.
    // Example: feed 1.0.0 against current 1.0.0-rc.1 is newer, since a release sorts after its
    // pre-releases.
    const bool newer = *Version::parse(feed->version) > *Version::parse(settings_.currentVersion);
    // A newer release without a package of this copy's kind counts as not available.
    const bool available = newer && feed->package(packageKind());
    // Asked for, a skipped version is offered all the same.
    if (!available || (!user && feed->version == skippedVersion())) {
        if (newer && !available)
            SystemLog::write(QStringLiteral("Update feed offers %1 but no \"%2\" package").arg(feed->version, packageKind()));
        updateNotFound();
        if (user)
            prompts_.tell(
                tr("You’re up to date"),
                //: %1 is a version number.
                newer ? tr("Vantrel %1 is not available for this kind of installation yet.").arg(feed->displayVersion)
                      //: %1 is a version number.
                      : tr("Vantrel %1 is the newest version.").arg(settings_.currentVersion));
        return;
    }
    // The offer shows in the menu and the coordinator in both modes; only a user check also opens
    // the dialog.
    updateFound(feed->displayVersion);
    if (!user)
        return;
    // The feed is captured by copy because the choice arrives after this call returns; userChose
    // acts only on Skip, and only Install goes on to install.
    prompts_.offer({feed->displayVersion, settings_.currentVersion, feed->notes},
                   [this, offered = *feed](UpdatePrompts::Choice choice) {
                       userChose(choice, offered.version);
                       if (choice == UpdatePrompts::Choice::Install)
                           install(offered);
                   });
}

void UpdateController::updateFound(const QString& displayVersion)
{
    if (menuItem_)
        menuItem_->setText(updateMenuTitle(displayVersion));
    coordinator_.setAvailableUpdate(displayVersion);
}

void UpdateController::updateNotFound()
{
    if (menuItem_)
        menuItem_->setText(checkTitle());
    coordinator_.setAvailableUpdate({});
}

void UpdateController::userChose(UpdatePrompts::Choice choice, const QString& version)
{
    if (choice != UpdatePrompts::Choice::Skip)
        return;
    // The same string feedArrived compares with skippedVersion. The menu item keeps its update
    // title until the next check retitles it.
    defaults_.setValue(skippedVersionKey, version);
    coordinator_.setAvailableUpdate({});
}

bool UpdateController::shouldPostponeRelaunch(std::function<void()> relaunch)
{
    // When the panel is not held open, the caller relaunches at once.
    if (!coordinator_.holdOpen())
        return false;
    // Polls every relaunchPollInterval; each tick that still finds the panel held open does
    // nothing.
    relaunchPoll_ = clock_.every(relaunchPollInterval, [this, relaunch = std::move(relaunch)] {
        if (coordinator_.holdOpen())
            return;
        // The callable is copied out before relaunchPoll_.reset(), because resetting the handle
        // can drop this lambda along with its captures, and run() still needs a live copy.
        const auto run = relaunch;
        relaunchPoll_.reset();
        run();
    });
    return true;
}

void UpdateController::install(const UpdateFeed& feed)
{
    const QString kind = packageKind();
    const UpdatePackage* package = feed.package(kind);
    // Returns silently when the feed has no package for this kind or an install is already under
    // way.
    if (!package || installing_)
        return;
    installing_ = true;
    installingVersion_ = feed.displayVersion;
    // Whatever an earlier attempt left behind (a package handed to the
    // desktop's installer) is done with by now.
    QDir folder(settings_.downloadFolder);
    // Only files starting with vantrel-update, the name the fetcher gives its downloads, are
    // removed.
    for (const QString& stale : folder.entryList({QStringLiteral("vantrel-update-*")}, QDir::Files))
        folder.remove(stale);
    //: %1 is the new version number.
    showProgress(tr("Downloading Vantrel %1…").arg(feed.displayVersion));
    // The suffix follows the kind: .deb for a system package, .tar.gz for the portable archive.
    const QString suffix = kind == QLatin1String(UpdateFeed::deb) ? QStringLiteral(".deb") : QStringLiteral(".tar.gz");
    fetcher_->download(*package, settings_.downloadFolder, suffix,
                       [this, displayVersion = feed.displayVersion, signature = package->signature,
                        url = package->url](const UpdateFetcher::Result& result) {
                           // failed clears installing_, so a later check can run.
                           if (!result.ok)
                               return failed(result.error);
                           SystemLog::write(QStringLiteral("Update downloaded from ") + url.toString());
                           downloaded(displayVersion, signature, result.file);
                       });
}

void UpdateController::downloaded(const QString& displayVersion, const QByteArray& signature, const QString& file)
{
    // Only what the developers signed is ever installed: anyone on the way
    // could have served the file.
    if (!UpdateSignature::verifyFile(file, signature, settings_.publicKey)) {
        // The unverified file is deleted before the user is told.
        QFile::remove(file);
        return failed(tr("The downloaded update is not signed by Vantrel’s developers, so it was deleted. "
                         "Your copy of Vantrel has not been changed."));
    }
    SystemLog::write(QStringLiteral("Update signature verified"));
    //: %1 is the new version number.
    showProgress(tr("Installing Vantrel %1…").arg(displayVersion));
    if (packageKind() == QLatin1String(UpdateFeed::portable)) {
        QString error;
        // A null result means nothing was installed, and error says why; a non-null one is kept
        // until the relaunch resets it.
        portable_ = PortableUpdate::install(file, settings_.copy.folder, &error);
        // The archive is removed whichever way the install went.
        QFile::remove(file);
        if (!portable_)
            //: %1 says what went wrong, as a whole sentence.
            return failed(tr("%1 Your copy of Vantrel has not been changed.").arg(error));
        return installed(portable_->binary());
    }
    // Other kinds go to the system installer. Its outcome decides whether the file is removed and
    // whether installing_ is cleared.
    system_.installPackage(file, [this, file](UpdateSystem::Outcome outcome, const QString& error) {
        switch (outcome) {
        case UpdateSystem::Outcome::Installed:
            QFile::remove(file);
            // installing_ stays true through the relaunch, so no further check or install can
            // start.
            return installed(settings_.binary);
        case UpdateSystem::Outcome::HandedOver:
            // The file stays for the desktop installer; the next install's stale-file sweep
            // removes it. installing_ is cleared so checks can run again.
            installing_ = false;
            SystemLog::write(QStringLiteral("Update handed to the desktop's software installer"));
            return prompts_.tell(updateTitle(), tr("The update is open in your software installer. Once it "
                                                   "is installed, quit Vantrel and open it again."));
        case UpdateSystem::Outcome::Cancelled:
            QFile::remove(file);
            installing_ = false;
            return prompts_.tell(updateTitle(), tr("The update was not installed."));
        case UpdateSystem::Outcome::Failed:
            QFile::remove(file);
            return failed(error);
        }
    });
}

void UpdateController::installed(const QString& binary)
{
    // The relaunch first drops portable_, then asks the system to start binary; if that fails,
    // failed clears installing_ and tells the user.
    auto relaunch = [this, binary] {
        SystemLog::write(QStringLiteral("Relaunching the updated Vantrel"));
        portable_.reset();
        if (!system_.relaunch(binary))
            failed(tr("Vantrel was updated but could not restart itself. Quit Vantrel and open it again."));
    };
    // While postponed, the progress text stays up, and a later check tells the user about the
    // pending restart.
    if (shouldPostponeRelaunch(relaunch)) {
        SystemLog::write(QStringLiteral("Update installed; the relaunch waits for the breathing session to end"));
        showProgress(tr("Vantrel restarts when your breathing session ends."));
        return;
    }
    // The progress prompt is closed before the program is replaced.
    prompts_.dismiss();
    relaunch();
}

void UpdateController::showProgress(const QString& text)
{
    progress_ = text;
    prompts_.working(text);
}

void UpdateController::failed(const QString& text)
{
    // Every failure clears installing_, so the next check or install may start.
    installing_ = false;
    SystemLog::write(QStringLiteral("Update failed: ") + text);
    prompts_.tell(tr("Update Failed"), text, true);
}

} // namespace vantrel
