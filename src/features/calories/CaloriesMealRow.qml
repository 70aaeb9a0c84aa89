pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel

// One meal of the day: its name, energy and time; a click edits it in
// place, the cross deletes it.
Rectangle {
    id: row
    required property real mealId
    required property string name
    required property string label
    required property real kcal
    required property string time
    property bool editing: false
    // What the fields show while editing.
    property string editName: ""
    property string editKcal: ""
    property bool editValid: false

    signal editRequested()
    signal editNameEdited(string text)
    signal editKcalEdited(string text)
    signal saveRequested()
    signal cancelRequested()
    signal deleteRequested()

    objectName: "meal-" + name
    height: rowContent.implicitHeight + 10
    radius: Theme.radiusRow
    color: editing ? Theme.fillField : Theme.fillListRow

    MouseArea {
        anchors.fill: parent
        enabled: !row.editing
        hoverEnabled: true
        onClicked: row.editRequested()
        ToolTip.visible: containsMouse && !row.editing
        ToolTip.text: "Click to edit"
        ToolTip.delay: 500
    }
    RowLayout {
        id: rowContent
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: Theme.spacing
        visible: !row.editing
        Text {
            Layout.fillWidth: true
            text: row.label
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.bodySize
        }
        TabularText {
            text: String(row.kcal)
            color: Theme.textSoft
            font: Qt.font({ pixelSize: Theme.bodySize })
        }
        Text {
            text: row.time
            color: Theme.textTertiary
            font.pixelSize: 10
        }
        CaloriesIconButton {
            objectName: "deleteMeal"
            symbol: "xmark"
            onClicked: row.deleteRequested()
        }
    }
    onEditingChanged: if (editing) editNameField.forceActiveFocus()
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        visible: row.editing
        spacing: Theme.spacing
        TextField {
            id: editNameField
            objectName: "editName"
            Layout.fillWidth: true
            padding: 0
            color: Theme.text
            font.pixelSize: Theme.bodySize
            background: null
            text: row.editName
            onTextEdited: row.editNameEdited(text)
            onAccepted: editKcalField.forceActiveFocus()
        }
        TextField {
            id: editKcalField
            objectName: "editKcal"
            Layout.preferredWidth: 44
            padding: 0
            color: Theme.text
            font.pixelSize: Theme.bodySize
            horizontalAlignment: TextInput.AlignRight
            background: null
            text: row.editKcal
            onTextEdited: row.editKcalEdited(text)
            onAccepted: row.saveRequested()
        }
        CaloriesIconButton {
            objectName: "saveEdit"
            symbol: "checkmark"
            tint: Theme.green
            enabled: row.editValid
            onClicked: row.saveRequested()
        }
        CaloriesIconButton {
            objectName: "cancelEdit"
            symbol: "xmark"
            onClicked: row.cancelRequested()
        }
    }
}
