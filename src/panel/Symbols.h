#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

// The one table from symbol names ("square.and.pencil") to glyphs of the
// Material Icons font. Views draw symbols only through it.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    // The glyph for a symbol name; a generic dot for a name not in the table.
    Q_INVOKABLE static QString glyph(const QString& name);
    static bool knows(const QString& name);
};

} // namespace vantrel
