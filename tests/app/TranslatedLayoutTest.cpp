// Every tab and the settings window in a language that runs 40 % longer
// than English, in accented letters: no text is cut off without an
// ellipsis or runs out of the panel.
#include "NoLoginItem.h"
#include "DatabaseFixture.h"
#include "Eventually.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "FakeWorkspace.h"
#include "Items.h"
#include "app/AppDelegate.h"
#include "app/FeatureList.h"
#include "app/NotchPanel.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "platform/LoginItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTranslator>

namespace {

using vantrel::test::NoLoginItem;

// What is wrong with a text as it shows, or nothing.
QString fault(QQuickItem* text, QQuickItem* window)
{
    // Invisible, fully transparent or zero-width texts cannot show a fault.
    if (!text->isVisible() || text->opacity() <= 0 || text->width() <= 0)
        return {};
    const QString words = text->property("text").toString();
    if (words.trimmed().isEmpty())
        return {};
    // Any other elide mode shows an ellipsis when it cuts, which is allowed.
    constexpr int elideNone = 3; // Text.ElideNone
    const bool elides = text->property("elide").toInt() != elideNone;
    const bool wraps = text->property("wrapMode").toInt() != 0;
    // A single line that neither elides nor wraps must fit its width; the half pixel allows for
    // rounding.
    if (!elides && !wraps && text->implicitWidth() > text->width() + 0.5)
        return QStringLiteral("needs %1 px, has %2").arg(text->implicitWidth()).arg(text->width());
    // On a text that does not elide, truncated means lines were dropped with no ellipsis.
    if (!elides && text->property("truncated").toBool())
        return QStringLiteral("cut off after its last line");
    // A wrapped text whose lines need more than one pixel beyond its height spills below the box.
    if (wraps && !elides && text->property("contentHeight").toReal() > text->height() + 1)
        return QStringLiteral("runs %1 px below its box").arg(text->property("contentHeight").toReal() - text->height());
    // Mapped into the root item's coordinates, the box must lie within the root's width, with half
    // a pixel of slack on each side.
    const QRectF shown = text->mapRectToItem(window, QRectF(0, 0, text->width(), text->height()));
    if (shown.left() < -0.5 || shown.right() > window->width() + 0.5)
        return QStringLiteral("runs out of the window (%1 to %2)").arg(shown.left()).arg(shown.right());
    return {};
}

QStringList faults(QQuickItem* root)
{
    QStringList found;
    // Every QQuickText under root is checked, and each fault names the text, its objectName and
    // its parent's class.
    for (QQuickItem* text : vantrel::test::findItems(root, [](QQuickItem* i) { return i->inherits("QQuickText"); }))
        if (const QString why = fault(text, root); !why.isEmpty())
            found << QStringLiteral("\"%1\" (%2 in %3): %4")
                         .arg(text->property("text").toString(), text->objectName(),
                              text->parentItem() ? QString::fromLatin1(text->parentItem()->metaObject()->className())
                                                 : QString(),
                              why);
    return found;
}

class TranslatedLayoutTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // Installed before the AppDelegate is built, so its views are created already translated.
        ASSERT_TRUE(pseudo.load(QStringLiteral(VANTREL_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(&pseudo);
        delegate = std::make_unique<vantrel::AppDelegate>(
            *db, vantrel::AppDelegate::Services{defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace},
            vantrel::appFeatures());
        delegate->applicationDidFinishLaunching();
        delegate->coordinator().setReduceMotion(true);
    }
    void TearDown() override
    {
        // The delegate goes first: it uses *db and the translator, which the later steps remove.
        delegate.reset();
        QCoreApplication::removeTranslator(&pseudo);
        DatabaseFixture::TearDown();
    }
    // Waits until the window has drawn twice, so a view just shown is laid out.
    static void settle(QQuickWindow* window)
    {
        // Two frames, so a view shown just before has been laid out and drawn.
        for (int i = 0; i < 2; ++i) {
            QSignalSpy drawn(window, &QQuickWindow::afterRendering);
            window->requestUpdate();
            // A failed assertion here only leaves settle; the calling test still goes on.
            ASSERT_TRUE(drawn.wait(5000));
        }
    }

    QTranslator pseudo;
    NoLoginItem loginItem;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::test::FakeWorkspace workspace;
    std::unique_ptr<vantrel::AppDelegate> delegate;
};

TEST_F(TranslatedLayoutTest, EveryTabShowsItsLongerTextsWhole)
{
    vantrel::NotchCoordinator& coordinator = delegate->coordinator();
    coordinator.setOpen(true);
    QQuickView* panel = delegate->panel();
    // Each tab is made active in turn, and faults are read only after it has drawn.
    for (const vantrel::NotchTab* tab : coordinator.tabs()) {
        coordinator.setActiveTabID(tab->id());
        settle(panel);
        EXPECT_EQ(faults(panel->rootObject()), QStringList()) << tab->id().toStdString();
    }
}

TEST_F(TranslatedLayoutTest, TheSettingsWindowShowsItsLongerTextsWhole)
{
    delegate->openSettings();
    QQuickView* settings = nullptr;
    // Polled until the settings window exists and has been put on screen.
    ASSERT_EVENTUALLY((settings = delegate->settingsWindow()) && settings->isExposed());
    settle(settings);
    EXPECT_EQ(faults(settings->rootObject()), QStringList());
}

} // namespace
