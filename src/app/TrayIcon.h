#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace vantrel {

// The icon in the system tray. Its menu opens the panel, checks for updates,
// opens the settings and quits; a click, where the tray reports one, opens
// and closes the panel; its tooltip is "Vantrel" and a line for each tool
// with something to say. It knows the tools only through those lines.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // The tools' lines under "Vantrel" in the tooltip, each cut short.
    void setStatusLines(const QStringList& lines);
    QSystemTrayIcon* item() const { return item_; }
    QMenu& menu() const { return *menu_; }
    // "Check for Updates…", which the updater retitles as it works.
    QAction* updateItem() const { return updateItem_; }
    // The menu's own texts in the language now installed.
    void retranslate();

Q_SIGNALS:
    void openPanelRequested();
    void togglePanelRequested();
    void settingsRequested();
    void checkForUpdatesRequested();

private:
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* item_ = nullptr;
    QAction* updateItem_ = nullptr;
    QAction* open_ = nullptr;
    QAction* title_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* quit_ = nullptr;
};

} // namespace vantrel
