#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

// "#5B8DEF" → an opaque sRGB colour. Surrounding white space and one
// leading "#" are ignored; text that is empty or not hexadecimal gives
// grey (#888888); only the low 24 bits of the number count.
QColor colorFromHex(QStringView text);

// The same for views: HexColor.parse("#5B8DEF").
class HexColor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QColor parse(const QString& text) const { return colorFromHex(text); }
};

} // namespace vantrel
