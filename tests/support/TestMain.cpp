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
    // English with its plural forms ("1 day", "2 days"), as the program
    // has it on an English desktop.
    vantrel::Translations english;
    english.install(QLocale(QLocale::English), true);
    return RUN_ALL_TESTS();
}
