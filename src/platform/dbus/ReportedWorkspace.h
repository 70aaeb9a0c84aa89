#pragma once

#include "platform/xdg/ApplicationNames.h"
#include "platform/Workspace.h"

#include <QVariant>

namespace vantrel {

// A workspace told of each activated window by a helper that runs inside
// the desktop's own shell (a KWin script, a GNOME Shell extension). The
// helper states the window's desktop-entry id and window class, its title
// and its process id; the application is named from these.
class ReportedWorkspace : public Workspace {
    Q_OBJECT

public:
    std::optional<RunningApplication> frontmostApplication() override { return frontmost_; }
    QImage icon(const QString& identifier, int size) override { return names_.icon(identifier, size); }
    QString unavailableReason() const override { return reason_; }

protected:
    ReportedWorkspace(QStringList dataFolders, QObject* parent);

    // A window was activated. Nothing is reported for a window that says
    // nothing about itself; an application already in front is not reported
    // again. Any report means the helper works.
    void windowActivated(const QString& statedId, const QString& windowClass, qint64 pid);
    // `reason` for the user, `detail` for the log; an empty reason clears it.
    void setUnavailable(const QString& reason, const QString& detail);

    // The helper's values as sent, whatever D-Bus types its runtime chose.
    static QString text(const QVariantList& arguments, int index);
    static qint64 number(const QVariantList& arguments, int index);

private:
    ApplicationNames names_;
    std::optional<RunningApplication> frontmost_;
    QString reason_;
};

} // namespace vantrel
