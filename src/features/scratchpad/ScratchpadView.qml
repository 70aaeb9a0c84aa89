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
        radius: Theme.radiusCard
        color: Theme.fillSurface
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
            color: Theme.text
            selectionColor: Theme.selection
            selectedTextColor: Theme.text
            font.pixelSize: Theme.editorSize
            wrapMode: TextEdit.Wrap
            padding: 0
            background: null
            selectByMouse: true
        }
    }
}
