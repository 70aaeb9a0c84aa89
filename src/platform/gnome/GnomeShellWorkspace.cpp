#include "platform/gnome/GnomeShellWorkspace.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

const QString shellService = QStringLiteral("org.gnome.Shell");
const QString frontmostPath = QStringLiteral("/org/vantrel/Frontmost");
const QString frontmostInterface = QStringLiteral("org.vantrel.Frontmost");

QString turnItOn()
{
    //: "Vantrel Frontmost" is the extension's name; the command in quotes stays as it is.
    return QCoreApplication::translate("GnomeShellWorkspace",
                                       "Screen time on GNOME needs the Vantrel Frontmost extension: turn it on in the "
                                       "Extensions app (or run “gnome-extensions enable "
                                       "vantrel-frontmost@vantrel.org”).");
}

QString installIt()
{
    //: "Vantrel Frontmost" is the extension's name.
    return QCoreApplication::translate("GnomeShellWorkspace",
                                       "Screen time on GNOME needs the Vantrel Frontmost extension, which is not "
                                       "installed: install Vantrel's package, then turn the "
                                       "extension on in the Extensions app.");
}

QString noShell()
{
    return QCoreApplication::translate("GnomeShellWorkspace",
                                       "Screen time cannot see which application is in front: GNOME Shell is not "
                                       "running in this session.");
}

} // namespace

GnomeShellWorkspace::GnomeShellWorkspace(QDBusConnection bus, QStringList dataFolders, QObject* parent)
    : ReportedWorkspace(dataFolders, parent), bus_(std::move(bus)), shell_(bus_, shellService),
      dataFolders_(std::move(dataFolders))
{
    if (!bus_.isConnected()) {
        setUnavailable(noShell(), QStringLiteral("no session bus"));
        return;
    }
    // From any sender: the slot keeps only what the Shell's owner says.
    bus_.connect(QString(), frontmostPath, frontmostInterface, QStringLiteral("FocusChanged"), this,
                 SLOT(focusChanged(QDBusMessage)));
    connect(&shell_, &BusNameOwner::ownerChanged, this, &GnomeShellWorkspace::askFocusedApp);
    askFocusedApp();
}

void GnomeShellWorkspace::askFocusedApp()
{
    if (shell_.owner().isEmpty()) {
        setUnavailable(noShell(), QStringLiteral("org.gnome.Shell is not on the session bus"));
        return;
    }
    // Asked of the owner itself, so the answer can only come from it.
    const QString owner = shell_.owner();
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(QDBusMessage::createMethodCall(owner, frontmostPath, frontmostInterface,
                                                      QStringLiteral("FocusedApp"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, owner](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (owner != shell_.owner())
            return; // the Shell restarted meanwhile; the new one is asked
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ErrorMessage)
            setUnavailable(extensionInstalled() ? turnItOn() : installIt(),
                           QStringLiteral("the GNOME Shell extension ") + QString::fromLatin1(extensionUuid)
                               + QStringLiteral(" does not answer (") + reply.errorMessage() + QStringLiteral(")"));
        else
            report(reply.arguments());
    });
}

bool GnomeShellWorkspace::extensionInstalled() const
{
    const QString metadata = QStringLiteral("gnome-shell/extensions/%1/metadata.json").arg(QLatin1String(extensionUuid));
    for (const QString& folder : dataFolders_)
        if (QFileInfo(QDir(folder).filePath(metadata)).isFile())
            return true;
    return false;
}

void GnomeShellWorkspace::focusChanged(const QDBusMessage& message)
{
    if (shell_.sent(message))
        report(message.arguments());
}

void GnomeShellWorkspace::report(const QVariantList& arguments)
{
    // (application id, window class, title, process id)
    windowActivated(text(arguments, 0), text(arguments, 1), number(arguments, 3));
}

} // namespace vantrel
