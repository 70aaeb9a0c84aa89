import QtQuick
import Vantrel

// A line above a tab's view saying what was not saved and why, shown while
// the tab's store has a write problem; the cross puts it away.
Rectangle {
    id: note
    required property StoreWrites writes
    readonly property string problem: writes ? writes.problem : ""

    objectName: "writeProblem"
    visible: problem !== ""
    implicitHeight: visible ? Math.max(message.implicitHeight, dismiss.height) + 2 * Theme.spacingSmall : 0
    radius: Theme.radiusRow
    color: Theme.tint(Theme.orange, 0.18)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: problem

    Text {
        id: message
        objectName: "writeProblemText"
        anchors.left: parent.left
        anchors.right: dismiss.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacingMedium
        anchors.rightMargin: Theme.spacingSmall
        text: note.problem
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: Theme.captionSize
        color: Theme.text
    }

    HeaderButton {
        id: dismiss
        objectName: "writeProblemDismiss"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall
        symbol: "xmark"
        symbolSize: 9
        tip: qsTr("Dismiss")
        Accessible.name: qsTr("Dismiss the message")
        onClicked: note.writes.dismiss()
    }
}
