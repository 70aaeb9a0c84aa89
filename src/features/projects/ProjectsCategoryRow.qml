pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// One category: its colour, its name (or the field renaming it), its time
// in the range and the play button; right-click for its menu.
Rectangle {
    id: row
    required property real projectId
    required property string name
    required property string label
    required property string swatch
    required property real seconds
    property ProjectsStore store
    property bool renaming: false
    // What the rename field shows while renaming.
    property string renameText: ""
    readonly property bool running: store !== null && store.runningProject === projectId

    signal selectRequested()
    signal renameRequested()
    signal renameEdited(string text)
    signal renameAccepted()

    objectName: "categoryRow"
    height: 30
    radius: Theme.radiusRow
    color: running ? Theme.fillHover : Theme.fillListRow

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: (eventPoint, button) => {
            if (button === Qt.RightButton)
                menu.popup()
            else
                row.selectRequested()
        }
        onDoubleTapped: (eventPoint, button) => {
            if (button === Qt.LeftButton)
                row.renameRequested()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: Theme.spacingMedium
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: HexColor.parse(row.swatch)
        }
        Text {
            objectName: "categoryName"
            visible: !row.renaming
            Layout.fillWidth: true
            text: row.label
            color: Theme.text
            font.pixelSize: Theme.bodySize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TextField {
            objectName: "renameField"
            visible: row.renaming
            Layout.fillWidth: true
            padding: 2
            placeholderText: "Name"
            placeholderTextColor: Theme.placeholder
            color: Theme.text
            font.pixelSize: Theme.bodySize
            selectByMouse: true
            background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillField }
            text: row.renameText
            onTextEdited: row.renameEdited(text)
            onAccepted: row.renameAccepted()
            onVisibleChanged: if (visible) { forceActiveFocus(); selectAll() }
        }
        // The category's time in the range, the running entry's included:
        // a restart does not start it over.
        TabularText {
            objectName: "categoryDuration"
            text: row.store ? row.store.duration(row.seconds) : ""
            color: row.running ? Theme.green : Theme.textSecondary
            font.pixelSize: Theme.bodySize
        }
        Button {
            id: play
            objectName: "playButton"
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            padding: 0
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: row.running ? "Stop" : "Start"
            contentItem: SymbolIcon {
                name: row.running ? "stop.fill" : "play.fill"
                size: 10
                color: Theme.text
            }
            background: Rectangle {
                radius: 11
                color: row.running ? Theme.tint(Theme.green, 0.3) : Theme.fillControl
                opacity: play.down ? 0.7 : 1
            }
            onClicked: row.running ? row.store.stopRunning() : row.store.startProject(row.projectId)
        }
    }

    Menu {
        id: menu
        objectName: "categoryMenu"
        padding: 3
        background: Rectangle {
            implicitWidth: 150
            radius: Theme.radiusRow
            color: Theme.popup
            border.width: 1
            border.color: Theme.popupBorder
        }
        delegate: MenuItem {
            id: menuItem
            implicitHeight: 22
            contentItem: Text {
                leftPadding: 4
                text: menuItem.text
                color: Theme.text
                font.pixelSize: Theme.captionSize
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Theme.radiusMenuItem
                color: menuItem.highlighted ? Theme.fillHighlight : Theme.fillNone
            }
        }
        Action {
            text: "Rename…"
            onTriggered: row.renameRequested()
        }
        Action {
            text: "Archive category"
            onTriggered: row.store.archiveProject(row.projectId)
        }
    }
}
