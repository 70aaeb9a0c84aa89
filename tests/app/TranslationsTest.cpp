/*
 * Checks that installing translations picks the person's language where a catalogue exists and
 * English otherwise or when English is forced. It also checks that the forced-English flag is kept
 * in the settings that install reads. The fixture resets to English after every case.
 */
#include "MemoryDefaults.h"
#include "app/Translations.h"
#include "panel/LanguageChoice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// Always English again after each case, as the other tests read English.
class TranslationsTest : public testing::Test {
protected:
    void TearDown() override { translations.install(QLocale(QLocale::English), true); }
    vantrel::Translations translations;
};

TEST_F(TranslationsTest, ThePersonsLanguageWhereThereIsACatalogueElseEnglish)
{
    struct Case {
        QLocale locale;
        bool alwaysEnglish;
        QString language;
    };
    // Region does not matter, so Austria and Canada still give de and fr; Spanish gives en, and
    // the forced flag turns German into en.
    for (const Case& c : {Case{QLocale(QLocale::German, QLocale::Germany), false, "de"},
                          Case{QLocale(QLocale::German, QLocale::Austria), false, "de"},
                          Case{QLocale(QLocale::French, QLocale::Canada), false, "fr"},
                          Case{QLocale(QLocale::French, QLocale::France), false, "fr"},
                          Case{QLocale(QLocale::Spanish, QLocale::Spain), false, "en"},
                          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), false, "en"},
                          Case{QLocale(QLocale::German, QLocale::Germany), true, "en"}}) {
        EXPECT_EQ(translations.install(c.locale, c.alwaysEnglish), c.language) << c.locale.name().toStdString();
        EXPECT_EQ(translations.language(), c.language);
    }
}

TEST_F(TranslationsTest, TheSettingsChoiceOfEnglishHolds)
{
    vantrel::test::MemoryDefaults defaults;
    vantrel::LanguageChoice choice(defaults);
    EXPECT_FALSE(choice.alwaysEnglish());
    choice.setAlwaysEnglish(true);
    // A fresh LanguageChoice over the same defaults reads the flag back, so it was written to the
    // settings and not only to the object.
    EXPECT_TRUE(vantrel::LanguageChoice(defaults).alwaysEnglish()) << "kept in the settings";
    EXPECT_EQ(translations.install(defaults), "en");
}

} // namespace
