pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// One of today's habits: its check button (a ring for a count under way),
// icon, name, progress and streak; a click (or Enter) selects it, a
// right-click (or the Menu key, or Shift+F10) offers the rest.
Rectangle {
    id: row
    required property var model
    required property int index
    required property HabitsStore store
    readonly property var habit: model
    readonly property bool linked: habit.kind === "linked"
    readonly property color tint: HexColor.parse(habit.color)
    readonly property bool selected: row.store !== null && row.store.selectedHabitId === habit.id
    objectName: "habitRow-" + habit.name
    height: content.implicitHeight
    radius: 8
    color: selected ? Theme.tint(tint, 0.18) : Theme.fillRow
    // Done rows are dimmed by their marks and name; their
    // text stays readable.
    readonly property real markOpacity: habit.done ? 0.55 : 1
    signal editRequested(real id)
    // Up or down a row, to its check button or to the row itself.
    signal moveFocus(int delta, bool toCheck)
    // The menu opened or closed.
    signal menuShown(var menu, bool open)

    readonly property string shortName: ShortText.line(habit.name)
    // Read out with the row: what is done today and how the streak stands.
    readonly property string stateText: habit.skipped ? qsTr("skipped today")
        : habit.done ? qsTr("done today")
        : habit.kind === "count" ? countText : qsTr("not done today")
    // How a count stands today; empty for other kinds.
    readonly property string countText: habit.kind === "count"
        //: A habit counted in taps: %1 taps so far of the %2 it asks for today.
        ? qsTr("%1 of %2 today").arg(habit.count).arg(habit.target) : ""

    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    // The habit's name fills in last, so a "%" in it is never taken for a place.
    Accessible.name: !habit.skipped && habit.streak >= 1
        //: A habit's row read out: %2 its name, %1 how it stands today ("done today"), then how many days in a row it has been done.
        ? qsTr("%2, %1, streak %n day(s)", "", habit.streak).arg(stateText).arg(shortName)
        //: A habit's row read out: %2 its name, %1 how it stands today ("done today").
        : qsTr("%2, %1").arg(stateText).arg(shortName)
    Accessible.description: habit.detail !== ""
        //: %1: how the habit stands, such as "1 of 3" or "1.2 L · automatic".
        ? qsTr("%1. Enter shows its history; the Menu key offers more").arg(habit.detail)
        : qsTr("Enter shows its history; the Menu key offers more")
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.focusable: true
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            row.store.select(row.habit.id)
        else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
            row.moveFocus(event.key === Qt.Key_Up ? -1 : 1, false)
        else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))
            row.openMenu()
        else
            return
        event.accepted = true
    }
    function takeFocus(toCheck: bool) {
        if (toCheck && check.enabled)
            check.forceActiveFocus(Qt.TabFocusReason)
        else
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    function openMenu() {
        menu.popup(check.x, row.height)
        menu.currentIndex = row.linked ? 1 : 0
    }
    FocusRing {
        shown: row.activeFocus
        radius: row.radius
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                row.store.select(row.habit.id)
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: Theme.spacingWide

        AbstractButton {
            id: check
            objectName: "check"
            // A hit area larger than the 15-point face.
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.leftMargin: -4
            Layout.rightMargin: -4
            enabled: !row.linked
            // Reached with Tab; a click leaves the keyboard where it was.
            focusPolicy: Qt.TabFocus
            opacity: row.markOpacity
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: row.linked ? qsTr("Completes automatically") : qsTr("Mark done")
            ToolTip.delay: 500
            //: The check button of the habit named %1.
            Accessible.name: row.habit.done ? qsTr("Mark %1 not done").arg(row.shortName)
                                            //: The check button of the habit named %1.
                                            : qsTr("Mark %1 done").arg(row.shortName)
            Accessible.description: row.linked ? qsTr("Completes automatically") : row.countText
            Accessible.checkable: true
            Accessible.checked: row.habit.done === true
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    check.clicked()
                else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
                    row.moveFocus(event.key === Qt.Key_Up ? -1 : 1, true)
                else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))
                    row.openMenu()
                else
                    return
                event.accepted = true
            }
            onClicked: row.store.toggleHabit(row.habit.id)
            FocusRing {
                shown: check.visualFocus
                radius: height / 2
            }
            HoverHandler {
                cursorShape: check.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            background: null
            contentItem: Item {
                Rectangle {
                    objectName: "doneFace"
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    radius: 7.5
                    visible: row.habit.done
                    color: row.tint
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 8
                        color: Theme.textOnLight
                    }
                }
                HabitsArc {
                    objectName: "partialFace"
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    visible: !row.habit.done && row.habit.kind === "count" && row.habit.count >= 1
                    trackColor: Theme.tint(row.tint, 0.3)
                    arcColor: row.tint
                    fraction: row.habit.count / Math.max(row.habit.target, 1)
                    Text {
                        anchors.centerIn: parent
                        text: row.habit.count
                        color: Theme.text
                        font.pixelSize: 7
                        font.weight: Font.DemiBold
                    }
                }
                Rectangle {
                    objectName: "emptyFace"
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    radius: 7.5
                    visible: !row.habit.done && !(row.habit.kind === "count" && row.habit.count >= 1)
                    color: "transparent"
                    border.width: 1.5
                    border.color: Qt.rgba(1, 1, 1, row.linked ? 0.15 : 0.35)
                    SymbolIcon {
                        anchors.centerIn: parent
                        visible: row.linked
                        name: "bolt.fill"
                        size: 7
                        color: Qt.rgba(1, 1, 1, 0.35)
                    }
                }
            }
        }
        SymbolIcon {
            Layout.preferredWidth: 16
            opacity: row.markOpacity
            name: row.habit.icon
            size: 11
            color: row.tint
        }
        Column {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 1
            Text {
                objectName: "name"
                width: parent.width
                text: ShortText.line(row.habit.name)
                elide: Text.ElideRight
                color: row.habit.done ? Theme.textIdle : Theme.text
                font.pixelSize: Theme.bodySize
                font.weight: Font.Medium
            }
            Text {
                objectName: "detail"
                visible: text !== ""
                text: row.habit.detail
                color: Theme.textTertiary
                font.pixelSize: 10
            }
        }
        Text {
            objectName: "skipped"
            visible: row.habit.skipped
            //: Beside a habit skipped today.
            text: qsTr("skipped")
            color: Theme.textTertiary
            font.pixelSize: 10
        }
        Row {
            objectName: "streak"
            visible: !row.habit.skipped && row.habit.streak >= 1
            spacing: 2
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "flame.fill"
                size: 10
                color: Theme.tint(Theme.orange, 0.8)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.habit.streak
                color: Theme.tint(Theme.orange, 0.8)
                font.pixelSize: Theme.captionSize
            }
        }
    }

    Menu {
        id: menu
        objectName: "habitMenu"
        onOpened: row.menuShown(menu, true)
        // Back to the row the menu came from, if it is still there.
        onClosed: {
            row.menuShown(menu, false)
            const focused = row.Window.activeFocusItem
            if (!focused || !focused.visible || focused === row.Window.contentItem)
                row.forceActiveFocus()
        }
        MenuItem {
            text: qsTr("Mark for yesterday")
            visible: !row.linked
            height: visible ? implicitHeight : 0
            onTriggered: row.store.markHabitYesterday(row.habit.id)
        }
        MenuItem {
            text: qsTr("Skip today")
            onTriggered: row.store.skipHabit(row.habit.id)
        }
        MenuItem {
            text: qsTr("Edit…")
            //: %1: the habit's name.
            Accessible.name: qsTr("Edit %1").arg(row.shortName)
            onTriggered: row.editRequested(row.habit.id)
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Archive")
            //: %1: the habit's name.
            Accessible.name: qsTr("Archive %1").arg(row.shortName)
            onTriggered: row.store.archiveHabit(row.habit.id)
        }
    }
}
