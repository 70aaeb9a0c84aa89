/*
 * Builds a NotchCoordinator and NotchPanel over the fixture's defaults and clock, then drives the
 * window as a user would. It finds items in the visual tree, clicks, types, tabs and waits on
 * rendered frames. showPanel() must run first, since every other helper dereferences panel or
 * coordinator.
 */
#include "PanelHarness.h"

#include "Items.h"

#include <QSignalSpy>
#include <QAccessibleInterface>
#include <QTest>

namespace vantrel::test {

PanelHarness::PanelHarness()
{
    // Replaces whatever values were held before with reduceMotion alone.
    defaults.values = {{"reduceMotion", true}};
}

void PanelHarness::TearDown()
{
    // The panel goes first: it was built over *coordinator, and the coordinator's applyFrame
    // lambda calls into the panel.
    panel.reset();
    coordinator.reset();
}

void PanelHarness::showPanel(QList<NotchTab*> tabs, const QString& activeTab)
{
    coordinator = std::make_unique<NotchCoordinator>(NotchGeometry{"s", QRectF(860, 0, 200, 32), false},
                                                     std::move(tabs), defaults, clock);
    if (!activeTab.isEmpty())
        coordinator->setActiveTabID(activeTab);
    panel = std::make_unique<NotchPanel>(*coordinator, qml);
    // Set only once the panel exists, since the lambda dereferences it.
    coordinator->applyFrame = [this](const QRect& r) { panel->applyFrame(r); };
    // A failing ASSERT here returns only from this helper, so the calling test carries on unless
    // it checks for fatal failures.
    ASSERT_EQ(panel->status(), QQuickView::Ready) << panel->errors().value(0).toString().toStdString();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
}

void PanelHarness::openAndWaitFor(const QString& name)
{
    coordinator->setOpen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(name) != nullptr; }, 5000)) << name.toStdString();
    // The open frame has reached the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->contentItem()->width() == 840; }, 5000));
}

QQuickItem* PanelHarness::find(const QString& name, QQuickItem* from) const
{
    return findItem(from ? from : panel->contentItem(), name);
}

QList<QQuickItem*> PanelHarness::findVisible(const QString& name, QQuickItem* from) const
{
    return findItems(from ? from : panel->contentItem(),
                     [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
}

QQuickItem* PanelHarness::findIf(const std::function<bool(QQuickItem*)>& match, QQuickItem* from) const
{
    return findItem(from ? from : panel->contentItem(), match);
}

void PanelHarness::click(QQuickItem* item)
{
    ASSERT_TRUE(item);
    // Scene coordinates of a QQuickView's content are window coordinates, which is what
    // QTest::mouseClick expects.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, centre.toPoint());
}

void PanelHarness::typeInto(QQuickItem* field, const QString& text)
{
    ASSERT_TRUE(field);
    if (!field->hasActiveFocus())
        click(field);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 5000)) << "the field never took the keyboard";
    // Select-all then Backspace clears the old text, so the typed text replaces it rather than
    // being added to it.
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel.get(), Qt::Key_Backspace);
    for (QChar c : text)
        QTest::keyClick(panel.get(), c.toLatin1());
}

void PanelHarness::renderFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The spy is created before update() so a frame rendered straight after the request is not
        // missed.
        QSignalSpy rendered(panel.get(), &QQuickWindow::afterRendering);
        panel->update();
        ASSERT_TRUE(rendered.wait(5000));
    }
}

QString PanelHarness::focusedName() const
{
    QQuickItem* item = panel->activeFocusItem();
    // Reads the accessible name, not the objectName, so tests match what the panel exposes to
    // assistive tools.
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool PanelHarness::pressUntilFocused(const QString& name, Qt::Key key, int presses)
{
    // Focus is checked before each press, so no key is pressed when the named control already has
    // focus.
    for (int pressed = 0; pressed < presses && focusedName() != name; ++pressed)
        QTest::keyClick(panel.get(), key);
    return focusedName() == name;
}

bool PanelHarness::tabTo(const QString& name)
{
    // Accessibility is switched on before focusedName() reads accessible names.
    QAccessible::setActive(true);
    panel->focusShownTab();
    return pressUntilFocused(name);
}

} // namespace vantrel::test
