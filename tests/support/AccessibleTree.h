#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWindow;

namespace vantrel::test {

// One object of a window's accessibility tree, as a screen reader gets it.
struct AccessibleNode {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    QAccessible::State state;
    QString objectName;
    QRect rect;
};

// Every shown object of the window's accessibility tree, depth first
// (accessibility is switched on first).
QList<AccessibleNode> accessibleTree(QWindow* window);

// Roles a person can act on: each must have a name.
bool isInteractive(QAccessible::Role role);

// "Button (objectName)" for each shown interactive object without a name.
QStringList unnamedControls(QWindow* window);
// The same under any object with an accessible interface: a widget dialog.
QStringList unnamedControls(QObject* root);

// The first shown object with this object name, or an empty node.
AccessibleNode accessibleNamed(QWindow* window, const QString& objectName);

} // namespace vantrel::test
