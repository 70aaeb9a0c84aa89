#pragma once

#include "storage/Database.h"

#include <QUrl>

#include <exception>
#include <functional>

namespace vantrel::DatabaseAlerts {

// Where "Download update" leads.
QUrl downloadPage();

// Logs why the database could not be opened, shows the modal alert and
// returns the exit status: 0 for a file from a newer build (after the
// update alert), 1 for anything else.
int present(const std::exception& error, const std::function<void(const QUrl&)>& openUrl);

// Tells the person that the file was damaged, what Vantrel started with
// instead and where the damaged file is kept. Vantrel then goes on.
void presentRecovery(const Database::Recovery& recovery);

} // namespace vantrel::DatabaseAlerts
