pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// Search, the history newest first, and one click to copy an entry back.
Item {
    id: view
    property ClipboardStore store
    property NotchCoordinator coordinator

    // Ages are kept current only while the list is on screen.
    Component.onCompleted: if (store) store.listShown(true)
    Component.onDestruction: if (store) store.listShown(false)

    // A copy shows "Copied" for a moment (the store keeps the time), then
    // the panel closes.
    Connections {
        target: view.store
        function onCopyFeedbackEnded() {
            if (view.coordinator)
                view.coordinator.setOpen(false)
        }
        function onCopiedIDChanged() {
            if (view.store.copiedID !== 0)
                view.announce(qsTr("Copied"))
        }
    }

    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }

    // The start of a clip, to name it by: whole words up to about 60
    // characters, on one line.
    function firstWords(text: string): string {
        const line = ShortText.line(text).replace(/\s+/g, " ").trim()
        if (line.length <= 60)
            return line
        const cut = line.lastIndexOf(" ", 60)
        return line.slice(0, cut > 20 ? cut : 60) + "…"
    }

    Column {
        anchors.fill: parent
        spacing: Theme.spacingMedium

        Rectangle {
            id: searchRow
            width: parent.width
            height: 36
            radius: Theme.radiusField
            color: Theme.fillSurface
            FocusRing {
                shown: search.activeFocus
                radius: Theme.radiusField
            }

            Row {
                anchors.fill: parent
                anchors.margins: 8
                spacing: Theme.spacingMedium

                SymbolIcon {
                    name: "magnifyingglass"
                    size: 13
                    color: Theme.textTertiary
                    anchors.verticalCenter: parent.verticalCenter
                }
                TextField {
                    id: search
                    objectName: "clipboardSearch"
                    width: parent.width - x - (clearButton.visible ? clearButton.width + 8 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTr("Search")
                    placeholderTextColor: Theme.placeholder
                    color: Theme.text
                    font.pixelSize: Theme.fieldSize
                    background: null
                    padding: 0
                    selectByMouse: true
                    text: view.store ? view.store.query : ""
                    onTextEdited: view.store.query = text
                    Accessible.name: qsTr("Search the clipboard history")
                    Accessible.searchEdit: true
                    // Down goes on to the clips found.
                    Keys.onDownPressed: event => {
                        if (list.count > 0)
                            list.forceActiveFocus(Qt.TabFocusReason)
                        else
                            event.accepted = false
                    }
                }
                // Empties the whole history, whatever the search shows;
                // Undo brings it back for a while.
                AbstractButton {
                    id: clearButton
                    objectName: "clipboardClear"
                    visible: view.store && view.store.hasItems
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Clear the whole history")
                    hoverEnabled: true
                    leftPadding: 4
                    rightPadding: 4
                    topPadding: 2
                    bottomPadding: 2
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("Clear the whole history")
                    contentItem: Text {
                        //: Button that empties the whole clipboard history
                        text: qsTr("Clear")
                        color: Theme.textTertiary
                        font.pixelSize: Theme.fieldSize
                    }
                    onClicked: view.store.clear()
                    Keys.onReturnPressed: view.store.clear()
                    Keys.onEnterPressed: view.store.clear()
                    FocusRing {
                        shown: clearButton.visualFocus
                        radius: Theme.radiusRow
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - searchRow.height - parent.spacing

            ListView {
                id: list
                objectName: "clipboardList"
                anchors.fill: parent
                visible: count > 0
                clip: true
                spacing: Theme.spacingHair
                model: view.store ? view.store.filtered : null
                boundsBehavior: Flickable.StopAtBounds
                // One stop in the tab order: the arrows move between clips,
                // Enter or Space copies the one with the focus, Delete
                // removes it.
                activeFocusOnTab: true
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Clipboard history")
                // The last rows can be scrolled clear of the undo line.
                bottomMargin: undoBar.visible ? undoBar.height + Theme.spacingSmall : 0
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                    Accessible.name: qsTr("Scroll the clipboard history")
                }

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var itemId
                    required property string kind
                    required property string preview
                    required property string age
                    required property string note
                    readonly property bool copied: view.store.copiedID === itemId
                    readonly property string words: view.firstWords(preview)
                    objectName: "clipboardRow"
                    width: ListView.view.width - 10
                    height: 32
                    radius: Theme.radiusControl
                    color: Theme.fillListRow
                    focus: ListView.isCurrentItem
                    Accessible.role: Accessible.ListItem
                    //: A screen reader's name for an entry of the clipboard history; %1 is its first words
                    Accessible.name: qsTr("Clip: %1").arg(words)
                    // What it is, any note, its age and whether it was just copied, as a list.
                    Accessible.description: (kind === "link" ? qsTr("Link") : kind === "file" ? qsTr("File") : qsTr("Text"))
                                            + (note !== "" ? ", " + note : "") + ", " + age
                                            + (copied ? ", " + qsTr("Copied") : "")
                    Accessible.focusable: true
                    Accessible.selected: ListView.isCurrentItem

                    TapHandler {
                        onTapped: {
                            list.currentIndex = row.index
                            view.store.copy(row.itemId)
                        }
                    }
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            view.store.copy(row.itemId)
                            event.accepted = true
                        } else if (event.key === Qt.Key_Delete) {
                            // With the last clip gone the keyboard goes back to the search.
                            const last = list.count === 1
                            view.store.remove(row.itemId)
                            if (last)
                                search.forceActiveFocus()
                            event.accepted = true
                        }
                    }
                    FocusRing {
                        shown: row.activeFocus
                        radius: Theme.radiusControl
                    }

                    SymbolIcon {
                        id: kindIcon
                        name: row.kind === "link" ? "link" : (row.kind === "file" ? "doc" : "text.alignleft")
                        size: 12
                        width: 16
                        color: Theme.textSecondary
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: row.preview
                        color: Theme.text
                        font.pixelSize: Theme.fieldSize
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        anchors.left: kindIcon.right
                        anchors.leftMargin: 10
                        anchors.right: captions.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Row {
                        id: captions
                        spacing: Theme.spacingWide
                        anchors.right: copyButton.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        // Only part of a long text was kept.
                        Text {
                            objectName: "clipboardNote"
                            text: row.note
                            visible: text !== ""
                            color: Theme.notice
                            font.pixelSize: Theme.captionSize
                        }
                        Text {
                            objectName: "clipboardAge"
                            text: row.age
                            color: Theme.textFaint
                            font.pixelSize: Theme.captionSize
                        }
                    }
                    AbstractButton {
                        id: copyButton
                        objectName: "copyButton"
                        anchors.right: removeButton.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 4
                        bottomPadding: 4
                        hoverEnabled: true
                        // The row takes the keyboard for both of its buttons.
                        focusPolicy: Qt.NoFocus
                        //: %1 is the first words of the clip
                        Accessible.name: qsTr("Copy clip: %1").arg(row.words)
                        Accessible.description: row.copied ? qsTr("Copied") : ""
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Copy to clipboard")
                        onClicked: view.store.copy(row.itemId)
                        background: Rectangle {
                            radius: Theme.radiusRow
                            color: row.copied ? Theme.tint(Theme.green, 0.3) : Theme.fillHover
                        }
                        contentItem: Row {
                            spacing: Theme.spacingSmall
                            SymbolIcon {
                                name: row.copied ? "checkmark" : "doc.on.doc"
                                size: 10
                                color: Theme.text
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                objectName: "copyLabel"
                                //: The button on a clip that copies it again, and what it says once it has
                                text: row.copied ? qsTr("Copied") : qsTr("Copy")
                                color: Theme.text
                                font.pixelSize: Theme.captionSize
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                    AbstractButton {
                        id: removeButton
                        objectName: "removeButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        hoverEnabled: true
                        focusPolicy: Qt.NoFocus
                        //: %1 is the first words of the clip
                        Accessible.name: qsTr("Delete clip: %1").arg(row.words)
                        Accessible.description: qsTr("Removes it from the history")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove from history")
                        onClicked: view.store.remove(row.itemId)
                        contentItem: SymbolIcon {
                            name: "xmark"
                            size: 11
                            color: Theme.textFaint
                        }
                    }
                }
            }

            Text {
                objectName: "clipboardEmpty"
                anchors.fill: parent
                // The store's count: the list's own follows at its next layout.
                visible: view.store !== null && view.store.filteredCount === 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.textFaint
                font.pixelSize: Theme.fieldSize
                text: !view.store ? ""
                    : view.store.hasItems ? qsTr("No matches.")
                    : view.store.loadFailed ? qsTr("The clipboard history could not be read.")
                    : qsTr("Copy something and it will show up here.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Over the foot of the list, so that no row moves when it comes
            // or goes.
            Rectangle {
                id: undoBar
                objectName: "clipboardUndoBar"
                readonly property string message: view.store ? view.store.undoText : ""
                visible: message !== ""
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: undoRow.implicitWidth + 2 * Theme.spacingWide
                height: 30
                radius: Theme.radiusControl
                color: Theme.popup
                border.width: 1
                border.color: Theme.popupBorder
                Accessible.role: Accessible.AlertMessage
                Accessible.name: message

                Row {
                    id: undoRow
                    anchors.centerIn: parent
                    spacing: Theme.spacingWide
                    Text {
                        objectName: "clipboardUndoText"
                        text: undoBar.message
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AbstractButton {
                        id: undoButton
                        objectName: "clipboardUndo"
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 3
                        bottomPadding: 3
                        //: %1 is what Undo takes back ("Cleared 3 clips")
                        Accessible.name: qsTr("Undo: %1").arg(undoBar.message)
                        onClicked: view.store.undo()
                        Keys.onReturnPressed: view.store.undo()
                        Keys.onEnterPressed: view.store.undo()
                        FocusRing {
                            shown: undoButton.visualFocus
                            radius: Theme.radiusRow
                        }
                        background: Rectangle {
                            radius: Theme.radiusRow
                            color: undoButton.down ? Theme.fillHighlight : Theme.fillHover
                        }
                        contentItem: Text {
                            text: qsTr("Undo")
                            color: Theme.text
                            font.pixelSize: Theme.bodySize
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
