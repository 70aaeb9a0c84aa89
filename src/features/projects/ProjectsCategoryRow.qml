pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// One category: its colour, its name (or the field renaming it), its time
// in the range and the play button; right-click for its menu. From the
// keyboard: Space or Enter selects it, F2 renames it, the Menu key or
// Shift+F10 opens its menu.
Rectangle {
    id: row
    required property int index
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
    readonly property bool selected: store !== null && store.selectedProject === projectId
    readonly property string durationText: store ? store.duration(seconds) : ""

    signal selectRequested()
    signal renameRequested()
    signal renameEdited(string text)
    signal renameAccepted()
    // Said aloud by a screen reader ("Started Deep work").
    signal announced(string text)

    // Up and Down: the keyboard to the row above or below.
    function moveFocus(by: int) {
        const list = row.ListView.view
        // Made current once it has the keyboard: this row leaves the Tab path only then.
        list.itemAtIndex(Math.max(0, Math.min(list.count - 1, row.index + by)))?.forceActiveFocus(Qt.TabFocusReason)
    }
    function openMenu() {
        menu.popup(row, 8, row.height)
    }

    objectName: "categoryRow"
    height: 30
    radius: Theme.radiusRow
    color: running ? Theme.fillHover : Theme.fillListRow
    // Only the list's current row is on the Tab path; the arrows move along the list.
    activeFocusOnTab: ListView.isCurrentItem
    onActiveFocusChanged: if (activeFocus) ListView.view.currentIndex = index
    Keys.onUpPressed: moveFocus(-1)
    Keys.onDownPressed: moveFocus(1)
    // One step along the Tab path from the row or its button: left to Qt
    // Quick, the row would take a second step after its button's.
    Keys.onTabPressed: (event) => { step(true); event.accepted = true }
    Keys.onBacktabPressed: (event) => { step(false); event.accepted = true }
    function step(forward: bool) {
        const from = row.Window.activeFocusItem
        from?.nextItemInFocusChain(forward)?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    Accessible.role: Accessible.ListItem
    //: A category for a screen reader: %1 its name, %2 its time in the range ("1h 05m")
    Accessible.name: running ? qsTr("%1, %2, running").arg(label).arg(durationText) : qsTr("%1, %2").arg(label).arg(durationText)
    Accessible.selectable: true
    Accessible.selected: selected
    Keys.onPressed: (event) => {
        if (renaming)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            row.selectRequested()
        } else if (event.key === Qt.Key_F2) {
            row.renameRequested()
        } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            row.openMenu()
        } else {
            return
        }
        event.accepted = true
    }
    FocusRing { shown: row.activeFocus; radius: Theme.radiusRow }
    // A rename that ends hands the keyboard back to its row.
    onRenamingChanged: if (!renaming && renameField.activeFocus) row.forceActiveFocus()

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
            Accessible.ignored: true // the row says it
            visible: !row.renaming
            Layout.fillWidth: true
            text: row.label
            color: Theme.text
            font.pixelSize: Theme.bodySize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TextField {
            id: renameField
            objectName: "renameField"
            visible: row.renaming
            Layout.fillWidth: true
            padding: 2
            placeholderText: qsTr("Name")
            placeholderTextColor: Theme.placeholder
            color: Theme.text
            font.pixelSize: Theme.bodySize
            selectByMouse: true
            background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillField }
            text: row.renameText
            //: %1 is the category's name
            Accessible.name: qsTr("New name for %1").arg(row.label)
            onTextEdited: row.renameEdited(text)
            // Taken here, so the row does not see the Return as its own.
            Keys.onReturnPressed: row.renameAccepted()
            Keys.onEnterPressed: row.renameAccepted()
            onVisibleChanged: if (visible) { forceActiveFocus(); selectAll() }
            FocusRing { shown: parent.activeFocus; radius: Theme.radiusSmall }
        }
        // The category's time in the range, the running entry's included:
        // a restart does not start it over.
        TabularText {
            objectName: "categoryDuration"
            Accessible.ignored: true // the row says it
            text: row.durationText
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
            ToolTip.text: row.running ? qsTr("Stop") : qsTr("Start")
            //: %1 is the category's name
            Accessible.name: row.running ? qsTr("Stop %1").arg(row.label) : qsTr("Start %1").arg(row.label)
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
            FocusRing { shown: play.visualFocus; radius: 11 }
            onClicked: {
                const starting = !row.running
                if (starting)
                    row.store.startProject(row.projectId)
                else
                    row.store.stopRunning()
                if (row.running === starting)
                    //: Said when the category starts or stops; %1 is its name
                    row.announced(starting ? qsTr("Started %1").arg(row.label) : qsTr("Stopped %1").arg(row.label))
            }
        }
    }

    Menu {
        id: menu
        objectName: "categoryMenu"
        title: row.label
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
            Accessible.name: menuItem.text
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
            text: qsTr("Rename…")
            onTriggered: row.renameRequested()
        }
        Action {
            text: qsTr("Archive category")
            onTriggered: {
                const name = row.label
                row.store.archiveProject(row.projectId)
                //: Said once the category is archived; %1 is its name
                row.announced(qsTr("Archived %1").arg(name))
            }
        }
    }
}
