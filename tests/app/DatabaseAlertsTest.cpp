/*
 * Tests the modal alerts shown when the database can't be opened or had to be recovered. Each test
 * arms answerAlert before calling a blocking present function. A polling timer then finds the
 * message box once it is visible, records its texts, buttons, default button and accessibility
 * data into a shared Shown, and clicks the requested button so the call can return. The tests
 * check the returned status, what was shown, which URLs reached the open callback, and what was
 * written to the system log.
 */
#include "AccessibleTree.h"
#include "app/DatabaseAlerts.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <SQLiteCpp/Exception.h>

using vantrel::Database;
namespace DatabaseAlerts = vantrel::DatabaseAlerts;

namespace {

// Filled in by the timer callback. It is held by shared_ptr so it stays alive after answerAlert
// returns and can be read once present has finished.
struct Shown {
    QString text, informative;
    QStringList buttons;
    QString defaultButton;
    // What a screen reader is given: an alert, every button named.
    QAccessible::Role role = QAccessible::NoRole;
    // Controls the accessibility helper reports as having no name; every test expects this list to
    // be empty.
    QStringList unnamed;
};

// Answers the next modal alert with the button titled `answer`, and
// returns what it showed.
std::shared_ptr<Shown> answerAlert(const QString& answer)
{
    auto shown = std::make_shared<Shown>();
    // Has no parent and deletes itself once a box is found. It polls every 10 ms because present
    // runs the box's own event loop and doesn't return until a button is clicked.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, shown, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks that fire before the box is modal and visible do nothing, so the timer keeps
        // waiting.
        if (!box || !box->isVisible())
            return;
        // Stopping first keeps later ticks from reading a box that is already closing.
        poll->stop();
        poll->deleteLater();
        shown->text = box->text();
        shown->informative = box->informativeText();
        for (auto* button : box->buttons())
            shown->buttons << button->text().remove(u'&');
        shown->defaultButton = box->defaultButton() ? box->defaultButton()->text().remove(u'&') : QString();
        shown->unnamed = vantrel::test::unnamedControls(static_cast<QObject*>(box));
        shown->role = QAccessible::queryAccessibleInterface(box)->role();
        // The click comes after everything is recorded, because it closes the box. If no title
        // matches, the box stays open and the test hangs.
        for (auto* button : box->buttons())
            if (button->text().remove(u'&') == answer)
                button->click();
    });
    poll->start(10);
    return shown;
}

TEST(DatabaseAlerts, NewerFileAsksToUpdateAndOpensTheDownloadPage)
{
    // With either answer the status is 0, but only "Download update" hands downloadPage to the
    // callback.
    for (const QString answer : {"Download update", "Quit"}) {
        QList<QUrl> opened;
        auto shown = answerAlert(answer);
        const int status = DatabaseAlerts::present(Database::NewerDatabaseError("v012_focus"),
                                                   [&](const QUrl& url) { opened << url; });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(shown->text, "Update Vantrel to continue");
        EXPECT_EQ(shown->informative,
                  "Your data was last used by a newer version of Vantrel (v012_focus). This version can't open it "
                  "safely. Download the latest version and your data will be right where you left it.");
        EXPECT_EQ(shown->buttons.size(), 2);
        EXPECT_TRUE(shown->buttons.contains("Download update") && shown->buttons.contains("Quit"));
        EXPECT_EQ(shown->defaultButton, "Download update");
        EXPECT_EQ(shown->role, QAccessible::AlertMessage);
        EXPECT_EQ(shown->unnamed, QStringList());
        if (answer == "Quit")
            EXPECT_TRUE(opened.isEmpty());
        else
            EXPECT_EQ(opened, QList<QUrl>{DatabaseAlerts::downloadPage()});
    }
    EXPECT_EQ(DatabaseAlerts::downloadPage().scheme(), "https");
}

TEST(DatabaseAlerts, AnyOtherFailureShowsItsDescriptionAndExitsWithOne)
{
    vantrel::SystemLog::Capture log;
    auto shown = answerAlert("OK");
    // The callback fails the test if it is ever called; 14 is passed as the SQLite error code.
    const int status = DatabaseAlerts::present(SQLite::Exception("The data folder “/d” is read-only.", 14),
                                               [](const QUrl&) { ADD_FAILURE() << "opened a page"; });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown->text, "Vantrel couldn't open its database");
    EXPECT_EQ(shown->informative, "The data folder “/d” is read-only.");
    EXPECT_EQ(shown->buttons, QStringList{"OK"});
    EXPECT_EQ(shown->unnamed, QStringList());
    EXPECT_EQ(log.lines(), QStringList{"Database open failed: The data folder “/d” is read-only."});
}

TEST(DatabaseAlerts, ADamagedFileSaysWhatVantrelStartedWithAndWhereTheFileIs)
{
    const QString kept = "The damaged file is kept, unchanged, at “/d/vantrel.damaged-20250307-090000.sqlite”.";
    // The two informative texts differ only in their first part, and the sentence giving the kept
    // file's path is appended to both.
    for (const bool fromBackup : {true, false}) {
        auto shown = answerAlert("OK");
        DatabaseAlerts::presentRecovery({"database disk image is malformed",
                                         "/d/vantrel.damaged-20250307-090000.sqlite", fromBackup});
        EXPECT_EQ(shown->text, "Vantrel's data file was damaged");
        EXPECT_EQ(shown->informative,
                  (fromBackup ? "Vantrel could not read it safely and went back to its last backup. Anything added "
                                "since that backup is not there. "
                              : "Vantrel could not read it safely and started with an empty one. ")
                      + kept);
        EXPECT_EQ(shown->buttons, QStringList{"OK"});
    }
}

} // namespace
