pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel

// One meal of the day: its name, energy and time; a click (or Enter)
// edits it in place, the cross (or Delete) deletes it.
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
    // Up or down to the next row.
    signal moveFocus(int delta)

    objectName: "meal-" + name
    height: rowContent.implicitHeight + 10
    radius: Theme.radiusRow
    color: editing ? Theme.fillField : Theme.fillListRow

    activeFocusOnTab: !editing
    Accessible.role: Accessible.ListItem
    // The name the person typed goes in last, so a "%1" in it stays as typed.
    //: A meal for a screen reader; %3 is its name, %1 its energy, %2 the time ("9:14 AM")
    Accessible.name: qsTr("%3, %1 kcal at %2").arg(kcal).arg(time).arg(label)
    //: Enter and Delete are the keys
    Accessible.description: qsTr("Enter edits the meal, Delete removes it")
    Accessible.focusable: true
    Keys.onPressed: (event) => {
        if (row.editing)
            return
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            row.editRequested()
            break
        case Qt.Key_Delete:
            row.deleteRequested()
            break
        case Qt.Key_Up:
            row.moveFocus(-1)
            break
        case Qt.Key_Down:
            row.moveFocus(1)
            break
        default:
            return
        }
        event.accepted = true
    }
    FocusRing {
        shown: row.activeFocus
        radius: Theme.radiusRow
    }

    MouseArea {
        anchors.fill: parent
        enabled: !row.editing
        hoverEnabled: true
        onClicked: row.editRequested()
        ToolTip.visible: containsMouse && !row.editing
        ToolTip.text: qsTr("Click to edit")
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
            //: %1 is the meal's name
            Accessible.name: qsTr("Delete %1").arg(row.label)
            onClicked: row.deleteRequested()
        }
    }
    // Whether the keyboard is in the edit: the day gives it back to the row
    // when the edit ends.
    readonly property bool keyboardInEditor: editNameField.activeFocus || editKcalField.activeFocus
                                             || saveButton.activeFocus || cancelButton.activeFocus
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        visible: row.editing
        // Once shown, so the field can take the keyboard.
        onVisibleChanged: if (visible) editNameField.forceActiveFocus()
        spacing: Theme.spacing
        TextField {
            id: editNameField
            FocusRing {
                shown: editNameField.activeFocus
                anchors.margins: -3
                radius: Theme.radiusSmall
            }
            objectName: "editName"
            Layout.fillWidth: true
            padding: 0
            color: Theme.text
            font.pixelSize: Theme.bodySize
            background: null
            Accessible.name: qsTr("Edit meal name")
            text: row.editName
            onTextEdited: row.editNameEdited(text)
            // Taken here, so the row behind does not take the same key as "edit".
            Keys.onReturnPressed: editKcalField.forceActiveFocus()
            Keys.onEnterPressed: editKcalField.forceActiveFocus()
        }
        TextField {
            id: editKcalField
            FocusRing {
                shown: editKcalField.activeFocus
                anchors.margins: -3
                radius: Theme.radiusSmall
            }
            objectName: "editKcal"
            Layout.preferredWidth: 44
            padding: 0
            color: Theme.text
            font.pixelSize: Theme.bodySize
            horizontalAlignment: TextInput.AlignRight
            background: null
            Accessible.name: qsTr("Edit calories")
            //: What the energy field takes, said while it holds something else; %1 is 20000
            Accessible.description: row.editValid ? "" : qsTr("a whole number from 1 to %1").arg(20000)
            text: row.editKcal
            onTextEdited: row.editKcalEdited(text)
            Keys.onReturnPressed: row.saveRequested()
            Keys.onEnterPressed: row.saveRequested()
        }
        CaloriesIconButton {
            id: saveButton
            objectName: "saveEdit"
            //: %1 is the meal's name
            Accessible.name: qsTr("Save %1").arg(row.label)
            symbol: "checkmark"
            tint: Theme.green
            enabled: row.editValid
            onClicked: row.saveRequested()
        }
        CaloriesIconButton {
            id: cancelButton
            objectName: "cancelEdit"
            //: %1 is the meal's name
            Accessible.name: qsTr("Cancel editing %1").arg(row.label)
            symbol: "xmark"
            onClicked: row.cancelRequested()
        }
    }
}
