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
    // The form's working copy, as the store hands habits out.
    property var draft: ({})
    readonly property string draftProblem: store && showForm ? store.draftProblem(draft) : ""
    // Another habit already goes by the draft's name; said at the field.
    readonly property string nameProblem: store && showForm ? store.draftNameProblem(draft) : ""

    readonly property var icons: ["checkmark", "figure.walk", "figure.run", "dumbbell", "book", "pencil",
        "brain.head.profile", "leaf", "moon", "sunrise", "bed.double", "heart", "pills", "fork.knife",
        "cup.and.saucer", "drop", "wind", "music.note", "paintbrush", "camera", "phone", "bicycle",
        "sparkles", "star"]
    readonly property var colors: ["#5B8DEF", "#F2994A", "#27AE60", "#EB5757", "#9B51E0", "#F2C94C",
        "#2D9CDB", "#BB6BD9"]
    readonly property var kinds: [{ value: "check", label: "Check" }, { value: "count", label: "Count" },
        { value: "linked", label: "Auto" }]
    readonly property var dayLetters: ["M", "T", "W", "T", "F", "S", "S"]
    readonly property bool reduceMotion: coordinator !== null && coordinator.reduceMotion

    function beginAdd() {
        draft = store.draft(0)
        showForm = true
    }
    function beginEdit(id: real) {
        draft = store.draft(id)
        showForm = true
    }
    function edit(changes) {
        draft = Object.assign({}, draft, changes)
    }
    function commitForm() {
        if (draftProblem !== "")
            return
        if (store.saveDraft(draft))
            showForm = false
    }
    function toggleDay(position: int) {
        const schedule = String(draft.schedule)
        if (position >= schedule.length)
            return
        const on = schedule[position] === "1"
        edit({ schedule: schedule.substring(0, position) + (on ? "0" : "1") + schedule.substring(position + 1) })
    }
    // "Pick…" (none yet), then what the source can be taken of (projects).
    function categoryOptions(categories) {
        const options = [{ value: 0, label: "Pick…" }]
        for (let i = 0; i < categories.length; ++i)
            options.push(categories[i])
        return options
    }
    // What the store says of a source: its unit, goal and subjects.
    function sourceOf(source: string): var {
        const sources = view.store ? view.store.sources : []
        for (let i = 0; i < sources.length; ++i)
            if (sources[i].value === source)
                return sources[i]
        return { value: source, label: source, unit: "", ownGoal: false, goalNote: "", takesSubject: false }
    }
    function pad(n: int): string {
        return n < 10 ? "0" + n : String(n)
    }

    // Today's rows by habit id: a change of order moves rows (animated)
    // rather than rebuilding the list. While the pointer is over the list the
    // rows stay where they are, so the next click lands on the habit that was
    // under it; the order catches up when the pointer leaves or the panel
    // closes.
    ListModel { id: todayRows }
    readonly property bool holdOrder: listHover.hovered && (coordinator === null || coordinator.isOpen)
    onHoldOrderChanged: if (!holdOrder) syncTodayRows()
    function syncTodayRows() {
        const habits = store ? store.todaysHabits : []
        for (let i = todayRows.count - 1; i >= 0; --i) {
            const id = todayRows.get(i).id
            if (!habits.some(h => h.id === id))
                todayRows.remove(i)
        }
        if (holdOrder) {
            for (let i = 0; i < habits.length; ++i) {
                let at = -1
                for (let j = 0; j < todayRows.count && at < 0; ++j)
                    if (todayRows.get(j).id === habits[i].id)
                        at = j
                if (at < 0)
                    todayRows.append(habits[i])
                else
                    todayRows.set(at, habits[i])
            }
            return
        }
        for (let i = 0; i < habits.length; ++i) {
            let at = -1
            for (let j = i; j < todayRows.count && at < 0; ++j)
                if (todayRows.get(j).id === habits[i].id)
                    at = j
            if (at < 0) {
                todayRows.insert(i, habits[i])
                continue
            }
            if (at !== i)
                todayRows.move(at, i, 1)
            todayRows.set(i, habits[i])
        }
    }
    onStoreChanged: syncTodayRows()
    Connections {
        target: view.store
        function onChanged() { view.syncTodayRows() }
    }

    Component.onCompleted: {
        if (store)
            store.refresh()
        syncTodayRows()
    }

    // A circle with an arc from the top, clockwise over `fraction` of it.
    component Arc: Canvas {
        id: arc
        property real fraction: 0
        property color trackColor: Theme.fillTrack
        property color arcColor: Theme.text
        property real lineWidth: 2
        onFractionChanged: requestPaint()
        onTrackColorChanged: requestPaint()
        onArcColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = Math.min(width, height) / 2 - lineWidth / 2
            ctx.lineWidth = lineWidth
            ctx.strokeStyle = trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            if (fraction <= 0)
                return
            ctx.strokeStyle = arcColor
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(fraction, 1))
            ctx.stroke()
        }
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
                readonly property int total: view.store ? view.store.todaysHabits.length : 0
                readonly property int done: view.store ? view.store.doneToday : 0

                Arc {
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
                    text: "Today · " + parent.done + " of " + parent.total
                    color: Theme.textSoft
                    font.pixelSize: Theme.bodySize
                }
                Item { Layout.fillWidth: true }
                NotchButton {
                    objectName: "addHabit"
                    role: "secondary"
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 4
                    bottomPadding: 4
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: "New habit"
                    ToolTip.delay: 500
                    contentItem: SymbolIcon {
                        name: "plus"
                        size: 12
                        color: Theme.text
                    }
                    onClicked: view.beginAdd()
                }
            }

            Caption {
                objectName: "emptyText"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textTertiary
                visible: text !== ""
                text: !view.store ? ""
                    : view.store.habits.length === 0 ? "No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros."
                    : view.store.todaysHabits.length === 0 ? "Nothing scheduled today." : ""
            }

            ListView {
                id: list
                objectName: "todayList"
                width: parent.width
                // The undo line below keeps its room, so it moves no row.
                height: parent.height - y - undoLine.height - parent.spacing
                clip: true
                spacing: 3
                model: todayRows
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                move: Transition {
                    enabled: !view.reduceMotion
                    NumberAnimation { property: "y"; duration: 250; easing.type: Easing.OutCubic }
                }
                moveDisplaced: Transition {
                    enabled: !view.reduceMotion
                    NumberAnimation { property: "y"; duration: 250; easing.type: Easing.OutCubic }
                }

                delegate: Rectangle {
                    id: row
                    required property var model
                    readonly property var habit: model
                    readonly property bool linked: habit.kind === "linked"
                    readonly property color tint: HexColor.parse(habit.color)
                    readonly property bool selected: view.store !== null && view.store.selectedHabitId === habit.id
                    objectName: "habitRow-" + habit.name
                    width: ListView.view.width - 8
                    height: content.implicitHeight
                    radius: 8
                    color: selected ? Theme.tint(tint, 0.18) : Theme.fillRow
                    // Done rows are dimmed by their marks and name; their
                    // text stays readable.
                    readonly property real markOpacity: habit.done ? 0.55 : 1

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: (mouse) => {
                            if (mouse.button === Qt.RightButton)
                                menu.popup()
                            else
                                view.store.select(row.habit.id)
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
                            opacity: row.markOpacity
                            hoverEnabled: true
                            ToolTip.visible: hovered
                            ToolTip.text: row.linked ? "Completes automatically" : "Mark done"
                            ToolTip.delay: 500
                            onClicked: view.store.toggleHabit(row.habit.id)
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
                                Arc {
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
                            text: "skipped"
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
                        MenuItem {
                            text: "Mark for yesterday"
                            visible: !row.linked
                            height: visible ? implicitHeight : 0
                            onTriggered: view.store.markHabitYesterday(row.habit.id)
                        }
                        MenuItem {
                            text: "Skip today"
                            onTriggered: view.store.skipHabit(row.habit.id)
                        }
                        MenuItem {
                            text: "Edit…"
                            onTriggered: view.beginEdit(row.habit.id)
                        }
                        MenuSeparator {}
                        MenuItem {
                            text: "Archive"
                            onTriggered: view.store.archiveHabit(row.habit.id)
                        }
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
                }
                NotchButton {
                    id: undoButton
                    objectName: "undo"
                    visible: view.store !== null && view.store.undoText !== ""
                    role: "secondary"
                    topPadding: 3
                    bottomPadding: 3
                    text: "Undo"
                    Accessible.name: "Undo: " + (view.store ? view.store.undoText : "")
                    onClicked: view.store.undo()
                }
            }
        }

        // --- history ---------------------------------------------------------
        Column {
            id: detail
            objectName: "detail"
            visible: !view.showForm
            width: parent.width - left.width - parent.spacing
            spacing: Theme.spacingMedium
            readonly property var selected: view.store ? view.store.selectedHabit : ({})
            readonly property bool hasSelection: selected.id !== undefined

            Row {
                visible: !detail.hasSelection
                spacing: Theme.spacingMedium
                Text {
                    objectName: "allHabitsTitle"
                    text: "All habits"
                    color: Theme.text
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 1
                    text: "last 26 weeks"
                    color: Theme.textTertiary
                    font.pixelSize: Theme.captionSize
                }
            }
            Row {
                visible: detail.hasSelection
                spacing: Theme.spacingMedium
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: detail.hasSelection ? detail.selected.icon : ""
                    size: 13
                    color: HexColor.parse(detail.hasSelection ? detail.selected.color : "")
                }
                Text {
                    objectName: "selectedName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: detail.hasSelection ? ShortText.line(detail.selected.name) : ""
                    color: Theme.text
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "flame.fill"
                        size: 12
                        color: Theme.orange
                    }
                    TabularText {
                        objectName: "currentStreak"
                        anchors.verticalCenter: parent.verticalCenter
                        text: detail.hasSelection ? String(detail.selected.current) : ""
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                    }
                    Text {
                        objectName: "bestStreak"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "· best " + (detail.hasSelection ? detail.selected.best : 0)
                        color: Theme.textTertiary
                        font.pixelSize: Theme.bodySize
                    }
                }
            }

            HabitsHeatmap {
                objectName: "heatmap"
                width: parent.width
                // Seven rows of 11-point cells under a line of month names.
                height: 109
                cells: view.store ? view.store.heatmap : []
                color: detail.hasSelection ? HexColor.parse(detail.selected.color) : "white"
            }

            Text {
                visible: !detail.hasSelection
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Click a habit to see its history. Colour shows how many of the day's habits were done."
                color: Theme.textTertiary
                font.pixelSize: Theme.captionSize
            }
            Flow {
                visible: detail.hasSelection
                width: parent.width
                spacing: Theme.spacingLarge
                Text {
                    objectName: "monthRate"
                    text: "this month " + Math.floor((view.store ? view.store.monthRate : 0) * 100) + "%"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.captionSize
                }
                Text {
                    objectName: "scheduleText"
                    text: detail.hasSelection ? detail.selected.scheduleText : ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.captionSize
                }
                Row {
                    visible: detail.hasSelection && detail.selected.reminderText !== ""
                    spacing: 3
                    SymbolIcon {
                        name: "bell"
                        size: 10
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "reminderText"
                        text: detail.hasSelection ? detail.selected.reminderText : ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.captionSize
                    }
                }
                Text {
                    objectName: "sourceText"
                    visible: text !== ""
                    text: detail.hasSelection ? detail.selected.sourceText : ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.captionSize
                }
                NotchButton {
                    objectName: "editHabit"
                    role: "secondary"
                    topPadding: 3
                    bottomPadding: 3
                    text: "Edit"
                    onClicked: view.beginEdit(detail.selected.id)
                }
            }
        }

        // --- form ------------------------------------------------------------
        Column {
            id: form
            objectName: "form"
            visible: view.showForm
            width: parent.width - left.width - parent.spacing
            spacing: Theme.spacingMedium
            readonly property bool linked: view.draft.kind === "linked"
            // What the store says of the source the draft follows.
            readonly property var source: view.sourceOf(String(view.draft.source))

            Text {
                objectName: "formTitle"
                text: view.draft.id ? "Edit habit" : "New habit"
                color: Theme.text
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            TextField {
                objectName: "nameField"
                width: parent.width
                leftPadding: 8
                rightPadding: 8
                topPadding: 5
                bottomPadding: 5
                placeholderText: "Habit name"
                placeholderTextColor: Theme.textTertiary
                color: Theme.text
                font.pixelSize: Theme.bodySize
                selectByMouse: true
                background: Rectangle { radius: Theme.radiusControl; color: Theme.fillField }
                text: view.draft.name !== undefined ? view.draft.name : ""
                onTextEdited: view.edit({ name: text })
                // The form opens ready to type the name.
                onVisibleChanged: if (visible) forceActiveFocus()
            }
            Text {
                objectName: "nameProblem"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: view.nameProblem
                color: Theme.tint(Theme.orange, 0.9)
                font.pixelSize: Theme.captionSize
            }
            Flow {
                width: parent.width
                spacing: 4
                Repeater {
                    model: view.icons
                    delegate: AbstractButton {
                        id: iconButton
                        required property string modelData
                        objectName: "icon-" + modelData
                        width: 26
                        height: 22
                        onClicked: view.edit({ icon: modelData })
                        background: Rectangle {
                            radius: 5
                            color: view.draft.icon === iconButton.modelData ? Qt.rgba(1, 1, 1, 0.25) : Theme.fillSurface
                        }
                        contentItem: SymbolIcon {
                            name: iconButton.modelData
                            size: 11
                            color: Theme.text
                        }
                    }
                }
            }
            Row {
                spacing: Theme.spacingMedium
                Repeater {
                    model: view.colors
                    delegate: AbstractButton {
                        id: colorButton
                        required property string modelData
                        objectName: "color-" + modelData
                        width: 14
                        height: 14
                        onClicked: view.edit({ color: modelData })
                        background: Rectangle {
                            radius: 7
                            color: HexColor.parse(colorButton.modelData)
                            border.width: view.draft.color === colorButton.modelData ? 2 : 0
                            border.color: Theme.text
                        }
                    }
                }
            }
            Row {
                spacing: 4
                Caption {
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Days"
                }
                Repeater {
                    model: 7
                    delegate: AbstractButton {
                        id: dayButton
                        required property int index
                        readonly property bool on: String(view.draft.schedule).charAt(index) === "1"
                        objectName: "day-" + index
                        width: 24
                        height: 22
                        onClicked: view.toggleDay(index)
                        background: Rectangle {
                            radius: 5
                            color: dayButton.on ? Theme.fillSolid : Theme.fillField
                        }
                        contentItem: Text {
                            text: view.dayLetters[dayButton.index]
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.captionSize
                            font.weight: Font.Medium
                            color: dayButton.on ? Theme.textOnLight : Theme.textSecondary
                        }
                    }
                }
                NotchButton {
                    objectName: "allDays"
                    role: "secondary"
                    topPadding: 3
                    bottomPadding: 3
                    text: "All"
                    onClicked: view.edit({ schedule: "1111111" })
                }
            }
            Row {
                spacing: Theme.spacingMedium
                Caption {
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Type"
                }
                NotchSegmentedPicker {
                    objectName: "kindPicker"
                    anchors.verticalCenter: parent.verticalCenter
                    options: view.kinds
                    selection: view.draft.kind
                    onActivated: (kind) => view.edit({ kind: kind })
                }
                NotchStepper {
                    objectName: "countStepper"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.draft.kind === "count"
                    value: view.draft.target !== undefined ? view.draft.target : 1
                    from: 1
                    to: 50
                    text: value + " per day"
                    onPicked: (target) => view.edit({ target: target })
                }
            }
            Row {
                visible: form.linked
                spacing: Theme.spacingMedium
                Caption {
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: "From"
                }
                NotchMenuPicker {
                    objectName: "sourcePicker"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    options: view.store ? view.store.sources : []
                    selection: view.draft.source
                    onPicked: (source) => view.edit({ source: source })
                }
                NotchMenuPicker {
                    objectName: "categoryPicker"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: form.source.takesSubject
                    width: 120
                    options: view.categoryOptions(form.source.subjects || [])
                    selection: view.draft.sourceCategoryId
                    onPicked: (id) => view.edit({ sourceCategoryId: id })
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: form.source.goalNote !== ""
                    color: Theme.textTertiary
                    text: form.source.goalNote
                }
                NotchStepper {
                    objectName: "linkedStepper"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !form.source.ownGoal
                    value: view.draft.target !== undefined ? view.draft.target : 1
                    from: 1
                    to: 600
                    text: value + (form.source.unit !== "" ? " " + form.source.unit : "")
                    onPicked: (target) => view.edit({ target: target })
                }
            }
            Row {
                spacing: Theme.spacingMedium
                NotchSwitch {
                    objectName: "remindSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Remind at"
                    checked: view.draft.reminderOn === true
                    onToggled: {
                        view.edit({ reminderOn: checked })
                        checked = Qt.binding(() => view.draft.reminderOn === true)
                    }
                }
                NotchMenuPicker {
                    objectName: "hourPicker"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    enabled: view.draft.reminderOn === true
                    readonly property int minutes: view.draft.reminderMinutes !== undefined ? view.draft.reminderMinutes : 540
                    options: Array.from({ length: 24 }, (_, hour) => ({ value: hour, label: view.pad(hour) }))
                    selection: Math.floor(minutes / 60)
                    onPicked: (hour) => view.edit({ reminderMinutes: hour * 60 + minutes % 60 })
                }
                NotchMenuPicker {
                    objectName: "minutePicker"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    enabled: view.draft.reminderOn === true
                    readonly property int minutes: view.draft.reminderMinutes !== undefined ? view.draft.reminderMinutes : 540
                    // Every five minutes, and the minute already set.
                    options: Array.from({ length: 60 }, (_, minute) => minute)
                        .filter(minute => minute % 5 === 0 || minute === minutes % 60)
                        .map(minute => ({ value: minute, label: view.pad(minute) }))
                    selection: minutes % 60
                    onPicked: (minute) => view.edit({ reminderMinutes: Math.floor(minutes / 60) * 60 + minute })
                }
            }
            Row {
                spacing: Theme.spacingMedium
                NotchButton {
                    objectName: "cancelForm"
                    role: "secondary"
                    text: "Cancel"
                    onClicked: view.showForm = false
                }
                NotchButton {
                    objectName: "saveForm"
                    role: "primary"
                    // Says what is missing while the habit cannot be saved.
                    text: view.draftProblem !== "" ? view.draftProblem : "Save"
                    enabled: view.draftProblem === ""
                    onClicked: view.commitForm()
                }
            }
        }
    }
}
