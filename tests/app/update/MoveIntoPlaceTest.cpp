/*
 * Checks the two pure steps of moving a portable copy into ~/Applications. decide classifies a
 * copy by its kind and folder against the home, Downloads, Desktop and data folders, and
 * addToDesktop writes a menu entry and icon for the moved copy. Each table row is checked against
 * its expected result and labelled in failure messages.
 */
#include "app/update/MoveIntoPlace.h"
#include "platform/xdg/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vantrel::InstalledCopy;
using vantrel::MoveIntoPlace;
using From = MoveIntoPlace::From;
using Kind = InstalledCopy::Kind;

TEST(MoveIntoPlace, OffersOnlyForAPortableCopyInDownloadsOnTheDesktopOrOnRemovableMedia)
{
    QTemporaryDir root;
    const QString home = root.filePath("home");
    // Pictures and Tools exist but are not offer places in any case below; Applications/Vantrel is
    // the destination itself.
    for (const char* folder : {"Downloads", "Desktop", "Pictures", "Applications/Vantrel", "Tools"})
        QDir().mkpath(home + "/" + folder);
    // Places holds the home, Downloads, Desktop and data home folders, in that order.
    const MoveIntoPlace::Places places{home, home + "/Downloads", home + "/Desktop", home + "/.local/share"};
    // Downloads and Desktop switched off in user-dirs.dirs: both are the home folder.
    const MoveIntoPlace::Places switchedOff{home, home, home, home + "/.local/share"};

    // Only a Portable copy gets an offer. Other kinds give Nowhere even in Downloads or on a
    // stick. Folders match as whole path components, so Downloads-old and a media folder under
    // home do not count. Anything under /media or /run/media, a stick's root included, is
    // removable media.
    const struct {
        const char* what;
        InstalledCopy copy;
        MoveIntoPlace::Places places;
        From from;
    } cases[] = {
        {"package install", {Kind::Package, "/usr"}, places, From::Nowhere},
        {"build tree in Downloads", {Kind::BuildTree, home + "/Downloads/vantrel/build"}, places, From::Nowhere},
        {"prefix install in Downloads", {Kind::Other, home + "/Downloads/prefix"}, places, From::Nowhere},
        {"already in ~/Applications", {Kind::Portable, home + "/Applications/Vantrel"}, places, From::Nowhere},
        {"another copy in ~/Applications", {Kind::Portable, home + "/Applications/Vantrel-old"}, places,
         From::Nowhere},
        {"Downloads", {Kind::Portable, home + "/Downloads/Vantrel-0.1.0-x86_64"}, places, From::DownloadsOrDesktop},
        {"deep in Downloads", {Kind::Portable, home + "/Downloads/unpacked/Vantrel"}, places,
         From::DownloadsOrDesktop},
        {"Desktop", {Kind::Portable, home + "/Desktop/Vantrel-0.1.0-x86_64"}, places, From::DownloadsOrDesktop},
        {"/media", {Kind::Portable, "/media/u/STICK/Vantrel-0.1.0-x86_64"}, places, From::RemovableMedia},
        {"/run/media", {Kind::Portable, "/run/media/u/STICK/Vantrel"}, places, From::RemovableMedia},
        {"the root of a stick", {Kind::Portable, "/media/u/STICK"}, places, From::RemovableMedia},
        {"package install on a stick", {Kind::Other, "/media/u/STICK/usr"}, places, From::Nowhere},
        {"another home folder", {Kind::Portable, home + "/Tools/Vantrel"}, places, From::Nowhere},
        {"a name that only begins like Downloads", {Kind::Portable, home + "/Downloads-old/Vantrel"}, places,
         From::Nowhere},
        {"a media-like folder elsewhere", {Kind::Portable, home + "/media/Vantrel"}, places, From::Nowhere},
        {"Downloads switched off", {Kind::Portable, home + "/Tools/Vantrel"}, switchedOff, From::Nowhere},
    };
    // With Downloads and Desktop set to home itself, a copy elsewhere under home must not count as
    // being in either.
    for (const auto& c : cases)
        EXPECT_EQ(MoveIntoPlace::decide(c.copy, c.places), c.from) << c.what;

    // The destination is Applications/Vantrel under the places' home.
    EXPECT_EQ(places.destination(), home + "/Applications/Vantrel");
    // The dialog explains a copy on removable media differently from one in Downloads or on the
    // Desktop.
    EXPECT_NE(MoveIntoPlace::informativeText(From::RemovableMedia),
              MoveIntoPlace::informativeText(From::DownloadsOrDesktop));
}

TEST(MoveIntoPlace, TheMenuEntryStartsTheMovedCopyWhereverItIs)
{
    QTemporaryDir root;
    // A space and a percent sign in the path test the quoting of the menu entry.
    const QString folder = root.filePath("My Apps/Vantrel 100%");
    const QString dataHome = root.filePath("data");
    QDir().mkpath(folder);
    {
        QFile icon(folder + "/org.vantrel.Vantrel.svg");
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.write("<svg/>");
    }

    // Takes the copy's folder and the data home, writing under its applications and
    // icons/hicolor/scalable/apps folders; ok is false with an error text on failure.
    const auto added = MoveIntoPlace::addToDesktop(folder, dataHome);
    ASSERT_TRUE(added.ok) << added.error.toStdString();

    QFile entry(dataHome + "/applications/org.vantrel.Vantrel.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    // The Exec path is quoted for the space, and % is doubled because desktop entries read % as
    // the start of a field code.
    EXPECT_TRUE(text.contains("\nExec=\"" + root.filePath("My Apps/Vantrel 100%%/vantrel").toUtf8() + "\"\n"))
        << text.toStdString();
    // Parsed with the C locale, the entry gives the untranslated name and an icon given by name,
    // not by path.
    const auto parsed = vantrel::DesktopEntries::parse(text, "org.vantrel.Vantrel", "C");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->name, "Vantrel");
    EXPECT_EQ(parsed->icon, "org.vantrel.Vantrel");
    QFile icon(dataHome + "/icons/hicolor/scalable/apps/org.vantrel.Vantrel.svg");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    // The icon is copied byte for byte from the copy's folder.
    EXPECT_EQ(icon.readAll(), "<svg/>");

    // A folder without its icon is not a whole copy.
    EXPECT_FALSE(MoveIntoPlace::addToDesktop(root.filePath("elsewhere"), dataHome).ok);
}

} // namespace
