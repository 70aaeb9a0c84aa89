/*
 * Runs a message box modally with the fixed title "Vantrel", kept above other windows and raised
 * and activated once its event loop is running.
 */
#include "app/Alerts.h"

#include <QMessageBox>
#include <QTimer>

namespace vantrel::Alerts {

void runInFront(QMessageBox& box)
{
    box.setWindowTitle(QStringLiteral("Vantrel")); // the name, in every language
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A zero-delay timer fires only inside exec's event loop, once the box is shown, so raise and
    // activate act on a visible window.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
}

} // namespace vantrel::Alerts
