#pragma once

#include <QUrl>

#include <exception>
#include <functional>

namespace vantrel::DatabaseAlerts {

// Where "Download update" leads.
QUrl downloadPage();

// Shows the modal alert for a database that could not be opened and returns
// the exit status: 0 for a file from a newer build (after the update
// alert), 1 for anything else.
int present(const std::exception& error, const std::function<void(const QUrl&)>& openUrl);

} // namespace vantrel::DatabaseAlerts
