#include "app/DatabaseAlerts.h"
#include "storage/Database.h"

#include <QApplication>
#include <QDesktopServices>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VantrelPlugin)

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Nothing else starts on a database that cannot be opened.
    try {
        vantrel::Database::shared();
    } catch (const std::exception& error) {
        return vantrel::DatabaseAlerts::present(error, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    }

    return QApplication::exec();
}
