import QtQuick
import QtQuick.Controls.Basic

// The tabs' text button: "primary" is filled white, "secondary" translucent.
Button {
    id: button
    property string role: "primary"
    readonly property bool primary: role === "primary"

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    font.pixelSize: Theme.bodySize
    font.weight: Font.Medium
    opacity: !enabled ? 0.35 : (down ? 0.7 : 1.0)
    Accessible.name: text
    // Enter acts as Space does, and so does a screen reader's press
    // (Qt 6.4 leaves the press action of a button to it).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: clicked()

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.primary ? Theme.textOnLight : Theme.text
        elide: Text.ElideNone
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radiusControl
        color: button.primary ? Theme.fillSolid : Theme.fillControl
    }
    FocusRing { shown: button.visualFocus }
}
