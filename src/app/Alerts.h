#pragma once

class QMessageBox;

namespace vantrel::Alerts {

// Shows a modal alert titled "Vantrel" in front of other applications'
// windows and returns once it is answered.
void runInFront(QMessageBox& box);

} // namespace vantrel::Alerts
