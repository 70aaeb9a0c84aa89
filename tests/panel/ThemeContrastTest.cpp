#include <gtest/gtest.h>

#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include "Contrast.h"

#include <cmath>
#include <memory>
#include <set>

// Every text colour of the panel's Theme against every surface it is drawn
// on, by the WCAG 2 contrast ratio: at least 4.5:1 (level AA for body text).
namespace {

using vantrel::test::contrastRatio;
using vantrel::test::over;

class ThemeContrastTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Where the panel's module is compiled in, as the panel window looks.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantrel\nQtObject { property QtObject theme: Theme }", QUrl());
        holder.reset(component.create());
        ASSERT_TRUE(holder) << component.errorString().toStdString();
        theme = holder->property("theme").value<QObject*>();
        ASSERT_TRUE(theme);
    }

    QColor color(const char* role) const
    {
        const QVariant value = theme->property(role);
        EXPECT_TRUE(value.isValid()) << "Theme has no " << role;
        return value.value<QColor>();
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    QObject* theme = nullptr;
};

// Roles that carry words, from the strongest to the faintest.
const std::vector<const char*> everyText{"text",         "textHover",   "textStrong", "textSoft",
                                         "textSecondary", "textIdle",    "textTertiary", "textFaint",
                                         "placeholder",   "notice",      "green",       "orange"};

struct Surface {
    const char* what;
    std::vector<const char*> layers; // fills over the black panel, lowest first
    std::vector<const char*> texts;
};

const std::vector<Surface> surfaces{
    {"the panel", {}, everyText},
    {"a secondary button", {"fillControl"}, everyText},
    {"a row under the pointer", {"fillHover"}, everyText},
    {"the tab bar", {"fillBar"}, everyText},
    {"a text field", {"fillField"}, everyText},
    {"a card", {"fillSurface"}, everyText},
    {"a row", {"fillRow"}, everyText},
    {"a list row", {"fillListRow"}, everyText},
    {"a menu or a tooltip", {"popup"}, {"text"}},
    {"the menu item under the pointer", {"popup", "fillHighlight"}, {"text"}},
    {"a primary button", {"fillSolid"}, {"textOnLight"}},
    {"a chart", {}, {"chartLabel"}},
};

TEST_F(ThemeContrastTest, EveryTextColourReadsOnEverySurfaceItIsDrawnOn)
{
    for (const Surface& surface : surfaces) {
        QColor background = color("panel");
        for (const char* layer : surface.layers)
            background = over(color(layer), color(layer).alphaF(), background);
        for (const char* role : surface.texts) {
            const double ratio = contrastRatio(over(color(role), color(role).alphaF(), background), background);
            EXPECT_GE(ratio, 4.5) << role << " on " << surface.what << " (" << color(role).name(QColor::HexArgb).toStdString()
                                  << " on " << background.name().toStdString() << ")";
        }
    }
}

// A text colour added to the Theme is held to the same rule.
TEST_F(ThemeContrastTest, TheTableCoversEveryTextColour)
{
    std::set<QString> checked;
    for (const Surface& surface : surfaces)
        for (const char* role : surface.texts)
            checked.insert(QString::fromLatin1(role));
    const QMetaObject* meta = theme->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (meta->property(i).metaType() != QMetaType::fromType<QColor>())
            continue;
        // What is switched off is exempt (WCAG 1.4.3: inactive components).
        const bool text = (name.startsWith("text") && name != "textDisabled") || name == "placeholder"
                          || name.startsWith("chartLabel");
        if (text) {
            EXPECT_TRUE(checked.count(name)) << name.toStdString() << " is not in the table";
        }
    }
}

TEST(ContrastRatio, MatchesTheWcagExamples)
{
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
    // Axis labels as they used to be drawn: #3e3e3e on black is about 2:1.
    EXPECT_NEAR(contrastRatio(QColor("#3e3e3e"), Qt::black), 1.96, 0.01);
}

} // namespace
