pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Vantrel
import Vantrel.Features

// Categories with their play buttons and a row for logging minutes by hand
// on the left; the range's total, the donut, the shares and the daily chart
// on the right.
Item {
    id: view
    property ProjectsStore store
    property NotchCoordinator coordinator

    property bool addingProject: false
    property string newName: ""
    property real manualProject: 0 // a project id; 0 for none
    property string manualMinutes: ""
    property bool manualYesterday: false
    property real renamingID: 0
    property string renameText: ""

    readonly property var projects: store ? store.projects : []
    readonly property var totals: store ? store.totals : []
    readonly property real totalSeconds: store ? store.totalSeconds : 0
    readonly property real selected: store ? store.selectedProject : 0
    readonly property string manualProblem: store ? store.minutesProblem(manualMinutes) : ""
    readonly property bool manualValid: manualProject > 0 && manualMinutes.trim() !== "" && manualProblem === ""

    function fmt(seconds: real): string {
        return store ? store.duration(seconds) : ""
    }
    function firstProject(): real {
        return projects.length > 0 ? projects[0].id : 0
    }
    function commitNewProject() {
        // The field stays with what was typed when it could not be saved.
        if (newName.trim() !== "" && !store.addProjectNamed(newName))
            return
        newName = ""
        addingProject = false
        if (manualProject === 0)
            manualProject = firstProject()
    }
    function commitManual() {
        if (!manualValid)
            return
        if (store.addMinutes(manualProject, parseInt(manualMinutes, 10), manualYesterday))
            manualMinutes = ""
    }
    function select(id: real) {
        store.selectedProject = store.selectedProject === id ? 0 : id
    }
    function startRename(id: real, name: string) {
        renameText = name
        renamingID = id
    }
    function commitRename(id: real) {
        if (store.renameProject(id, renameText))
            renamingID = 0
    }
    function secondsOf(id: real): real {
        const total = totals.find(t => t.id === id)
        return total ? total.seconds : 0
    }

    // Escape ends a rename instead of closing the panel.
    function handleKey(key: int, modifiers: int): bool {
        if (renamingID !== 0 && key === Qt.Key_Escape) {
            renamingID = 0
            return true
        }
        return false
    }
    Component.onCompleted: {
        if (coordinator)
            coordinator.keyHandlerView = view
        if (store)
            store.refresh()
        if (manualProject === 0)
            manualProject = firstProject()
    }
    Component.onDestruction: if (coordinator && coordinator.keyHandlerView === view) coordinator.keyHandlerView = null
    // The picked category went away (archived): fall back to the first.
    onProjectsChanged: if (manualProject !== 0 && !projects.some(p => p.id === manualProject)) manualProject = firstProject()

    Row {
        anchors.fill: parent
        spacing: Theme.spacingSection

        ColumnLayout {
            id: left
            width: 300
            height: parent.height
            spacing: Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Text {
                    text: "Categories"
                    color: Theme.textTertiary
                    font.pixelSize: Theme.bodySize
                }
                Item { Layout.fillWidth: true }
                Caption { text: "Ask after away" }
                NotchMenuPicker {
                    objectName: "awayThresholdPicker"
                    Layout.preferredWidth: 66
                    options: [
                        { value: 0, label: "Never" },
                        { value: 5, label: "5 min" },
                        { value: 10, label: "10 min" },
                        { value: 15, label: "15 min" },
                        { value: 30, label: "30 min" }
                    ]
                    selection: view.store ? view.store.awayThreshold : 10
                    onPicked: (minutes) => view.store.awayThreshold = minutes
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: "Ask whether time away counts after this long"
                }
                NotchButton {
                    objectName: "addCategory"
                    role: "secondary"
                    leftPadding: 7
                    rightPadding: 7
                    topPadding: 4
                    bottomPadding: 4
                    contentItem: SymbolIcon {
                        name: "plus"
                        size: 11
                        color: Theme.text
                    }
                    onClicked: view.addingProject = !view.addingProject
                }
            }

            Rectangle {
                objectName: "awayQuestion"
                visible: view.store !== null && view.store.awayQuestion !== ""
                Layout.fillWidth: true
                implicitHeight: awayColumn.implicitHeight + 16
                radius: Theme.radiusControl
                color: Theme.fillField
                Column {
                    id: awayColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: Theme.spacing
                    Text {
                        objectName: "awayText"
                        width: parent.width
                        text: view.store ? view.store.awayQuestion : ""
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        wrapMode: Text.Wrap
                    }
                    Row {
                        spacing: Theme.spacing
                        NotchButton {
                            objectName: "keepAway"
                            role: "secondary"
                            text: "Keep"
                            onClicked: view.store.keepAwayTime()
                        }
                        NotchButton {
                            objectName: "dropAway"
                            role: "secondary"
                            text: "Drop the away time"
                            onClicked: view.store.dropAwayTime()
                        }
                    }
                }
            }

            RowLayout {
                visible: view.addingProject
                Layout.fillWidth: true
                spacing: Theme.spacing
                TextField {
                    id: nameField
                    objectName: "newCategoryName"
                    Layout.fillWidth: true
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 5
                    bottomPadding: 5
                    placeholderText: "Category name"
                    placeholderTextColor: Theme.placeholder
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    selectByMouse: true
                    background: Rectangle { radius: Theme.radiusControl; color: Theme.fillField }
                    text: view.newName
                    onTextEdited: view.newName = text
                    onAccepted: if (view.newName.trim() !== "") view.commitNewProject()
                }
                NotchButton {
                    objectName: "commitCategory"
                    role: "primary"
                    text: "Add"
                    enabled: view.newName.trim() !== ""
                    onClicked: view.commitNewProject()
                }
            }
            // Shown with the row, so typing can start at once.
            Connections {
                target: view
                function onAddingProjectChanged() {
                    if (view.addingProject)
                        nameField.forceActiveFocus()
                }
            }

            Text {
                objectName: "emptyCategories"
                visible: view.projects.length === 0
                text: "No categories yet. Add one to start logging."
                color: Theme.textFaint
                font.pixelSize: Theme.captionSize
            }

            ListView {
                objectName: "categoryList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 3
                boundsBehavior: Flickable.StopAtBounds
                model: view.projects
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    readonly property real projectId: modelData.id
                    readonly property bool running: view.store !== null && view.store.runningProject === projectId
                    readonly property bool renaming: view.renamingID === projectId
                    objectName: "categoryRow"
                    width: ListView.view.width
                    height: 30
                    radius: Theme.radiusRow
                    color: running ? Theme.fillHover : Theme.fillListRow

                    TapHandler {
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onTapped: (eventPoint, button) => {
                            if (button === Qt.RightButton)
                                menu.popup()
                            else
                                view.select(row.projectId)
                        }
                        onDoubleTapped: (eventPoint, button) => {
                            if (button === Qt.LeftButton)
                                view.startRename(row.projectId, row.modelData.name)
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
                            color: HexColor.parse(row.modelData.color)
                        }
                        Text {
                            objectName: "categoryName"
                            visible: !row.renaming
                            Layout.fillWidth: true
                            text: ShortText.line(row.modelData.name)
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
                            placeholderText: "Name"
                            placeholderTextColor: Theme.placeholder
                            color: Theme.text
                            font.pixelSize: Theme.bodySize
                            selectByMouse: true
                            background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillField }
                            text: view.renameText
                            onTextEdited: view.renameText = text
                            onAccepted: view.commitRename(row.projectId)
                            onVisibleChanged: if (visible) { forceActiveFocus(); selectAll() }
                        }
                        // The category's time in the range, the running
                        // entry's included: a restart does not start it over.
                        TabularText {
                            objectName: "categoryDuration"
                            text: view.fmt(view.secondsOf(row.projectId))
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
                            onClicked: row.running ? view.store.stopRunning() : view.store.startProject(row.projectId)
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
                            onTriggered: view.startRename(row.projectId, row.modelData.name)
                        }
                        Action {
                            text: "Archive category"
                            onTriggered: view.store.archiveProject(row.projectId)
                        }
                    }
                }
            }

            // Why the minutes typed cannot be added, just above the field; the row
            // itself stays where it is while this comes and goes.
            Text {
                objectName: "manualProblemText"
                visible: text !== ""
                Layout.fillWidth: true
                text: view.manualProblem
                color: Theme.notice
                font.pixelSize: Theme.captionSize
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                NotchMenuPicker {
                    objectName: "manualPicker"
                    Layout.preferredWidth: 110
                    options: view.projects.map(p => ({ value: p.id, label: ShortText.line(p.name) }))
                    selection: view.manualProject
                    // Picking the category leads on to its minutes.
                    onPicked: (id) => { view.manualProject = id; manualMinutesField.forceActiveFocus() }
                }
                TextField {
                    id: manualMinutesField
                    objectName: "manualMinutes"
                    Layout.preferredWidth: 40
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 5
                    bottomPadding: 5
                    placeholderText: "min"
                    placeholderTextColor: Theme.placeholder
                    color: Theme.text
                    font.pixelSize: Theme.captionSize
                    selectByMouse: true
                    background: Rectangle { radius: Theme.radiusControl; color: Theme.fillField }
                    text: view.manualMinutes
                    onTextEdited: view.manualMinutes = text
                    onAccepted: view.commitManual()
                }
                CheckBox {
                    id: yesterday
                    objectName: "manualYesterday"
                    checked: view.manualYesterday
                    onToggled: view.manualYesterday = checked
                    padding: 0
                    spacing: 4
                    indicator: Rectangle {
                        x: yesterday.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        radius: 3
                        color: yesterday.checked ? Theme.fillSolid : Theme.fillControl
                        SymbolIcon {
                            anchors.centerIn: parent
                            visible: yesterday.checked
                            name: "checkmark"
                            size: 9
                            color: Theme.textOnLight
                        }
                    }
                    contentItem: Text {
                        leftPadding: yesterday.indicator.width + yesterday.spacing
                        text: "Yesterday"
                        color: Theme.text
                        font.pixelSize: Theme.captionSize
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Item { Layout.fillWidth: true }
                NotchButton {
                    objectName: "manualAdd"
                    role: "secondary"
                    text: "Add"
                    enabled: view.manualValid
                    onClicked: view.commitManual()
                }
            }
        }

        Column {
            id: right
            width: parent.width - left.width - parent.spacing
            height: parent.height
            spacing: Theme.spacingMedium

            RowLayout {
                width: parent.width
                NotchSegmentedPicker {
                    objectName: "rangePicker"
                    options: [
                        { value: ProjectsStore.Today, label: "Today" },
                        { value: ProjectsStore.Week, label: "Week" },
                        { value: ProjectsStore.Month, label: "Month" }
                    ]
                    selection: view.store ? view.store.range : ProjectsStore.Week
                    onActivated: (range) => view.store.range = range
                }
                Item { Layout.fillWidth: true }
                TabularText {
                    objectName: "rangeTotal"
                    text: view.fmt(view.totalSeconds)
                    color: Theme.text
                    font.pixelSize: Theme.fieldSize
                    font.weight: Font.DemiBold
                }
            }

            Row {
                id: summary
                width: parent.width
                spacing: Theme.spacingSection

                Item {
                    id: donut
                    objectName: "donut"
                    width: 120
                    height: 120
                    // The five largest, and the rest together as "Other".
                    readonly property var slices: {
                        const top = view.totals.slice(0, 5)
                        const rest = view.totals.slice(5).reduce((sum, t) => sum + t.seconds, 0)
                        if (view.totals.length > 5 && rest >= 1)
                            top.push({ id: -1, name: "Other", color: "#777777", seconds: rest })
                        return top
                    }
                    readonly property real sum: slices.reduce((s, t) => s + t.seconds, 0)
                    readonly property real outer: width / 2
                    readonly property real inner: outer * 0.62

                    Repeater {
                        model: donut.sum > 0 ? donut.slices : []
                        delegate: Shape {
                            id: slice
                            required property var modelData
                            required property int index
                            readonly property string sliceName: modelData.name
                            objectName: "donutSlice"
                            anchors.fill: parent
                            antialiasing: true
                            opacity: view.selected === 0 || view.selected === modelData.id ? 1 : 0.3
                            // Degrees from the top, clockwise; a small gap
                            // (1.5 points at mid-radius) either side.
                            readonly property real before: donut.slices.slice(0, index).reduce((s, t) => s + t.seconds, 0)
                            readonly property real gap: donut.slices.length > 1
                                                        ? 1.5 / ((donut.outer + donut.inner) / 2) * 180 / Math.PI : 0
                            readonly property real sweep: Math.max(0.1, modelData.seconds / donut.sum * 360 - 2 * gap)
                            readonly property real from: -90 + before / donut.sum * 360 + gap
                            ShapePath {
                                fillColor: HexColor.parse(slice.modelData.color)
                                strokeColor: "transparent"
                                strokeWidth: 0
                                startX: donut.outer + donut.outer * Math.cos(slice.from * Math.PI / 180)
                                startY: donut.outer + donut.outer * Math.sin(slice.from * Math.PI / 180)
                                PathAngleArc {
                                    centerX: donut.outer
                                    centerY: donut.outer
                                    radiusX: donut.outer
                                    radiusY: donut.outer
                                    startAngle: slice.from
                                    sweepAngle: slice.sweep
                                    moveToStart: false
                                }
                                PathAngleArc {
                                    centerX: donut.outer
                                    centerY: donut.outer
                                    radiusX: donut.inner
                                    radiusY: donut.inner
                                    startAngle: slice.from + slice.sweep
                                    sweepAngle: -slice.sweep
                                    moveToStart: false
                                }
                            }
                        }
                    }
                    Rectangle {
                        // The empty ring.
                        visible: donut.sum <= 0
                        anchors.centerIn: parent
                        width: donut.outer * 2 - (donut.outer - donut.inner)
                        height: width
                        radius: width / 2
                        color: Theme.fillNone
                        border.width: donut.outer - donut.inner
                        border.color: Theme.fillSurface
                    }
                    Text {
                        objectName: "donutEmpty"
                        visible: view.totalSeconds === 0
                        anchors.centerIn: parent
                        text: "no time\nyet"
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textFaint
                        font.pixelSize: Theme.chartLabelSize
                    }
                }

                Column {
                    width: parent.width - donut.width - parent.spacing
                    spacing: 3
                    Repeater {
                        model: view.totals.slice(0, 6)
                        delegate: Item {
                            id: totalRow
                            required property var modelData
                            objectName: "totalRow"
                            width: parent.width
                            height: 18
                            TapHandler { onTapped: view.select(totalRow.modelData.id) }
                            RowLayout {
                                anchors.fill: parent
                                spacing: Theme.spacingMedium
                                Rectangle {
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: HexColor.parse(totalRow.modelData.color)
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: ShortText.line(totalRow.modelData.name)
                                    color: Theme.text
                                    font.pixelSize: Theme.bodySize
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                TabularText {
                                    text: view.fmt(totalRow.modelData.seconds)
                                    color: Theme.textSoft
                                    font.pixelSize: Theme.bodySize
                                }
                                Item {
                                    Layout.preferredWidth: 34
                                    Layout.fillHeight: true
                                    TabularText {
                                        objectName: "totalShare"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: (view.totalSeconds > 0
                                               ? Math.floor(totalRow.modelData.seconds * 100 / view.totalSeconds) : 0) + "%"
                                        color: Theme.textFaint
                                        font.pixelSize: Theme.bodySize
                                    }
                                }
                            }
                        }
                    }
                }
            }

            WeekBarChart {
                id: chart
                objectName: "dayChart"
                width: parent.width
                height: Math.max(60, parent.height - y)
                readonly property var days: view.store ? view.store.days : []
                labels: days.map(d => d.label)
                labelEvery: days.length > 7 ? 5 : 1
                unit: "min"
                steps: [5, 10, 15, 30, 60, 120, 180, 240, 360, 480, 720]
                bands: [{ label: "minutes", color: Theme.textStrong, values: days.map(d => d.seconds / 60) }]
            }
        }
    }
}
