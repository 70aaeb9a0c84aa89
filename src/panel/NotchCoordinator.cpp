/*
 * Keeps the panel's open state, window frame, active tab and preferences, and times everything
 * with one-shot Clock timers. Preferences load from Defaults once and are written back on each
 * set. Hover reports schedule opening or closing after the set delays. setOpen drops pending hover
 * decisions, expands the frame before opening and shrinks it only shrinkDelay after closing. Timer
 * callbacks hold a QPointer and do nothing once the coordinator is gone.
 */
#include "panel/NotchCoordinator.h"

#include "panel/NotchTab.h"
#include "platform/Defaults.h"

#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
const QString kOpenOnHover = QStringLiteral("openOnHover");
const QString kOpenDelay = QStringLiteral("openDelay");
const QString kCloseDelay = QStringLiteral("closeDelay");
const QString kReduceMotion = QStringLiteral("reduceMotion");
// The sliders go to 1.5 s; a panel that waits longer seems broken.
constexpr double maxDelaySeconds = 5;
} // namespace

// Unsaved, hover opening is on, the delays are 0.15 s and 0.35 s, and reduced motion is off.
NotchCoordinator::NotchCoordinator(NotchGeometry geometry, QList<NotchTab*> tabs, Defaults& defaults, Clock& clock,
                                   QObject* parent)
    : QObject(parent), defaults_(defaults), clock_(clock), geometry_(std::move(geometry)),
      openOnHover_(defaults.boolValue(kOpenOnHover).value_or(true)),
      openDelay_(defaults.doubleValue(kOpenDelay, 0, maxDelaySeconds).value_or(0.15)),
      closeDelay_(defaults.doubleValue(kCloseDelay, 0, maxDelaySeconds).value_or(0.35)),
      reduceMotion_(defaults.boolValue(kReduceMotion).value_or(false)), tabs_(std::move(tabs))
{
}

// Seconds become a Clock duration, times 1000 and rounded, with negatives as 0: 0.15 gives 150,
// 0.0004 gives 0.
Clock::Duration NotchCoordinator::seconds(double s)
{
    return Clock::Duration(std::llround(std::max(0.0, s) * 1000.0));
}

void NotchCoordinator::setGeometry(const NotchGeometry& geometry)
{
    geometry_ = geometry;
    Q_EMIT geometryChanged();
    Q_EMIT panelFrameChanged();
}

// Preferences are written back on every assignment, even of the same value.
void NotchCoordinator::setOpenOnHover(bool value)
{
    defaults_.setValue(kOpenOnHover, value);
    if (std::exchange(openOnHover_, value) != value)
        Q_EMIT openOnHoverChanged();
}

void NotchCoordinator::setOpenDelay(double seconds)
{
    defaults_.setValue(kOpenDelay, seconds);
    if (std::exchange(openDelay_, seconds) != seconds)
        Q_EMIT openDelayChanged();
}

void NotchCoordinator::setCloseDelay(double seconds)
{
    defaults_.setValue(kCloseDelay, seconds);
    if (std::exchange(closeDelay_, seconds) != seconds)
        Q_EMIT closeDelayChanged();
}

void NotchCoordinator::setReduceMotion(bool value)
{
    defaults_.setValue(kReduceMotion, value);
    // The signal follows the combined value: with the desktop already reducing motion, toggling
    // the person's choice emits nothing.
    const bool before = reduceMotion();
    reduceMotion_ = value;
    if (reduceMotion() != before)
        Q_EMIT reduceMotionChanged();
}

void NotchCoordinator::setDesktopPreferences(bool reduceMotion, bool highContrast)
{
    const bool before = this->reduceMotion();
    const bool desktopBefore = std::exchange(desktopReducesMotion_, reduceMotion);
    // reduceMotionChanged also notifies desktopReducesMotion, so it fires if either changes. With
    // the person's choice on and the desktop going from off to on, reduceMotion stays true yet the
    // signal still fires.
    if (this->reduceMotion() != before || desktopBefore != reduceMotion)
        Q_EMIT reduceMotionChanged();
    if (std::exchange(highContrast_, highContrast) != highContrast)
        Q_EMIT highContrastChanged();
}

bool NotchCoordinator::showTabAt(int index)
{
    if (index < 0 || index >= tabs_.size())
        return false;
    setActiveTabID(tabs_.at(index)->id());
    return true;
}

void NotchCoordinator::showNextTab(int step)
{
    if (tabs_.isEmpty())
        return;
    const auto shown = std::find(tabs_.cbegin(), tabs_.cend(), activeTab());
    const auto at = shown == tabs_.cend() ? 0 : int(shown - tabs_.cbegin());
    const auto count = int(tabs_.size());
    // The double modulo wraps negative steps: at index 0 of 4 tabs, step -1 gives (-1 % 4 + 4) % 4
    // = 3, the last tab.
    showTabAt(((at + step) % count + count) % count);
}

void NotchCoordinator::announce(const QString& text)
{
    if (!text.isEmpty())
        Q_EMIT announced(text);
}

void NotchCoordinator::setAvailableUpdate(const QString& version)
{
    if (availableUpdate_ != version) {
        availableUpdate_ = version;
        Q_EMIT availableUpdateChanged();
    }
}

void NotchCoordinator::setHoldOpen(bool value)
{
    if (std::exchange(holdOpen_, value) != value)
        Q_EMIT holdOpenChanged();
}

void NotchCoordinator::setActiveTabID(const QString& id)
{
    if (activeTabID_ == id)
        return;
    // Ids that match no tab both resolve to none, so moving between two such ids emits only
    // activeTabIDChanged.
    NotchTab* before = activeTab();
    activeTabID_ = id;
    Q_EMIT activeTabIDChanged();
    if (activeTab() != before)
        Q_EMIT activeTabChanged();
}

NotchTab* NotchCoordinator::activeTab() const
{
    for (auto* tab : tabs_)
        if (tab->id() == activeTabID_)
            return tab;
    return nullptr;
}

void NotchCoordinator::setIsOpen(bool value)
{
    if (std::exchange(isOpen_, value) != value)
        Q_EMIT isOpenChanged();
}

void NotchCoordinator::setWindowExpanded(bool value)
{
    if (std::exchange(windowExpanded_, value) != value) {
        Q_EMIT windowExpandedChanged();
        Q_EMIT panelFrameChanged();
    }
}

QRect NotchCoordinator::panelFrame() const
{
    const QRectF& r = geometry_.rect;
    if (!windowExpanded_)
        return r.toRect();
    // Expanded, the frame is expandedWidth by expandedHeight, centred on the notch and sharing its
    // top: a notch centred at x = 720 gives x from 300 to 1140.
    return QRectF(r.center().x() - expandedWidth / 2.0, r.top(), expandedWidth, expandedHeight).toRect();
}

void NotchCoordinator::setOpen(bool open)
{
    // A hover decision still waiting is overtaken by this one; left alone it
    // could close the panel under the pointer later.
    pendingOpen_.reset();
    pendingClose_.reset();
    // An explicit open or close ends any open-on-request wait; openOnRequest sets the flag again
    // after this call.
    waitingForPointer_ = false;

    if (open) {
        // The window grows and gets its frame before isOpen turns true, so the opening plays
        // inside the large frame.
        setWindowExpanded(true);
        if (applyFrame)
            applyFrame(panelFrame());
        setIsOpen(true);
        return;
    }

    setIsOpen(false);
    // Shrink once the closing animation is over, unless the panel reopened.
    QPointer<NotchCoordinator> self(this);
    // setOpen(true) leaves this timer alone, so the callback itself skips when the panel has
    // reopened. With reduced motion it still goes through the clock, with no delay.
    pendingShrink_ = clock_.after(reduceMotion() ? Clock::Duration(0) : shrinkDelay, [self] {
        if (!self || self->isOpen_)
            return;
        self->setWindowExpanded(false);
        if (self->applyFrame)
            self->applyFrame(self->panelFrame());
    });
}

void NotchCoordinator::openOnRequest()
{
    setOpen(true);
    // This must follow setOpen, which clears the flag; with the pointer already inside, the usual
    // hover close applies.
    waitingForPointer_ = !pointerInside_;
}

void NotchCoordinator::hoverChanged(bool inside)
{
    QPointer<NotchCoordinator> self(this);
    pointerInside_ = inside;
    if (inside) {
        waitingForPointer_ = false;
        // Coming back in drops a pending close, so a quick out-and-in keeps the panel open.
        pendingClose_.reset();
        if (!openOnHover_ || isOpen_ || pendingOpen_)
            return;
        pendingOpen_ = clock_.after(seconds(openDelay_), [self] {
            if (self)
                self->setOpen(true);
        });
    } else {
        pendingOpen_.reset();
        // No close is scheduled while a tool holds the panel open, while the panel waits for the
        // pointer after openOnRequest, or while a close is already pending.
        if (!isOpen_ || holdOpen_ || waitingForPointer_ || pendingClose_)
            return;
        pendingClose_ = clock_.after(seconds(closeDelay_), [self] {
            if (self)
                self->setOpen(false);
        });
    }
}

void NotchCoordinator::setKeyHandlerView(QObject* view)
{
    if (keyHandlerView_ == view)
        return;
    keyHandlerView_ = view;
    if (view) {
        // Only a QPointer to the view is kept, so a destroyed view makes the handler return false.
        // A key counts as used only if the call succeeds and handleKey returns true.
        keyHandler = [guard = QPointer<QObject>(view)](const QKeyEvent& event) {
            bool used = false;
            return guard
                && QMetaObject::invokeMethod(guard, "handleKey", Q_RETURN_ARG(bool, used), Q_ARG(int, event.key()),
                                             Q_ARG(int, int(event.modifiers())))
                && used;
        };
    } else {
        keyHandler = nullptr;
    }
    Q_EMIT keyHandlerViewChanged();
}

void NotchCoordinator::requestSettings()
{
    if (openSettings)
        openSettings();
}

void NotchCoordinator::requestInstallUpdate()
{
    if (installUpdate)
        installUpdate();
}

void NotchCoordinator::flushAll()
{
    for (auto* tab : tabs_)
        tab->flush();
}

} // namespace vantrel
