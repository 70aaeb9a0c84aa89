#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantrel {

// What Vantrel reads from one application's desktop entry.
struct DesktopEntry {
    QString id;   // "org.gnome.Terminal": its path under applications/, "/" as "-", no ".desktop"
    QString name; // in the user's language where the entry has it
    QString icon; // a theme icon name or an absolute file path; may be empty
    QString startupWMClass;
};

// The applications installed for this user, read from the desktop entries
// under every XDG data folder (the first folder that has an id wins).
class DesktopEntries {
public:
    // $XDG_DATA_HOME, then $XDG_DATA_DIRS (with their standard defaults).
    static QStringList standardDataFolders();

    // `language` is a locale name such as "de_DE" or "sr_RS@latin".
    static DesktopEntries read(const QStringList& dataFolders, const QString& language);

    // One entry's text; none when it has no [Desktop Entry] group with a
    // name, or is hidden (deleted for this user).
    static std::optional<DesktopEntry> parse(const QByteArray& text, const QString& id, const QString& language);

    const DesktopEntry* byId(const QString& id) const;
    // The entry a window of this WM_CLASS belongs to: by StartupWMClass,
    // else by its id (a whole id, or its last dotted part, as the class or
    // instance in any case).
    const DesktopEntry* forWindowClass(const QString& instance, const QString& windowClass) const;

    std::size_t size() const { return entries_.size(); }

private:
    std::vector<DesktopEntry> entries_;
    QHash<QString, std::size_t> byId_;
    QHash<QString, std::size_t> byWMClass_;
    QHash<QString, std::size_t> byLowerId_; // the whole id and its last dotted part, lower case
};

} // namespace vantrel
