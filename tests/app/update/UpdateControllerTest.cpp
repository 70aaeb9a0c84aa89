/*
 * Tests the update controller end to end against a loopback HTTP server that serves the feed and
 * the download, with fake prompts, a fake system installer and a manual clock for timers. Each
 * test publishes a release with publish, builds a controller with launch from the fixture's
 * settings and runs a check with check. FakePrompts holds an offer's callback until the test
 * answers it with choose. Results are read from the coordinator's available update, the menu item
 * text, the captured log, the download folder and what the portable copy's binary prints. Calling
 * launch again replaces the controller, so cases share the server, defaults and prompts.
 */
#include "Eventually.h"
#include "LoopbackHttpServer.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "UpdateFixtures.h"
#include "app/update/UpdateController.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::test::outputOf;
using vantrel::InstalledCopy;
using vantrel::UpdateController;
using vantrel::UpdatePrompts;
using vantrel::UpdateSystem;
using Route = vantrel::test::LoopbackHttpServer::Route;

namespace {

// Records prompt calls instead of showing dialogs; an offer's callback waits until the test calls
// choose, so the state between offering and answering can be checked.
class FakePrompts final : public UpdatePrompts {
public:
    // One tell call as received; problem is the flag the failure tests expect to be set on "Update
    // Failed".
    struct Told {
        QString title;
        QString text;
        bool problem;
    };

    void offer(const Offer& offer, std::function<void(Choice)> choose) override
    {
        offers.push_back(offer);
        // Only the latest callback is kept, so a second offer replaces an unanswered first one.
        choose_ = std::move(choose);
    }
    void working(const QString& text) override { workingTexts << text; }
    void tell(const QString& title, const QString& text, bool problem) override { told.push_back({title, text, problem}); }
    void dismiss() override { ++dismissed; }

    // std::exchange empties choose_ before calling it, so each offer is answered at most once;
    // calling choose with no pending offer invokes an empty std::function, which throws
    // std::bad_function_call.
    void choose(Choice choice) { std::exchange(choose_, {})(choice); }
    // Gives "title: text" of the last message, or an empty string when nothing was told, so whole
    // messages compare in one EXPECT.
    QString lastTold() const { return told.empty() ? QString() : told.back().title + ": " + told.back().text; }

    std::vector<Offer> offers;
    QStringList workingTexts;
    std::vector<Told> told;
    int dismissed = 0;

private:
    std::function<void(Choice)> choose_;
};

// Answers install requests at once with the configured outcome and records every package and
// relaunch.
class FakeUpdateSystem final : public UpdateSystem {
public:
    void installPackage(const QString& path, std::function<void(Outcome, const QString&)> done) override
    {
        packages << path;
        // Records whether the package file still existed when the install began, which the deb
        // test checks.
        packageExisted = QFile::exists(path);
        // done runs before installPackage returns; a Failed outcome carries a fixed message that
        // the deb test expects in the "Update Failed" text.
        done(answer, answer == Outcome::Failed ? QStringLiteral("dpkg: error processing archive.") : QString());
    }
    bool relaunch(const QString& binary) override
    {
        relaunched << binary;
        return true;
    }

    Outcome answer = Outcome::Installed;
    QStringList packages;
    bool packageExisted = false;
    QStringList relaunched;
};

// A portable copy of 0.1.0 in Applications/Vantrel, a feed on the loopback
// server and the updater between them.
class UpdateControllerTest : public testing::Test {
protected:
    // Creates the 0.1.0 portable copy under root and a 0.2.0 archive whose binary prints "new",
    // then fills the settings: feed address on the loopback server, the key's public half, current
    // version, the installed copy, its binary and the download folder.
    void SetUp() override
    {
        copy = vantrel::test::installPortableCopy(root.path());
        newArchive = vantrel::test::portableArchive(root.filePath("work"), "Vantrel-0.2.0-x86_64", "new");
        settings = {server.url("/stable/feed.json"),
                    key.publicKey,
                    "0.1.0",
                    {InstalledCopy::Kind::Portable, copy},
                    copy + "/vantrel",
                    root.filePath("cache/Updates"),
                    // Long enough that a loaded machine's slow loopback
                    // transfer is not taken for a stalled server.
                    2000ms};
    }

    UpdateController& launch()
    {
        // The new controller is built before the old one is destroyed by the unique_ptr
        // assignment, so both exist for a moment.
        controller = std::make_unique<UpdateController>(settings, defaults, clock, coordinator, prompts, system);
        controller->setMenuItem(&menuItem);
        return *controller;
    }

    // The defaults describe a valid signed portable 0.2.0 release; a case overrides only the
    // fields it breaks.
    struct Release {
        QString version = "0.2.0";
        QString kind = "portable";
        QByteArray served = {};    // what the server sends
        QByteArray signature = {}; // over what was released
        qint64 size = -1;     // as the feed gives it (-1: the served size)
        qint64 stallAfter = -1;
    };

    // Serves a feed and its download from the release. Example: version "0.3.0" gives
    // displayVersion "0.3", because chopped(2) drops the last two characters. The package url
    // "files/update" is relative, so it resolves against the feed's address to
    // /stable/files/update, the path served below.
    void publish(Release release)
    {
        // isNull rather than isEmpty: only an unset field falls back to newArchive.
        if (release.served.isNull())
            release.served = newArchive;
        // By default the signature covers exactly what is served; the tampering cases set it over
        // newArchive instead, so the two differ.
        if (release.signature.isNull())
            release.signature = key.sign(release.served);
        const QJsonObject package{{"url", "files/update"},
                                  {"size", release.size < 0 ? release.served.size() : release.size},
                                  {"signature", QString(release.signature.toBase64())}};
        const QJsonObject feed{{"version", release.version},
                               {"displayVersion", release.version.chopped(2)},
                               {"notes", "https://vantrel.org/releases"},
                               {"packages", QJsonObject{{release.kind, package}}}};
        server.serve("/stable/feed.json", QJsonDocument(feed).toJson());
        server.serve("/stable/files/update", Route{release.served, 200, release.stallAfter});
    }

    // Runs one user or background check and waits up to 5 s for checkFinished.
    void check(bool user)
    {
        QSignalSpy finished(controller.get(), &UpdateController::checkFinished);
        user ? controller->checkForUpdates() : controller->checkInBackground();
        // count() comes first because checkFinished can be emitted before the call returns, for
        // example when settings rule updates out, and wait would then time out.
        ASSERT_TRUE(finished.count() || finished.wait(5000));
    }

    // Hidden is included so a leftover dot-file in the download folder also fails the emptiness
    // checks.
    QStringList downloads() const { return QDir(settings.downloadFolder).entryList(QDir::Files | QDir::Hidden); }
    QStringList applications() const
    {
        // Lists every entry, hidden ones too, so any extra copy left beside "Vantrel" shows up.
        return QDir(root.filePath("Applications")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    QString copy;
    QByteArray newArchive;
    vantrel::test::LoopbackHttpServer server;
    vantrel::test::SigningKey key;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    // Shares the fixture's defaults and clock with the controller, so its timers advance only with
    // clock.advance.
    vantrel::NotchCoordinator coordinator{{"s", QRectF(860, 0, 200, 32), false}, {}, defaults, clock};
    FakePrompts prompts;
    FakeUpdateSystem system;
    QAction menuItem;
    // Collects log lines for the fixture's whole lifetime; log.contains searches all of them.
    vantrel::SystemLog::Capture log;
    UpdateController::Settings settings;
    std::unique_ptr<UpdateController> controller;
};

// The first launch only records hasLaunchedBefore and schedules nothing; a later launch's check
// fires at exactly 15 s of manual time.
TEST_F(UpdateControllerTest, TheFirstLaunchDoesNotCheckTheNextChecksAfterFifteenSeconds)
{
    publish({});
    launch().scheduleLaunchUpdateCheck();
    EXPECT_EQ(defaults.boolValue("hasLaunchedBefore"), true);
    EXPECT_EQ(clock.pending(), 0u);

    launch().scheduleLaunchUpdateCheck();
    EXPECT_EQ(menuItem.text(), "Check for Updates…");
    // 14.9 s in, no feed request yet; the next 100 ms reaches 15 s.
    clock.advance(14'900ms);
    EXPECT_EQ(server.requests("/stable/feed.json"), 0);
    clock.advance(100ms);
    // Eventually, because the timer is manual but the HTTP transfer is not.
    EXPECT_EVENTUALLY_EQ(coordinator.availableUpdate(), "0.2");
    EXPECT_EQ(menuItem.text(), "Update to 0.2…");
    EXPECT_EQ(server.requests("/stable/feed.json"), 1);
    // Found in the background: the menu and the pill say so, no dialog.
    EXPECT_TRUE(prompts.offers.empty());
    EXPECT_TRUE(prompts.told.empty());
    EXPECT_EQ(server.requests("/stable/files/update"), 0);

    // A build without a key, or a copy that cannot update, never looks.
    settings.publicKey.clear();
    // Neither a build without a key nor empty settings leaves a timer pending.
    launch().scheduleLaunchUpdateCheck();
    settings = {};
    launch().scheduleLaunchUpdateCheck();
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(UpdateControllerTest, ABackgroundCheckOffersOnlyANewerUnskippedVersionThatFitsThisCopy)
{
    // feed, when set, replaces the published feed body; logged is a line the log must contain.
    struct Case {
        const char* what;
        Release release;
        QString skipped = {};
        QByteArray feed = {}; // instead of the release's
        QString logged = {};
    };
    const Case cases[] = {
        {"the same version", {.version = "0.1.0"}, {}, {}, {}},
        {"an older version", {.version = "0.0.9"}, {}, {}, {}},
        {"a skipped version", {}, "0.2.0", {}, {}},
        {"only another kind", {.kind = "deb"}, {}, {}, "Update feed offers 0.2.0 but no \"portable\" package"},
        {"a feed that does not parse", {}, {}, "{\"version\": ", "Update check failed: The update feed is not a JSON object."},
    };
    for (const Case& c : cases) {
        publish(c.release);
        if (!c.feed.isNull())
            server.serve("/stable/feed.json", c.feed);
        defaults.setValue("updates.skippedVersion", c.skipped);
        launch();
        // A stale pill and menu text are set first, so the test shows that a check finding nothing
        // offerable clears them.
        coordinator.setAvailableUpdate("0.1.5");
        menuItem.setText("Update to 0.1.5…");
        check(false);
        // Only cases with a feed that parses check the cleared pill and menu.
        if (c.feed.isNull()) {
            EXPECT_EQ(coordinator.availableUpdate(), "") << c.what;
            EXPECT_EQ(menuItem.text(), "Check for Updates…") << c.what;
        }
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(log.contains(c.logged)) << c.what << "\n" << log.lines().join('\n').toStdString();
        }
        // A background check never prompts, whatever it finds.
        EXPECT_TRUE(prompts.offers.empty() && prompts.told.empty()) << c.what;
    }
}

TEST_F(UpdateControllerTest, AskingToCheckAlwaysGivesAnAnswer)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString answer;
    };
    const Case cases[] = {
        {"not set up", [&] { settings.publicKey.clear(); }, "Check for Updates: Updates are not set up for this build of Vantrel."},
        {"no feed address", [&] { settings.feedUrl.clear(); }, "Check for Updates: Updates are not set up for this build of Vantrel."},
        {"a build folder",
         [&] { settings.copy.kind = InstalledCopy::Kind::BuildTree; },
         "Check for Updates: This copy of Vantrel runs from a build folder, which is not updated."},
        {"up to date", [&] { publish({.version = "0.1.0"}); }, "You’re up to date: Vantrel 0.1.0 is the newest version."},
        {"no feed", [&] { server.serve("/stable/feed.json", Route{"gone", 404}); },
         "Update Check Failed: The update server answered 404 Not Found."},
        {"a stalled server", [&] { server.serve("/stable/feed.json", Route{"{\"version\"", 200, 5}); },
         "Update Check Failed: The update server stopped answering."},
        {"a feed without version", [&] { server.serve("/stable/feed.json", "{\"packages\": {}}"); },
         "Update Check Failed: The update feed has no valid version."},
    };
    // Settings are restored for each case because some arrange steps change them.
    const UpdateController::Settings original = settings;
    for (const Case& c : cases) {
        settings = original;
        // Each case starts from a valid published release, and arrange breaks one thing.
        publish({});
        c.arrange();
        launch();
        check(true);
        EXPECT_EQ(prompts.lastTold(), c.answer) << c.what;
        EXPECT_TRUE(prompts.offers.empty()) << c.what;
    }
    // A failure also goes to the log, worded "Update check failed".
    EXPECT_TRUE(log.contains("Update check failed: The update server stopped answering."));
}

TEST_F(UpdateControllerTest, AskingWhileWorkIsUnderWaySaysWhatIsGoingOn)
{
    // A background check is on its way: the person sees it and gets its answer.
    publish({.version = "0.1.0"});
    launch();
    QSignalSpy finished(controller.get(), &UpdateController::checkFinished);
    // The user's request joins the running background check: it shows the working text, starts no
    // second check and gets that check's answer.
    controller->checkInBackground();
    controller->checkForUpdates();
    EXPECT_EQ(prompts.workingTexts, QStringList{"Checking for updates…"});
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(prompts.lastTold(), "You’re up to date: Vantrel 0.1.0 is the newest version.");

    // Installed, waiting for the breathing session to end before the relaunch.
    coordinator.setHoldOpen(true);
    publish({});
    check(true);
    prompts.choose(UpdatePrompts::Choice::Install);
    ASSERT_EVENTUALLY(log.contains("Update installed; the relaunch waits for the breathing session to end"));
    // While the relaunch waits, a user check reports the pending install and makes no new offer,
    // so offers stays at one.
    controller->checkForUpdates();
    EXPECT_EQ(prompts.lastTold(), "Software Update: Vantrel 0.2 is installed and restarts when your breathing session ends.");
    EXPECT_EQ(prompts.offers.size(), 1u);
}

TEST_F(UpdateControllerTest, AnOfferedUpdateIsDownloadedVerifiedInstalledAndRelaunched)
{
    publish({});
    launch();
    // A user check that finds 0.2.0 both offers it and sets the pill.
    check(true);
    ASSERT_EQ(prompts.offers.size(), 1u);
    EXPECT_EQ(prompts.offers[0].displayVersion, "0.2");
    EXPECT_EQ(prompts.offers[0].currentVersion, "0.1.0");
    EXPECT_EQ(prompts.offers[0].notes, QUrl("https://vantrel.org/releases"));
    EXPECT_EQ(coordinator.availableUpdate(), "0.2");

    prompts.choose(UpdatePrompts::Choice::Install);
    // Waits for the relaunch of the copy's binary; on failure the last message told is printed.
    ASSERT_EVENTUALLY_EQ(system.relaunched, QStringList{copy + "/vantrel"}) << prompts.lastTold().toStdString();
    // After install the binary prints "new", Applications holds only "Vantrel" and the download
    // folder is empty.
    EXPECT_EQ(outputOf(copy + "/vantrel"), "new");
    EXPECT_EQ(applications(), QStringList{"Vantrel"});
    EXPECT_EQ(downloads(), QStringList{});
    EXPECT_TRUE(log.contains("Update signature verified"));
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(UpdateControllerTest, ADownloadThatIsNotTheSignedReleaseIsDeletedAndNothingChanges)
{
    // One bit (0x20) in the middle byte is flipped, so the size matches but the bytes are not the
    // ones signed.
    QByteArray tampered = newArchive;
    tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 0x20);
    // A second key whose signatures do not match key.publicKey.
    const vantrel::test::SigningKey stranger;
    struct Case {
        const char* what;
        Release release;
        QString told;
        QString folder = {};
    };
    const QString downloadFolder = settings.downloadFolder;
    // Cases: tampered bytes; another key's signature; 10 bytes cut off; a feed size 5 above or
    // below the real one; a download that stalls after 100 bytes; and a download folder under
    // /proc, which cannot be created.
    const Case cases[] = {
        {"tampered", {.served = tampered, .signature = key.sign(newArchive)}, "not signed by Vantrel’s developers"},
        {"another key", {.signature = stranger.sign(newArchive)}, "not signed by Vantrel’s developers"},
        {"truncated", {.served = newArchive.chopped(10), .signature = key.sign(newArchive)}, "not signed by Vantrel’s developers"},
        {"shorter than the feed says", {.size = newArchive.size() + 5}, "The download came to"},
        {"longer than the feed says", {.size = newArchive.size() - 5}, "The download is larger than"},
        {"a stalled download", {.stallAfter = 100}, "The update server stopped answering."},
        {"a download folder that cannot be made", {}, "The folder /proc/vantrel-updates cannot be created.",
         "/proc/vantrel-updates"},
    };
    for (const Case& c : cases) {
        publish(c.release);
        // Only the last case changes the folder; the others get the fixture's folder back.
        settings.downloadFolder = c.folder.isEmpty() ? downloadFolder : c.folder;
        launch();
        check(true);
        ASSERT_EQ(prompts.offers.size(), 1u) << c.what;
        // Cleared so the next case's assertion sees exactly one offer.
        prompts.offers.clear();
        prompts.choose(UpdatePrompts::Choice::Install);
        ASSERT_EVENTUALLY(!prompts.told.empty()) << c.what;
        EXPECT_EQ(prompts.told.back().title, "Update Failed") << c.what;
        EXPECT_TRUE(prompts.told.back().problem);
        EXPECT_TRUE(prompts.told.back().text.contains(c.told)) << c.what << ": " << prompts.lastTold().toStdString();
        prompts.told.clear();
        // Every failure leaves no download, the old binary, a single Applications entry and no
        // relaunch.
        EXPECT_EQ(downloads(), QStringList{}) << c.what;
        EXPECT_EQ(outputOf(copy + "/vantrel"), "old") << c.what;
        EXPECT_EQ(applications(), QStringList{"Vantrel"}) << c.what;
        EXPECT_TRUE(system.relaunched.isEmpty()) << c.what;
    }
}

TEST_F(UpdateControllerTest, APackageInstallGetsTheVerifiedDebAndThenRelaunches)
{
    // A Package copy under /usr hands the downloaded deb to the system installer instead of
    // unpacking it.
    settings.copy = {InstalledCopy::Kind::Package, "/usr"};
    settings.binary = "/usr/bin/vantrel";
    // The bytes are only served and signed; nothing here unpacks them.
    const QByteArray deb = "!<arch>\ndebian-binary   a deb of sorts";
    struct Case {
        UpdateSystem::Outcome answer;
        QStringList relaunched;
        QString told;
        QStringList downloadsLeft;
    };
    // HandedOver keeps the file, named after its size: the deb is 38 bytes, so it is
    // vantrel-update-38.deb.
    const Case cases[] = {
        {UpdateSystem::Outcome::Installed, {"/usr/bin/vantrel"}, {}, {}},
        {UpdateSystem::Outcome::Failed, {}, "Update Failed: dpkg: error processing archive.", {}},
        {UpdateSystem::Outcome::Cancelled, {}, "Software Update: The update was not installed.", {}},
        // The desktop's installer still needs the file.
        {UpdateSystem::Outcome::HandedOver, {}, "Software Update: The update is open in your software installer.",
         {"vantrel-update-" + QString::number(deb.size()) + ".deb"}},
    };
    for (const Case& c : cases) {
        // Reset so packages and relaunched start empty in every case.
        system = {};
        system.answer = c.answer;
        publish({.kind = "deb", .served = deb});
        launch();
        check(true);
        prompts.choose(UpdatePrompts::Choice::Install);
        ASSERT_EVENTUALLY_EQ(system.packages.size(), 1);
        EXPECT_TRUE(system.packages[0].endsWith(".deb"));
        // The deb is still on disk when installPackage runs; afterwards only HandedOver leaves it.
        EXPECT_TRUE(system.packageExisted);
        EXPECT_EQ(system.relaunched, c.relaunched);
        EXPECT_TRUE(prompts.lastTold().startsWith(c.told)) << prompts.lastTold().toStdString();
        EXPECT_EQ(downloads(), c.downloadsLeft);
        prompts.told.clear();
    }
}

TEST_F(UpdateControllerTest, ASkippedVersionHidesThePillAndIsNotOfferedInTheBackgroundAgain)
{
    publish({});
    launch();
    check(true);
    // Skip hides the pill at once, but the menu keeps "Update to 0.2…" until the next check.
    prompts.choose(UpdatePrompts::Choice::Skip);
    EXPECT_EQ(coordinator.availableUpdate(), "");
    EXPECT_EQ(menuItem.text(), "Update to 0.2…");
    EXPECT_EQ(controller->skippedVersion(), "0.2.0");

    // The next background check finds 0.2.0 skipped and resets the menu too.
    check(false);
    EXPECT_EQ(coordinator.availableUpdate(), "");
    EXPECT_EQ(menuItem.text(), "Check for Updates…");

    // A newer one than the skipped one is offered again.
    publish({.version = "0.3.0"});
    check(false);
    EXPECT_EQ(coordinator.availableUpdate(), "0.3");

    // "Later" changes nothing.
    check(true);
    // Later keeps the pill, keeps the skipped version and downloads nothing.
    prompts.choose(UpdatePrompts::Choice::Later);
    EXPECT_EQ(coordinator.availableUpdate(), "0.3");
    EXPECT_EQ(controller->skippedVersion(), "0.2.0");
    EXPECT_EQ(server.requests("/stable/files/update"), 0);
}

TEST_F(UpdateControllerTest, TheRelaunchWaitsForTheBreathingSessionPollingEveryTwoSeconds)
{
    coordinator.setHoldOpen(true);
    publish({});
    launch();
    check(true);
    prompts.choose(UpdatePrompts::Choice::Install);
    ASSERT_EVENTUALLY(log.contains("Update installed; the relaunch waits for the breathing session to end"));
    // Installed already, not yet restarted.
    EXPECT_EQ(outputOf(copy + "/vantrel"), "new");
    // Ten seconds with the session held: no relaunch.
    clock.advance(10s);
    EXPECT_TRUE(system.relaunched.isEmpty());

    // The session ends at 11 s of manual time; polls come every 2 s, so the one at 12 s is the
    // first to see it ended, and 11.999 s is still too early.
    clock.advance(1s);
    coordinator.setHoldOpen(false);
    clock.advance(999ms);
    EXPECT_TRUE(system.relaunched.isEmpty());
    clock.advance(1ms); // the next poll, less than 2 s after the session ended
    EXPECT_EQ(system.relaunched, QStringList{copy + "/vantrel"});
    EXPECT_EQ(applications(), QStringList{"Vantrel"}) << "the old copy goes at the relaunch";
    // No second relaunch follows and no timer is left.
    clock.advance(10s);
    EXPECT_EQ(system.relaunched.size(), 1);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(UpdateControllerTest, WithNoBreathingSessionTheRelaunchIsNotPostponed)
{
    launch();
    int relaunches = 0;
    // With nothing held, the call returns false and keeps no callback.
    EXPECT_FALSE(controller->shouldPostponeRelaunch([&] { ++relaunches; }));
    coordinator.setHoldOpen(true);
    // While held it returns true and defers the callback to a poll.
    EXPECT_TRUE(controller->shouldPostponeRelaunch([&] { ++relaunches; }));
    clock.advance(2s);
    EXPECT_EQ(relaunches, 0);
    // Destroying the controller drops the pending poll, so the callback never runs after the
    // session ends.
    controller.reset(); // gone before the session ends: nothing is called
    coordinator.setHoldOpen(false);
    clock.advance(4s);
    EXPECT_EQ(relaunches, 0);
}

} // namespace
