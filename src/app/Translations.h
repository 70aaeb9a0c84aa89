#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace vantrel {

class Defaults;

// Vantrel's texts and Qt's own (standard dialogs, buttons) in the person's
// language: the first of their languages (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG) that Vantrel has a catalogue for, else English.
// English also carries the plural forms ("1 minute", "2 minutes").
class Translations {
public:
    // Installs the catalogues into the running application, in place of
    // any installed before; an open view must be retranslated after it.
    // Returns the language loaded, such as "de".
    QString install(const QLocale& locale, bool alwaysEnglish);
    // In the locale of the last install (the desktop's at first), with the
    // choice the person made in the settings.
    QString install(const Defaults& defaults);

    QString language() const { return language_; }

private:
    QTranslator own_;
    QTranslator qt_;
    QLocale locale_ = QLocale::system();
    QString language_;
};

} // namespace vantrel
