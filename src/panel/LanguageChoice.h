#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

class Defaults;

// The settings window's "Always use English": Vantrel follows the desktop's
// language unless the person would rather read English. A change is kept
// in the settings and applied at once by whoever listens.
class LanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(bool alwaysEnglish READ alwaysEnglish WRITE setAlwaysEnglish NOTIFY alwaysEnglishChanged)

public:
    static const QString kAlwaysEnglishKey;

    explicit LanguageChoice(Defaults& defaults, QObject* parent = nullptr);

    bool alwaysEnglish() const;
    void setAlwaysEnglish(bool on);

Q_SIGNALS:
    void alwaysEnglishChanged();

private:
    Defaults& defaults_;
};

} // namespace vantrel
