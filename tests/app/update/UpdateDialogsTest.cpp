/*
 * Tests the dialogs behind UpdatePrompts: an offer shows a message box whose named buttons answer
 * with their Choice, the notes link is escaped into its HTML text and every control has a name.
 * Closing the box answers Later, while an offer replaced by working text never calls its callback.
 */
#include "AccessibleTree.h"
#include "Eventually.h"
#include "app/update/UpdatePrompts.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace {

TEST(UpdateDialogsTest, TheOfferAnswersWithTheButtonChosen)
{
    using Choice = vantrel::UpdatePrompts::Choice;
    vantrel::UpdateDialogs dialogs;
    const auto shownBox = [&] { return qobject_cast<QMessageBox*>(dialogs.current()); };
    // Buttons are found by object name.
    const std::pair<const char*, Choice> buttons[] = {
        {"install", Choice::Install}, {"skip", Choice::Skip}, {"later", Choice::Later}};
    for (const auto& [button, expected] : buttons) {
        std::optional<Choice> chosen;
        dialogs.offer({"0.2", "0.1.0", QUrl("https://vantrel.org/notes?a=1&b=<2>")}, [&](Choice c) { chosen = c; });
        ASSERT_TRUE(shownBox());
        EXPECT_EQ(shownBox()->text(), "Vantrel 0.2 is available — you have 0.1.0.");
        // In the link the & is written as &amp; and <2> is percent-encoded as %3C2%3E.
        EXPECT_TRUE(shownBox()->informativeText().contains("href=\"https://vantrel.org/notes?a=1&amp;b=%3C2%3E\""))
            << shownBox()->informativeText().toStdString();
        // unnamedControls must find nothing in the box.
        EXPECT_EQ(vantrel::test::unnamedControls(static_cast<QObject*>(shownBox())), QStringList());
        shownBox()->findChild<QPushButton*>(button)->click();
        EXPECT_EVENTUALLY(chosen == expected) << button;
    }
    // Closing the window is "later"; a replaced dialog answers nothing.
    std::optional<Choice> chosen;
    dialogs.offer({"0.2", "0.1.0", {}}, [&](Choice c) { chosen = c; });
    // With no notes there is no link at all.
    EXPECT_FALSE(shownBox()->informativeText().contains("href"));
    shownBox()->reject();
    EXPECT_EVENTUALLY(chosen == Choice::Later);
    chosen.reset();
    dialogs.offer({"0.2", "0.1.0", {}}, [&](Choice c) { chosen = c; });
    dialogs.working("Downloading Vantrel 0.2…");
    // Working text replaces the offer with a window that is not a QMessageBox.
    EXPECT_FALSE(shownBox());
    EXPECT_EQ(vantrel::test::unnamedControls(static_cast<QObject*>(dialogs.current())), QStringList());
    EXPECT_FALSE(chosen);
}

} // namespace
