#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// How the running program was put on this machine; decides whether it may
// update or move itself, and how.
struct InstalledCopy {
    enum class Kind {
        BuildTree, // a developer's build folder: never updated or moved
        Package,   // installed by the package manager under /usr
        Portable,  // an unpacked portable archive: a folder that holds everything
        Other,     // installed some other way (cmake --install into a prefix)
    };

    // A portable archive carries this file beside its binary.
    static constexpr const char* portableMarker = "vantrel-portable";

    Kind kind = Kind::Other;
    // The folder that makes up the copy: the portable folder, the package's
    // prefix, the build folder.
    QString folder;

    // For the program at `binaryPath` (the running one by default).
    static InstalledCopy of(const QString& binaryPath);
    static InstalledCopy running();

    // Where the running program finds the resource folder `name` (such as
    // "Voice"), in the order to look: beside the binary (a build folder, a
    // portable folder), then share/vantrel/ of an installed prefix.
    // `programFolder`: the binary's folder, the running one's by default.
    static QStringList resourceFolders(const QString& name, const QString& programFolder = {});
};

} // namespace vantrel
