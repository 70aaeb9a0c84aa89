/*
 * Stores the "always English" choice in Defaults, reading an unset key as false.
 */
#include "panel/LanguageChoice.h"

#include "platform/Defaults.h"

namespace vantrel {

const QString LanguageChoice::kAlwaysEnglishKey = QStringLiteral("alwaysEnglish");

LanguageChoice::LanguageChoice(Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {}

bool LanguageChoice::alwaysEnglish() const
{
    return defaults_.boolValue(kAlwaysEnglishKey).value_or(false);
}

void LanguageChoice::setAlwaysEnglish(bool on)
{
    // Writing or signalling only on a real change keeps listeners from applying the language again
    // for nothing.
    if (alwaysEnglish() == on)
        return;
    defaults_.setValue(kAlwaysEnglishKey, on);
    Q_EMIT alwaysEnglishChanged();
}

} // namespace vantrel
