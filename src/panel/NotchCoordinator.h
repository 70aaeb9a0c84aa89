#pragma once

#include "panel/NotchGeometry.h"
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class QKeyEvent;

namespace vantrel {

class Defaults;
class NotchTab;

// The panel's shared state: open or closed, which frame the window has,
// which tab shows, and the opening preferences. Views read it and report
// hover, clicks and buttons; it does all the timing.
class NotchCoordinator : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("panel/NotchTab.h")
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the coordinator")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QRectF notchRect READ notchRect NOTIFY geometryChanged)
    Q_PROPERTY(bool notchIsReal READ notchIsReal NOTIFY geometryChanged)
    Q_PROPERTY(bool openOnHover READ openOnHover WRITE setOpenOnHover NOTIFY openOnHoverChanged)
    Q_PROPERTY(double openDelay READ openDelay WRITE setOpenDelay NOTIFY openDelayChanged)
    Q_PROPERTY(double closeDelay READ closeDelay WRITE setCloseDelay NOTIFY closeDelayChanged)
    // Less motion: the person's own choice or the desktop's. Writing it
    // sets the person's choice.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool desktopReducesMotion READ desktopReducesMotion NOTIFY reduceMotionChanged)
    // Stronger contrast, as the desktop asks.
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)
    Q_PROPERTY(QString availableUpdate READ availableUpdate WRITE setAvailableUpdate NOTIFY availableUpdateChanged)
    Q_PROPERTY(bool holdOpen READ holdOpen WRITE setHoldOpen NOTIFY holdOpenChanged)
    Q_PROPERTY(QList<vantrel::NotchTab*> tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(QString activeTabID READ activeTabID WRITE setActiveTabID NOTIFY activeTabIDChanged)
    Q_PROPERTY(vantrel::NotchTab* activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(bool windowExpanded READ windowExpanded NOTIFY windowExpandedChanged)
    Q_PROPERTY(QRect panelFrame READ panelFrame NOTIFY panelFrameChanged)
    // A tab view that wants keys first sets itself here; its
    // handleKey(key, modifiers) returns true when it used the key.
    Q_PROPERTY(QObject* keyHandlerView READ keyHandlerView WRITE setKeyHandlerView NOTIFY keyHandlerViewChanged)

public:
    static constexpr int expandedWidth = 840;
    static constexpr int expandedHeight = 385;
    // How long the closing animation runs before the window shrinks.
    static constexpr Clock::Duration shrinkDelay{450};

    NotchCoordinator(NotchGeometry geometry, QList<NotchTab*> tabs, Defaults& defaults, Clock& clock,
                     QObject* parent = nullptr);

    bool isOpen() const { return isOpen_; }
    const NotchGeometry& geometry() const { return geometry_; }
    void setGeometry(const NotchGeometry& geometry);
    QRectF notchRect() const { return geometry_.rect; }
    bool notchIsReal() const { return geometry_.isReal; }

    bool openOnHover() const { return openOnHover_; }
    void setOpenOnHover(bool value);
    double openDelay() const { return openDelay_; }
    void setOpenDelay(double seconds);
    double closeDelay() const { return closeDelay_; }
    void setCloseDelay(double seconds);
    bool reduceMotion() const { return reduceMotion_ || desktopReducesMotion_; }
    void setReduceMotion(bool value);
    bool desktopReducesMotion() const { return desktopReducesMotion_; }
    bool highContrast() const { return highContrast_; }
    // What the desktop's accessibility settings ask for.
    void setDesktopPreferences(bool reduceMotion, bool highContrast);

    // The version of an update that is ready to install; empty for none.
    const QString& availableUpdate() const { return availableUpdate_; }
    void setAvailableUpdate(const QString& version);
    bool holdOpen() const { return holdOpen_; }
    void setHoldOpen(bool value);

    const QList<NotchTab*>& tabs() const { return tabs_; }
    const QString& activeTabID() const { return activeTabID_; }
    void setActiveTabID(const QString& id);
    // The first tab whose id is activeTabID, or none.
    NotchTab* activeTab() const;
    // The tab at this place in the list (from 0); false for none.
    Q_INVOKABLE bool showTabAt(int index);
    // The tab `step` places on from the one showing, round the end.
    Q_INVOKABLE void showNextTab(int step);

    bool windowExpanded() const { return windowExpanded_; }
    // The frame the window must have now, in global coordinates.
    QRect panelFrame() const;

    QObject* keyHandlerView() const { return keyHandlerView_; }
    void setKeyHandlerView(QObject* view);

    Q_INVOKABLE void setOpen(bool open);
    // Opens without the pointer on the panel (the tray icon, a second
    // launch): it then stays open until setOpen(false) or until the pointer
    // has come in and gone out again.
    void openOnRequest();
    Q_INVOKABLE void hoverChanged(bool inside);
    // The header's buttons.
    Q_INVOKABLE void requestSettings();
    Q_INVOKABLE void requestInstallUpdate();
    // Says a change a screen reader should speak at once ("Copied", a timer
    // finished); the panel shows it as an alert.
    Q_INVOKABLE void announce(const QString& text);
    // Every tab's flush(), in list order.
    void flushAll();

    // Installed by the shell.
    std::function<void(const QRect&)> applyFrame;
    std::function<void()> openSettings;
    std::function<void()> installUpdate;
    // Set by a tab view while it shows; true means the key was consumed.
    std::function<bool(const QKeyEvent&)> keyHandler;

Q_SIGNALS:
    void isOpenChanged();
    void geometryChanged();
    void openOnHoverChanged();
    void openDelayChanged();
    void closeDelayChanged();
    void reduceMotionChanged();
    void highContrastChanged();
    void announced(const QString& text);
    void availableUpdateChanged();
    void holdOpenChanged();
    void tabsChanged();
    void activeTabIDChanged();
    void activeTabChanged();
    void windowExpandedChanged();
    void panelFrameChanged();
    void keyHandlerViewChanged();

private:
    void setIsOpen(bool value);
    void setWindowExpanded(bool value);
    static Clock::Duration seconds(double s);

    Defaults& defaults_;
    Clock& clock_;
    bool isOpen_ = false;
    NotchGeometry geometry_;
    bool openOnHover_;
    double openDelay_;
    double closeDelay_;
    bool reduceMotion_;
    bool desktopReducesMotion_ = false;
    bool highContrast_ = false;
    QString availableUpdate_;
    bool holdOpen_ = false;
    bool pointerInside_ = false;
    // Opened on request, and the pointer has not been in since.
    bool waitingForPointer_ = false;
    TimerHandle pendingOpen_;
    TimerHandle pendingClose_;
    TimerHandle pendingShrink_;
    QList<NotchTab*> tabs_;
    QString activeTabID_ = QStringLiteral("scratchpad");
    bool windowExpanded_ = false;
    QPointer<QObject> keyHandlerView_;
};

} // namespace vantrel
