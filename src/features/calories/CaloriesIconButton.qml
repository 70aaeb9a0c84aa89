import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// A small symbol that acts: delete, save, cancel.
AbstractButton {
    id: iconButton
    property string symbol
    property color tint: Theme.textFaint
    implicitWidth: 16
    implicitHeight: 16
    opacity: enabled ? 1 : 0.35
    hoverEnabled: true
    Keys.onReturnPressed: iconButton.clicked()
    Keys.onEnterPressed: iconButton.clicked()
    FocusRing {
        shown: iconButton.visualFocus
        radius: Theme.radiusSmall
    }
    contentItem: SymbolIcon {
        name: iconButton.symbol
        size: Theme.captionSize
        color: iconButton.tint
    }
}
