#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

// Text from stored or outside data (a name, a window's class) as one short
// line for a label: line breaks and tabs become spaces, and beyond `max`
// characters it is cut, on a character boundary, and ends in "…". A label
// lays out all of its text even where it elides, so a name of a few MB
// would otherwise stall the panel each time it is drawn.
QString shortLine(QStringView text, qsizetype max = 200);

// The same for views: ShortText.line(name).
class ShortText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString line(const QString& text) const { return shortLine(text); }
};

} // namespace vantrel
