/*
 * Flattens a Qt accessibility tree into a depth-first list of AccessibleNode, starting from a
 * window or any object. collect does the walk for every entry point. accessibleTree and
 * unnamedControls switch accessibility on before querying the root interface. unnamedControls
 * keeps the interactive roles whose name is blank and labels each with its role and object name.
 * accessibleNamed searches the list that accessibleTree returns.
 */
#include "AccessibleTree.h"

#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QWindow>

namespace vantrel::test {

namespace {

void collect(QAccessibleInterface* iface, QList<AccessibleNode>& out, int depth)
{
    // Deep enough for any view; stops a cycle a broken tree could have.
    if (!iface || !iface->isValid() || depth > 64)
        return;
    const auto state = iface->state();
    // An invisible node is dropped together with its whole subtree, because its children are never
    // visited.
    if (state.invisible)
        return;
    AccessibleNode node;
    node.role = iface->role();
    node.name = iface->text(QAccessible::Name);
    node.description = iface->text(QAccessible::Description);
    node.value = iface->text(QAccessible::Value);
    // If the Value text is empty, the value interface's current value is used instead, for
    // controls such as sliders.
    if (node.value.isEmpty())
        if (auto* value = iface->valueInterface())
            node.value = value->currentValue().toString();
    node.state = state;
    node.objectName = iface->object() ? iface->object()->objectName() : QString();
    node.rect = iface->rect();
    out.append(node);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

// Gives readable names to the common interactive roles. Others, such as Dial, ScrollBar and the
// button menus, print as "Role " followed by the enum value in hex.
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("Button");
    case QAccessible::CheckBox: return QStringLiteral("CheckBox");
    case QAccessible::RadioButton: return QStringLiteral("RadioButton");
    case QAccessible::PageTab: return QStringLiteral("PageTab");
    case QAccessible::ComboBox: return QStringLiteral("ComboBox");
    case QAccessible::SpinBox: return QStringLiteral("SpinBox");
    case QAccessible::Slider: return QStringLiteral("Slider");
    case QAccessible::EditableText: return QStringLiteral("EditableText");
    case QAccessible::ListItem: return QStringLiteral("ListItem");
    case QAccessible::MenuItem: return QStringLiteral("MenuItem");
    case QAccessible::Link: return QStringLiteral("Link");
    default: return QStringLiteral("Role %1").arg(int(role), 0, 16);
    }
}

} // namespace

QList<AccessibleNode> accessibleTree(QWindow* window)
{
    QAccessible::setActive(true);
    QList<AccessibleNode> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes, 0);
    return nodes;
}

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

QStringList unnamedControls(QWindow* window)
{
    // The cast selects the QObject overload; without it this call would resolve to itself.
    return unnamedControls(static_cast<QObject*>(window));
}

QStringList unnamedControls(QObject* root)
{
    QAccessible::setActive(true);
    QList<AccessibleNode> nodes;
    collect(QAccessible::queryAccessibleInterface(root), nodes, 0);
    QStringList unnamed;
    for (const auto& node : nodes)
        if (isInteractive(node.role) && node.name.trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(roleName(node.role), node.objectName);
    return unnamed;
}

// Returns the first match in depth-first order. When nothing matches, the default node's NoRole
// role marks that it was not found.
AccessibleNode accessibleNamed(QWindow* window, const QString& objectName)
{
    for (const auto& node : accessibleTree(window))
        if (node.objectName == objectName)
            return node;
    return {};
}

} // namespace vantrel::test
