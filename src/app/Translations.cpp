#include "app/Translations.h"

#include "panel/LanguageChoice.h"
#include "platform/Defaults.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vantrel {

QString Translations::install(const QLocale& locale, bool alwaysEnglish)
{
    locale_ = locale;
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    const QString folder = QStringLiteral(":/i18n");
    const QString name = QStringLiteral("vantrel");
    const QString separator = QStringLiteral("_");
    if (alwaysEnglish || !own_.load(locale, name, separator, folder)) {
        if (!own_.load(name + separator + QStringLiteral("en"), folder))
            SystemLog::write(QStringLiteral("The English catalogue is missing from the program"));
    }
    // The catalogue names its language as "de_DE"; Qt's own texts follow it
    // so that a dialog is not half in one language and half in another.
    const QLocale loaded(own_.language().isEmpty() ? QStringLiteral("en") : own_.language());
    language_ = QLocale::languageToCode(loaded.language());
    // Qt's own texts are English without a catalogue: one loaded for an
    // earlier language is left out, not installed again.
    if (language_ != QStringLiteral("en")) {
        if (qt_.load(loaded, QStringLiteral("qtbase"), separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        else
            SystemLog::write(QStringLiteral("Qt's own texts in %1 are not installed (qt6-translations-l10n)").arg(language_));
    }
    QCoreApplication::installTranslator(&own_);
    return language_;
}

QString Translations::install(const Defaults& defaults)
{
    return install(locale_, defaults.boolValue(LanguageChoice::kAlwaysEnglishKey).value_or(false));
}

} // namespace vantrel
