/*
 * Tests desktop entry handling: parsing one entry's text for a language, reading entry folders
 * into a lookup by id and by window class, and resolving icons by entry id. Parsing picks the
 * localized Name closest to the language, reads only the main group, and rejects entries that are
 * empty, hidden or have no Name. Reading searches folders in order, so the first folder's copy of
 * an id wins, including a Hidden copy that removes the entry. The last test makes sure an icon
 * path that is a named pipe does not block the lookup.
 */
#include "platform/xdg/ApplicationNames.h"
#include "platform/xdg/DesktopEntries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

using vantrel::DesktopEntries;

namespace {

// Creates missing parent folders first; a failed open ends only this helper, not the calling test.
void write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(DesktopEntriesTest, NamesFollowTheUsersLanguageAsCloselyAsTheEntryAllows)
{
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=Files\nName[de]=Dateien\n"
                            "Name[pt_BR]=Arquivos\nName[pt]=Ficheiros\nName[sr@latin]=Datoteke\n";
    // de_AT.UTF-8 falls back to Name[de], pt_PT to Name[pt] since no Name[pt_PT] exists,
    // sr_RS@latin to Name[sr@latin], and fr_FR and C to the plain Name.
    const std::vector<std::pair<QString, QString>> cases{
        {"de_DE", "Dateien"}, {"de_AT.UTF-8", "Dateien"}, {"pt_BR", "Arquivos"}, {"pt_PT", "Ficheiros"},
        {"sr_RS@latin", "Datoteke"}, {"fr_FR", "Files"}, {"C", "Files"}};
    for (const auto& [language, name] : cases) {
        const auto entry = DesktopEntries::parse(text, "org.gnome.Nautilus", language);
        ASSERT_TRUE(entry) << language.toStdString();
        EXPECT_EQ(entry->name, name) << language.toStdString();
    }
}

TEST(DesktopEntriesTest, OnlyTheMainGroupCountsAndBrokenEntriesAreNone)
{
    // The Name in the action group is ignored, spaces around key and value are trimmed, \s becomes
    // a space, the second Name does not replace the first, and the broken line is skipped.
    const auto entry = DesktopEntries::parse("# comment\n[Desktop Action new]\nName=New Window\nIcon=wrong\n"
                                             "[Desktop Entry]\n  Name = Text\\sEditor  \nIcon=/opt/ed/ed.png\n"
                                             "StartupWMClass=Gedit\nName=Second\nbroken line\n",
                                             "org.gnome.gedit", "en_US");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "Text Editor");
    EXPECT_EQ(entry->icon, "/opt/ed/ed.png");
    EXPECT_EQ(entry->startupWMClass, "Gedit");

    // Empty text, binary bytes, a key with no group, an entry without Name, and a hidden entry all
    // parse to nothing.
    for (const QByteArray& text : {QByteArray(""), QByteArray("\xff\xfe\x00garbage", 10),
                                  QByteArray("Name=No group\n"), QByteArray("[Desktop Entry]\nIcon=x\n"),
                                  QByteArray("[Desktop Entry]\nName=Gone\nHidden=true\n")})
        EXPECT_FALSE(DesktopEntries::parse(text, "x", "en_US")) << text.toStdString();
}

TEST(DesktopEntriesTest, WindowClassesFindTheirEntries)
{
    QTemporaryDir user, system;
    write(user.filePath("applications/org.kde.konsole.desktop"), "[Desktop Entry]\nName=Konsole\n");
    write(user.filePath("applications/vendor/notes.desktop"), "[Desktop Entry]\nName=Notes\nStartupWMClass=NotesApp\n");
    write(user.filePath("applications/firefox-esr.desktop"), "[Desktop Entry]\nName=Firefox (mine)\n");
    write(user.filePath("applications/removed.desktop"), "[Desktop Entry]\nName=Removed\nHidden=true\n");
    write(system.filePath("applications/firefox-esr.desktop"), "[Desktop Entry]\nName=Firefox ESR\n");
    write(system.filePath("applications/removed.desktop"), "[Desktop Entry]\nName=Removed\nStartupWMClass=Removed\n");
    write(system.filePath("applications/broken.desktop"), "not a desktop entry");
    // The missing third folder is simply skipped.
    const DesktopEntries entries = DesktopEntries::read({user.path(), system.path(), "/nonexistent"}, "en_US");

    auto idFor = [&](const QString& instance, const QString& windowClass) {
        const vantrel::DesktopEntry* e = entries.forWindowClass(instance, windowClass);
        return e ? e->id : QString("none");
    };
    EXPECT_EQ(idFor("notes", "NotesApp"), "vendor-notes");         // StartupWMClass, id from the sub-folder
    EXPECT_EQ(idFor("konsole", "konsole"), "org.kde.konsole");     // the id's last part
    EXPECT_EQ(idFor("Navigator", "Firefox-esr"), "firefox-esr");   // the id, in any case
    EXPECT_EQ(idFor("removed", "Removed"), "none");                // hidden by the user's own entry
    EXPECT_EQ(idFor("xterm", "XTerm"), "none");
    EXPECT_EQ(idFor("", ""), "none");
    ASSERT_TRUE(entries.byId("firefox-esr"));
    EXPECT_EQ(entries.byId("firefox-esr")->name, "Firefox (mine)"); // the first folder wins
    // Three entries remain: konsole, vendor-notes and firefox-esr; removed is hidden by the user's
    // copy and broken is not an entry.
    EXPECT_EQ(entries.size(), 3u);
}

TEST(DesktopEntriesTest, AnIconPathThatIsAFifoIsNotWaitedOn)
{
    QTemporaryDir data;
    const QString fifo = data.filePath("icon.fifo"), png = data.filePath("red.png");
    // Opening a named pipe for reading blocks until some writer opens it, which never happens
    // here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(png));
    write(data.filePath("applications/hostile.desktop"), "[Desktop Entry]\nName=Hostile\nIcon=" + fifo.toUtf8() + "\n");
    write(data.filePath("applications/red.desktop"), "[Desktop Entry]\nName=Red\nIcon=" + png.toUtf8() + "\n");
    vantrel::ApplicationNames names({data.path()});

    // Returns (with the fallback, whatever the theme has) rather than
    // waiting for a writer that never comes.
    const QImage hostile = names.icon("hostile", 16);
    // The result may be empty or a theme fallback, but never the red of the real image.
    EXPECT_NE(hostile.isNull() ? QColor() : hostile.pixelColor(8, 8), QColor(Qt::red));
    // The control case: an entry whose icon is an ordinary image path loads it, scaled to the 16
    // pixel size asked for.
    const QImage found = names.icon("red", 16);
    ASSERT_EQ(found.size(), QSize(16, 16));
    EXPECT_EQ(found.pixelColor(8, 8), QColor(Qt::red));
}

} // namespace
