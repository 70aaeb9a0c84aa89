import QtQuick
import QtQuick.Controls.Basic

// A symbol in a small translucent capsule.
Button {
    id: button
    property string symbol
    property int symbolSize: 11
    property int symbolWeight: Font.DemiBold
    property string tip

    width: 24
    height: 22
    padding: 0
    opacity: visualFocus ? 1 : 0.7
    // The tip says what the symbol means; a view names it more closely
    // where the tip alone is vague.
    Accessible.name: tip
    // Enter acts as Space does, and so does a screen reader's press
    // (Qt 6.4 leaves the press action of a button to it).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: clicked()
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    background: Rectangle { radius: height / 2; color: Theme.fillField }
    FocusRing { shown: button.visualFocus; radius: height / 2 }
    contentItem: SymbolIcon {
        name: button.symbol
        size: button.symbolSize
        weight: button.symbolWeight
        color: Theme.text
    }
}
