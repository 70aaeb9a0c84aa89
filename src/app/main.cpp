#include "app/AppDelegate.h"
#include "app/BusInterface.h"
#include "app/CommandLine.h"
#include "app/DatabaseAlerts.h"
#include "app/FeatureList.h"
#include "app/update/MoveIntoPlace.h"
#include "app/QuitSignals.h"
#include "app/Translations.h"
#include "panel/LanguageChoice.h"
#include "platform/audio/CanberraSound.h"
#include "platform/audio/QtAudioOutput.h"
#include "platform/dbus/DBusNotifier.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalShortcut.h"
#include "platform/IdleMonitor.h"
#include "platform/system/JsonFileDefaults.h"
#include "platform/system/PrivateFiles.h"
#include "platform/x11/QtClipboardPasteboard.h"
#include "platform/SessionSources.h"
#include "platform/dbus/SingleInstance.h"
#include "platform/system/SystemClock.h"
#include "platform/SystemLog.h"
#include "platform/Workspace.h"
#include "platform/xdg/XdgAutostartLoginItem.h"
#include "storage/Database.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QQuickWindow>
#include <QSessionManager>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

#include <sys/stat.h>

Q_IMPORT_QML_PLUGIN(VantrelPlugin)
Q_IMPORT_QML_PLUGIN(Vantrel_FeaturesPlugin)

int main(int argc, char* argv[])
{
    using namespace vantrel;

    // Everything Vantrel writes (the database, its journal, copies set
    // aside) is for this user alone.
    ::umask(077);

    // A command talks to the running Vantrel and needs no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const CommandLine::Request request = CommandLine::parse(arguments);
        request.kind != CommandLine::Request::Kind::StartApp) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
        SystemClock clock;
        Translations translations;
        translations.install(JsonFileDefaults(JsonFileDefaults::standardPath(), clock));
        QTextStream out(stdout), err(stderr);
        // Read again now that the catalogues are in: a refusal is a
        // sentence in the person's language.
        return CommandLine::run(CommandLine::parse(arguments), out, err);
    }

    // The panel is small and mostly still: the software renderer draws it
    // at a third of the memory of the OpenGL one and starts faster.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The person's language from the first dialog on; the choice of English
    // in the settings is read once the settings are.
    Translations translations;
    translations.install(QLocale::system(), false);

    // A second launch must not touch the data: it asks the first to open
    // its panel and stops; one in another session with the same data stops.
    SingleInstance instance(PrivateFiles::runtimeFolder(), Database::standardFolder());
    switch (instance.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::AskedFirst:
        SystemLog::write(QStringLiteral("Vantrel is already running; asked it to open its panel"));
        return 0;
    case SingleInstance::Claim::NoAnswer:
        SystemLog::write(QStringLiteral("Vantrel is already running but did not answer: ") + instance.error());
        return 1;
    case SingleInstance::Claim::DataInUse:
        SystemLog::write(QStringLiteral("Vantrel is already running in another session: ") + instance.error()
                         + QStringLiteral("; quit it there first"));
        return 1;
    }

    // A portable copy in Downloads, on the Desktop or on removable media
    // offers to move itself into place; once moved, the copy there goes on.
    if (MoveIntoPlace::offerIfNeeded(instance))
        return 0;
    MoveIntoPlace::finishMove(&app);

    // Nothing else starts on a database that cannot be opened.
    Database* db = nullptr;
    try {
        db = &Database::shared(appMigrator());
    } catch (const std::exception& error) {
        return DatabaseAlerts::present(error, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    }
    if (db->recovery())
        DatabaseAlerts::presentRecovery(*db->recovery());

    SystemClock clock;
    JsonFileDefaults defaults(JsonFileDefaults::standardPath(), clock);
    if (defaults.boolValue(LanguageChoice::kAlwaysEnglishKey).value_or(false))
        translations.install(defaults);
    XdgAutostartLoginItem loginItem(XdgAutostartLoginItem::standardPath(), QCoreApplication::applicationFilePath());
    QtClipboardPasteboard pasteboard(*QGuiApplication::clipboard());
    DBusNotifier notifier;
    CanberraSound sound;
    const DesktopSession session = detectDesktopSession();
    SessionSources sources(session, clock);
    IdleMonitor& idleMonitor = sources.idleMonitor();
    Workspace& workspace = sources.workspace();
    QtAudioOutput audio;
    // Let go before the application's X connection closes.
    const std::unique_ptr<GlobalShortcut> shortcut(GlobalShortcut::forSession(session, nullptr));
    AppDelegate delegate(*db, {defaults, clock, loginItem, pasteboard, notifier, sound, idleMonitor, workspace,
                                PrivateFiles::setAsideFolders(), &audio, shortcut.get(), &translations});

    QObject::connect(&instance, &SingleInstance::openRequested, &delegate, &AppDelegate::openPanelOnRequest);
    BusInterface busInterface(delegate);
    // In place of the instance's own OpenPanel, which answered until now.
    busInterface.serveOn(QDBusConnection::sessionBus());

    QuitSignals::install();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    // Logging out: save what is typed even if the session then ends us hard.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager&) { delegate.flushAll(); });

    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
