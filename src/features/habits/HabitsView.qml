pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// Today's habits with their check buttons on the left; on the right the
// heat map of the selected habit (or of all), or the form for one habit.
Item {
    id: view
    property HabitsStore store
    property NotchCoordinator coordinator

    property bool showForm: false
    readonly property bool reduceMotion: coordinator !== null && coordinator.reduceMotion

    // Opens the form on the habit with this id; 0: a new one.
    function beginEdit(id: real) {
        returnFocus = Window.activeFocusItem
        form.begin(id)
        showForm = true
    }
    // Where the keyboard was when the form opened; it goes back there (or
    // to the "+" button) when the form closes.
    property Item returnFocus: null
    function endEdit() {
        const hadFocus = Window.activeFocusItem === null || !Window.activeFocusItem.visible
                         || form.holdsFocus()
        showForm = false
        if (!hadFocus)
            return
        if (returnFocus && returnFocus.visible)
            returnFocus.forceActiveFocus(Qt.TabFocusReason)
        else
            addButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // A change of order moves today's rows (animated). While the pointer is
    // over the list the rows stay where they are, so the next click lands on
    // the habit that was under it; the order catches up when the pointer
    // leaves or the panel closes.
    // The same while the keyboard is in the list, so a tick does not move
    // the row it was given on from under the focus.
    readonly property bool holdOrder: (listHover.hovered || list.activeFocus) && (coordinator === null || coordinator.isOpen)
    onHoldOrderChanged: if (store) store.holdTodayOrder = holdOrder
    onStoreChanged: if (store) store.holdTodayOrder = holdOrder

    Component.onCompleted: {
        if (store)
            store.refresh()
        if (coordinator)
            coordinator.keyHandlerView = view
    }
    Component.onDestruction: {
        if (coordinator && coordinator.keyHandlerView === view)
            coordinator.keyHandlerView = null
    }
    // A row's menu open: Escape closes the menu rather than the panel.
    property Menu openMenu: null
    function handleKey(key: int, modifiers: int): bool {
        if (key === Qt.Key_Escape && openMenu) {
            openMenu.close()
            return true
        }
        return false
    }
    // Up and down the rows as they are shown, to the same part of the next row.
    function focusRow(index: int, toCheck: bool) {
        if (index < 0 || index >= list.count)
            return
        list.positionViewAtIndex(index, ListView.Contain)
        const row = list.itemAtIndex(index) as HabitsRow
        if (row)
            row.takeFocus(toCheck)
    }

    Row {
        anchors.fill: parent
        spacing: Theme.spacingSection

        // --- today ---------------------------------------------------------
        Column {
            id: left
            width: 300
            height: parent.height
            spacing: Theme.spacing

            // Over the list or its header: the rows hold their order.
            HoverHandler { id: listHover }

            RowLayout {
                width: parent.width
                spacing: Theme.spacingMedium
                readonly property int total: view.store ? view.store.todaysHabits.count : 0
                readonly property int done: view.store ? view.store.doneToday : 0

                HabitsArc {
                    objectName: "ring"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    lineWidth: 2.5
                    trackColor: Qt.rgba(1, 1, 1, 0.2)
                    fraction: parent.done / Math.max(parent.total, 1)
                    Behavior on fraction {
                        enabled: !view.reduceMotion
                        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                    }
                }
                Text {
                    objectName: "todayText"
                    //: Above today's habits: %1 of them are done, of %2 due today.
                    text: qsTr("Today · %1 of %2").arg(parent.done).arg(parent.total)
                    Accessible.role: Accessible.StaticText
                    //: Read out: %1 of today's %2 habits are done.
                    Accessible.name: qsTr("Today: %1 of %2 done").arg(parent.done).arg(parent.total)
                    color: Theme.textSoft
                    font.pixelSize: Theme.bodySize
                }
                Item { Layout.fillWidth: true }
                NotchButton {
                    id: addButton
                    objectName: "addHabit"
                    role: "secondary"
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 4
                    bottomPadding: 4
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("New habit")
                    ToolTip.delay: 500
                    Accessible.name: qsTr("New habit")
                    contentItem: SymbolIcon {
                        name: "plus"
                        size: 12
                        color: Theme.text
                    }
                    onClicked: view.beginEdit(0)
                }
            }

            Caption {
                objectName: "emptyText"
                width: parent.width
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.WordWrap
                color: Theme.textTertiary
                visible: text !== ""
                text: !view.store ? ""
                    : view.store.habits.count === 0 ? qsTr("No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros.")
                    : view.store.todaysHabits.count === 0 ? qsTr("Nothing scheduled today.") : ""
            }

            ListView {
                id: list
                objectName: "todayList"
                width: parent.width
                // The undo line below keeps its room, so it moves no row.
                height: parent.height - y - undoLine.height - parent.spacing
                clip: true
                spacing: 3
                model: view.store ? view.store.todaysHabits : null
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                    Accessible.name: qsTr("Scroll today's habits")
                }
                move: Transition {
                    enabled: !view.reduceMotion
                    NumberAnimation { property: "y"; duration: 250; easing.type: Easing.OutCubic }
                }
                moveDisplaced: Transition {
                    enabled: !view.reduceMotion
                    NumberAnimation { property: "y"; duration: 250; easing.type: Easing.OutCubic }
                }

                delegate: HabitsRow {
                    id: habitRow
                    width: list.width - 8
                    store: view.store
                    onEditRequested: (id) => view.beginEdit(id)
                    onMoveFocus: (delta, toCheck) => view.focusRow(habitRow.index + delta, toCheck)
                    onMenuShown: (menu, open) => {
                        if (open)
                            view.openMenu = menu
                        else if (view.openMenu === menu)
                            view.openMenu = null
                    }
                }
            }

            RowLayout {
                id: undoLine
                width: parent.width - 8
                height: 24
                spacing: Theme.spacingMedium
                Text {
                    objectName: "undoText"
                    visible: undoButton.visible
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: view.store ? view.store.undoText : ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.captionSize
                    // Cut short (a long name, a longer language): the whole of it on hover.
                    HoverHandler { id: undoHover }
                    ToolTip.visible: undoHover.hovered && truncated
                    ToolTip.text: text
                    ToolTip.delay: 500
                }
                NotchButton {
                    id: undoButton
                    objectName: "undo"
                    visible: view.store !== null && view.store.undoText !== ""
                    role: "secondary"
                    topPadding: 3
                    bottomPadding: 3
                    text: qsTr("Undo")
                    //: %1: what the button takes back, such as: Skipped “Read” today
                    Accessible.name: qsTr("Undo: %1").arg(view.store ? view.store.undoText : "")
                    onClicked: view.store.undo()
                }
            }
        }

        HabitsDetail {
            visible: !view.showForm
            width: parent.width - left.width - parent.spacing
            store: view.store
            onEditRequested: (id) => view.beginEdit(id)
        }

        HabitsForm {
            id: form
            visible: view.showForm
            width: parent.width - left.width - parent.spacing
            store: view.store
            onClosed: view.endEdit()
        }
    }
}
