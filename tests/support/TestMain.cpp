#include "QtMessageGuard.h"
#include "app/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>

#include <ctime>

int main(int argc, char** argv)
{
    // Day boundaries are tested across daylight-saving changes.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "America/New_York");
    tzset();
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    testing::InitGoogleTest(&argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); // as the application does
    QApplication app(argc, argv);
    vantrel::test::installQtMessageGuard();
    // Tests read English, with its plural forms ("1 minute", "2 minutes").
    vantrel::Translations translations;
    translations.install(QLocale(QLocale::English), true);
    return RUN_ALL_TESTS();
}
