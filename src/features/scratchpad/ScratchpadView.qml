import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// The note: a plain multi-line editor over a faint rounded background.
Item {
    id: view
    property ScratchpadStore store
    property NotchCoordinator coordinator

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.06)
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 8
        contentWidth: availableWidth

        TextArea {
            id: editor
            objectName: "scratchpadEditor"
            text: view.store ? view.store.text : ""
            onTextChanged: if (view.store) view.store.text = text
            color: "white"
            selectionColor: Qt.rgba(1, 1, 1, 0.3)
            selectedTextColor: "white"
            font.pixelSize: 14
            wrapMode: TextEdit.Wrap
            padding: 0
            background: null
            selectByMouse: true
        }
    }
}
