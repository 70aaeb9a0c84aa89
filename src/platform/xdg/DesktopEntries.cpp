/*
 * Reads the XDG desktop entries into a lookup table. read walks each data folder's applications
 * tree and turns each file's path into an id. It hands the file's text to parse, which keeps the
 * [Desktop Entry] group. Each kept entry is indexed by id, by StartupWMClass, and by lower-case id
 * and last dotted part. All three hashes hold positions in entries_, so byId and forWindowClass
 * return pointers into that vector. An id seen in an earlier folder shadows every later file with
 * that id, whether or not the earlier one was kept.
 */
#include "platform/xdg/DesktopEntries.h"

#include "platform/system/RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace vantrel {

namespace {

// The escapes a desktop entry's string values may use.
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value[++i].unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // An unknown escape is kept whole: a backslash followed by q stays a backslash followed by
        // q.
        default: out += QLatin1Char('\\'); out += value[i]; break;
        }
    }
    return out;
}

// The locale suffixes to try for a key, best match first:
// lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang.
QStringList localeSuffixes(const QString& language)
{
    // Example: "sr_RS@latin" gives sr_RS@latin, sr_RS, sr@latin, sr in that order, while "de"
    // gives just de.
    QString rest = language.section(QLatin1Char('.'), 0, 0); // drop an encoding
    QString modifier;
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = rest.mid(at);
        rest.truncate(at);
    }
    const QString lang = rest.section(QLatin1Char('_'), 0, 0);
    const bool hasCountry = rest.contains(QLatin1Char('_'));
    QStringList suffixes;
    if (hasCountry && !modifier.isEmpty())
        suffixes << rest + modifier;
    if (hasCountry)
        suffixes << rest;
    if (!modifier.isEmpty())
        suffixes << lang + modifier;
    // The C and POSIX locales add no suffix, so the plain Name is used for them.
    if (!lang.isEmpty() && lang != QLatin1String("C") && lang != QLatin1String("POSIX"))
        suffixes << lang;
    return suffixes;
}

} // namespace

QStringList DesktopEntries::standardDataFolders()
{
    QStringList folders;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // The home data folder comes first so the user's own entries shadow the system's; an unset or
    // empty variable takes the XDG default.
    folders << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    folders << dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

std::optional<DesktopEntry> DesktopEntries::parse(const QByteArray& text, const QString& id, const QString& language)
{
    const QString content = QString::fromUtf8(text);
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    // Lines are trimmed, so indented keys and group headers still count; blank lines and lines
    // starting with # are skipped.
    for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Only the first group with this name counts.
            inMainGroup = !sawMainGroup && line == QLatin1String("[Desktop Entry]");
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Keys outside the main group are ignored, as are lines without "=" or with nothing before
        // it.
        if (!inMainGroup || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // A repeated key keeps its first value.
        if (!keys.contains(key))
            keys.insert(key, unescape(line.mid(eq + 1).trimmed()));
    }
    if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    QString name = keys.value(QStringLiteral("Name"));
    // The first suffix with a non-empty localized name wins; if none has one, the plain Name
    // stays.
    for (const QString& suffix : localeSuffixes(language)) {
        const QString localized = keys.value(QStringLiteral("Name[%1]").arg(suffix));
        if (!localized.isEmpty()) {
            name = localized;
            break;
        }
    }
    // An entry whose name is empty or only white space is dropped.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return DesktopEntry{id, name.trimmed(), keys.value(QStringLiteral("Icon")),
                        keys.value(QStringLiteral("StartupWMClass"))};
}

DesktopEntries DesktopEntries::read(const QStringList& dataFolders, const QString& language)
{
    DesktopEntries result;
    QSet<QString> seen; // ids a folder before already had, even hidden
    for (const QString& folder : dataFolders) {
        const QString applications = QDir(folder).filePath(QStringLiteral("applications"));
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id is the path below applications/ without ".desktop", with slashes as dashes:
            // kde/foo.desktop becomes kde-foo.
            QString id = QDir(applications).relativeFilePath(path);
            id.chop(int(sizeof(".desktop") - 1));
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // The id is marked seen before the file is read, so a hidden, unreadable or nameless
            // entry in an earlier folder still hides a later one.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            // Desktop entries are small; anything huge is not one.
            QString why;
            const QByteArray bytes = RegularFile::read(path, 1 << 20, why);
            if (!why.isEmpty())
                continue;
            std::optional<DesktopEntry> entry = parse(bytes, id, language);
            if (!entry)
                continue;
            // This is the position the entry will have once pushed; it is stored in the hashes
            // before the push.
            const std::size_t index = result.entries_.size();
            result.byId_.insert(entry->id, index);
            if (!entry->startupWMClass.isEmpty() && !result.byWMClass_.contains(entry->startupWMClass))
                result.byWMClass_.insert(entry->startupWMClass, index);
            const QString lower = entry->id.toLower();
            result.byLowerId_.insert(lower, index);
            // org.gnome.Terminal is also found as terminal, unless an earlier entry took that key;
            // a whole id, by contrast, replaces whatever is under its key.
            if (const QString last = lower.section(QLatin1Char('.'), -1); last != lower && !result.byLowerId_.contains(last))
                result.byLowerId_.insert(last, index);
            result.entries_.push_back(std::move(*entry));
        }
    }
    return result;
}

const DesktopEntry* DesktopEntries::byId(const QString& id) const
{
    const auto it = byId_.constFind(id);
    return it == byId_.cend() ? nullptr : &entries_[*it];
}

const DesktopEntry* DesktopEntries::forWindowClass(const QString& instance, const QString& windowClass) const
{
    // StartupWMClass is matched exactly, class before instance; an empty name is skipped.
    for (const QString& name : {windowClass, instance})
        if (const auto it = byWMClass_.constFind(name); !name.isEmpty() && it != byWMClass_.cend())
            return &entries_[*it];
    // Next, the lower-cased class or instance is matched against whole ids and last dotted parts,
    // so "Firefox" finds an entry with id firefox or org.mozilla.firefox.
    for (const QString& name : {windowClass, instance})
        if (const auto it = byLowerId_.constFind(name.toLower()); !name.isEmpty() && it != byLowerId_.cend())
            return &entries_[*it];
    return nullptr;
}

} // namespace vantrel
