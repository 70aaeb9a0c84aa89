#pragma once

#include "platform/system/FolderSwap.h"
#include "platform/system/InstalledCopy.h"

#include <QString>

class QObject;

namespace vantrel {

class SingleInstance;

// A portable copy started from Downloads, the Desktop or removable media
// offers to move itself to ~/Applications/Vantrel and restart from there.
class MoveIntoPlace {
public:
    enum class From {
        Nowhere,            // no offer: installed, a build, or a folder of the user's choosing
        DownloadsOrDesktop, // the moved-from folder is removed afterwards
        RemovableMedia,     // left in place, and the media ejected afterwards
    };

    // The user's folders the decision depends on.
    struct Places {
        QString home;
        QString downloads;
        QString desktop;
        QString dataHome; // $XDG_DATA_HOME, for the desktop entry and icon

        static Places standard();
        QString destination() const; // ~/Applications/Vantrel
    };

    static From decide(const InstalledCopy& copy, const Places& places);
    static QString informativeText(From from);

    // Adds the desktop entry and icon that start the copy in `folder` for
    // this user.
    static FolderSwap::Result addToDesktop(const QString& folder, const QString& dataHome);

    // The first step of the launch. Returns true when a moved copy was
    // started and this process should end without going on; false to go on
    // from here (no offer, "Not Now", or after the failure alert). The
    // instance's claim is given up for the new copy to take and taken again
    // when that copy did not start.
    static bool offerIfNeeded(SingleInstance& instance);

    // In the copy a move from removable media started: ejects that media
    // once the process that started it has ended.
    static void finishMove(QObject* parent);
};

} // namespace vantrel
