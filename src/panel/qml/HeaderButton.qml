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
    opacity: 0.7
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    background: Rectangle { radius: height / 2; color: Theme.fillField }
    contentItem: SymbolIcon {
        name: button.symbol
        size: button.symbolSize
        weight: button.symbolWeight
        color: Theme.text
    }
}
