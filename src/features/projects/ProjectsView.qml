pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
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

    readonly property int projectCount: store ? store.projects.count : 0
    readonly property real totalSeconds: store ? store.totalSeconds : 0
    readonly property string manualProblem: store ? store.minutesProblem(manualMinutes) : ""
    readonly property bool manualValid: manualProject > 0 && manualMinutes.trim() !== "" && manualProblem === ""
    readonly property int range: store ? store.range : ProjectsStore.Week

    function fmt(seconds: real): string {
        return store ? store.duration(seconds) : ""
    }
    function firstProject(): real {
        return projectCount > 0 ? store.projects.get(0, "projectId") : 0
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
        const minutes = parseInt(manualMinutes, 10)
        if (store.addMinutes(manualProject, minutes, manualYesterday)) {
            manualMinutes = ""
            //: Said once minutes are logged by hand: %1 the minutes, %2 the category
            announce(qsTr("Added %1 min to %2").arg(minutes.toLocaleString(Qt.locale(), "f", 0)).arg(manualPicker.displayText))
        }
    }
    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }
    // The days' chart in words: its sum as the name, each day in the description.
    function chartSummary(minutes: var): string {
        const total = fmt(minutes.reduce((sum, m) => sum + m, 0) * 60)
        //: The daily chart for a screen reader; %1 is the time in all ("3h 05m")
        return range === ProjectsStore.Today ? qsTr("Time per day today, %1 in all").arg(total)
             : range === ProjectsStore.Month ? qsTr("Time per day in the last 30 days, %1 in all").arg(total)
             : qsTr("Time per day in the last 7 days, %1 in all").arg(total)
    }
    // The range's total for a screen reader.
    function totalWords(total: string): string {
        //: %1 is the time logged in the range ("3h 05m")
        return range === ProjectsStore.Today ? qsTr("Total today: %1").arg(total)
             : range === ProjectsStore.Month ? qsTr("Total in the last 30 days: %1").arg(total)
             : qsTr("Total in the last 7 days: %1").arg(total)
    }
    function chartValues(names: var, minutes: var): string {
        return names.map((name, day) => name + " " + fmt((minutes[day] || 0) * 60)).join("; ")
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
    onProjectCountChanged: if (manualProject !== 0 && store.projects.indexOf("projectId", manualProject) < 0) manualProject = firstProject()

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
                    text: qsTr("Categories")
                    color: Theme.textTertiary
                    font.pixelSize: Theme.bodySize
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                // Takes the room left and is cut short with an ellipsis where a
                // language needs more; the picker's name and tooltip say it whole.
                Caption {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    //: Before a choice of minutes: ask whether time away from the computer counts
                    text: qsTr("Ask after away")
                    Accessible.ignored: true // the picker says it
                }
                NotchMenuPicker {
                    objectName: "awayThresholdPicker"
                    Layout.preferredWidth: 66
                    options: [
                        //: Never ask about time away
                        { value: 0, label: qsTr("Never") },
                        //: %1 minutes
                        { value: 5, label: qsTr("%1 min").arg(5) },
                        { value: 10, label: qsTr("%1 min").arg(10) },
                        { value: 15, label: qsTr("%1 min").arg(15) },
                        { value: 30, label: qsTr("%1 min").arg(30) }
                    ]
                    selection: view.store ? view.store.awayThreshold : 10
                    onPicked: (minutes) => view.store.awayThreshold = minutes
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("Ask whether time away counts after this long")
                    //: %1 is the chosen time ("10 min") or "Never"
                    Accessible.name: qsTr("Ask after away: %1").arg(displayText)
                    Accessible.description: ToolTip.text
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
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("New category")
                    Accessible.name: qsTr("New category")
                    Accessible.checkable: true
                    Accessible.checked: view.addingProject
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
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                        //: %1 is the question about the time away ("You were away 12 min while «Writing» ran")
                        onTextChanged: (said) => { if (said !== "") view.announce(qsTr("%1. Keep it or drop it?").arg(said)) }
                    }
                    Row {
                        spacing: Theme.spacing
                        NotchButton {
                            objectName: "keepAway"
                            role: "secondary"
                            //: Button: the time away counts for the project
                            text: qsTr("Keep")
                            Accessible.name: qsTr("Keep the away time")
                            onClicked: view.store.keepAwayTime()
                        }
                        NotchButton {
                            objectName: "dropAway"
                            role: "secondary"
                            text: qsTr("Drop the away time")
                            Accessible.name: text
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
                    placeholderText: qsTr("Category name")
                    placeholderTextColor: Theme.placeholder
                    Accessible.name: qsTr("New category name")
                    FocusRing { shown: nameField.activeFocus }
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
                    text: qsTr("Add")
                    enabled: view.newName.trim() !== ""
                    Accessible.name: qsTr("Add category")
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
                visible: view.projectCount === 0
                // Wraps within the column: a longer language would widen it.
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("No categories yet. Add one to start logging.")
                color: Theme.textFaint
                font.pixelSize: Theme.captionSize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ListView {
                objectName: "categoryList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 3
                boundsBehavior: Flickable.StopAtBounds
                model: view.store ? view.store.projects : null
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Categories")
                // A current category keeps the list on the Tab path after its current one goes.
                onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
                delegate: ProjectsCategoryRow {
                    id: row
                    width: ListView.view.width
                    store: view.store
                    renaming: view.renamingID === row.projectId
                    renameText: view.renameText
                    onSelectRequested: view.select(row.projectId)
                    onRenameRequested: view.startRename(row.projectId, row.name)
                    onRenameEdited: (text) => view.renameText = text
                    onRenameAccepted: view.commitRename(row.projectId)
                    onAnnounced: (text) => view.announce(text)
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
                    id: manualPicker
                    objectName: "manualPicker"
                    //: %1 is the chosen category
                    Accessible.name: qsTr("Category to add minutes to: %1").arg(displayText)
                    // Gives up room where a language's words need it.
                    Layout.fillWidth: true
                    Layout.minimumWidth: 70
                    Layout.preferredWidth: 110
                    options: view.store ? view.store.projects : []
                    valueRole: "projectId"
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
                    //: Placeholder of a small field for minutes
                    placeholderText: qsTr("min")
                    placeholderTextColor: Theme.placeholder
                    Accessible.name: qsTr("Minutes to add")
                    Accessible.description: view.manualProblem
                    FocusRing { shown: manualMinutesField.activeFocus }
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
                    text: qsTr("Yesterday")
                    Accessible.name: qsTr("Add to yesterday")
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
                    FocusRing { shown: yesterday.visualFocus; radius: Theme.radiusSmall }
                    contentItem: Text {
                        leftPadding: yesterday.indicator.width + yesterday.spacing
                        text: yesterday.text
                        color: Theme.text
                        font.pixelSize: Theme.captionSize
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                NotchButton {
                    objectName: "manualAdd"
                    role: "secondary"
                    text: qsTr("Add")
                    enabled: view.manualValid
                    Accessible.name: qsTr("Add minutes")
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
                    label: qsTr("Period")
                    options: [
                        { value: ProjectsStore.Today, label: qsTr("Today") },
                        //: The last 7 days
                        { value: ProjectsStore.Week, label: qsTr("Week") },
                        //: The last 30 days
                        { value: ProjectsStore.Month, label: qsTr("Month") }
                    ]
                    selection: view.store ? view.store.range : ProjectsStore.Week
                    onActivated: (range) => view.store.range = range
                }
                Item { Layout.fillWidth: true }
                TabularText {
                    objectName: "rangeTotal"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: view.totalWords(text)
                    text: view.fmt(view.totalSeconds)
                    color: Theme.text
                    font.pixelSize: Theme.fieldSize
                    font.weight: Font.DemiBold
                }
            }

            ProjectsSummary {
                width: parent.width
                store: view.store
                onSelectRequested: (id) => view.select(id)
            }

            WeekBarChart {
                id: chart
                objectName: "dayChart"
                width: parent.width
                height: Math.max(60, parent.height - y)
                labels: view.store ? view.store.dayLabels : []
                labelEvery: labels.length > 7 ? 5 : 1
                //: Minutes, the unit of the daily chart
                unit: qsTr("min")
                steps: [5, 10, 15, 30, 60, 120, 180, 240, 360, 480, 720]
                bands: [{ label: qsTr("minutes"), color: Theme.textStrong, values: view.store ? view.store.dayMinutes : [] }]
                valueTexts: (view.store ? view.store.dayMinutes : []).map(minutes => view.fmt(minutes * 60))
                summary: view.chartSummary(view.store ? view.store.dayMinutes : [])
                Accessible.description: view.chartValues(view.store ? view.store.dayNames : [], view.store ? view.store.dayMinutes : [])
            }
        }
    }
}
