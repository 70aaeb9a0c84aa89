pragma ComponentBehavior: Bound
import QtQuick
import Vantrel
import Vantrel.Features

// The applications with the most time on the left, each with its share of
// the total; minutes per hour (today) or per day (week) on the right, for
// every application or the one clicked.
Item {
    id: view
    property ScreenTimeStore store
    property NotchCoordinator coordinator

    readonly property RowListModel totals: store ? store.totals : null
    readonly property real totalSeconds: store ? store.totalSeconds : 0

    readonly property bool week: store !== null && store.range === "week"
    // The row Tab comes to; Up and Down move on from it.
    property int focusedRow: 0

    function minutesText(minutes: real): string {
        //: A number of minutes (%1), short: "240 min"
        return qsTr("%1 min").arg(Number(Math.round(minutes)).toLocaleString(Qt.locale(), 'f', 0))
    }
    // The chart in words: what it counts, for whom, and the sum; each bar's
    // minutes go in the description.
    function chartSummary(buckets: var): string {
        const total = minutesText(buckets.reduce((sum, b) => sum + b.minutes, 0))
        const app = store ? store.selectedName : ""
        if (app === "")
            //: A screen reader's name for the chart; %1 is the total ("240 min")
            return week ? qsTr("Minutes per day this week, %1 in all").arg(total)
                        : qsTr("Minutes per hour today, %1 in all").arg(total)
        //: A screen reader's name for the chart of one application (%1); %2 is the total ("60 min")
        return week ? qsTr("Minutes per day this week in %1, %2 in all").arg(app).arg(total)
                    : qsTr("Minutes per hour today in %1, %2 in all").arg(app).arg(total)
    }
    function chartValues(buckets: var): string {
        return buckets.map(b => (week ? b.label : b.label + ":00") + " " + minutesText(b.minutes)).join("; ")
    }
    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }
    function focusRow(index: int) {
        const row = appRows.itemAt(Math.max(0, Math.min(index, appRows.count - 1)))
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    // Scrolls the list just enough to show this row.
    function reveal(row: Item) {
        const top = row.mapToItem(rows, 0, 0).y
        if (top < appList.contentY)
            appList.contentY = top
        else if (top + row.height > appList.contentY + appList.height)
            appList.contentY = top + row.height - appList.height
    }

    // Figures move on every 15 seconds while the view is up, and only then.
    Component.onCompleted: if (store) store.viewShown()
    Component.onDestruction: if (store) store.viewHidden()

    Row {
        anchors.fill: parent
        spacing: Theme.spacingSection

        Column {
            id: list
            width: 300
            height: parent.height
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: rangeTitle.implicitHeight

                Text {
                    id: rangeTitle
                    objectName: "rangeTitle"
                    text: view.week ? qsTr("This week") : qsTr("Today")
                    color: Theme.textTertiary
                    font.pixelSize: Theme.bodySize
                    Accessible.ignored: true // said with the total
                }
                Text {
                    objectName: "totalDuration"
                    anchors.right: parent.right
                    text: view.store ? view.store.duration(view.totalSeconds) : ""
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    //: The total time: the period (%1, "Today") and the time ("4h 0m")
                    Accessible.name: qsTr("%1: %2 in all").arg(rangeTitle.text).arg(text)
                }
            }

            // Nothing new can be tracked here: why, and what to do.
            Text {
                objectName: "unavailableNote"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: view.store ? view.store.unavailableReason : ""
                color: Theme.textSecondary
                font.pixelSize: Theme.captionSize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "emptyNote"
                visible: (!view.totals || view.totals.count === 0) && !(view.store && view.store.unavailableReason !== "")
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Nothing tracked yet. Use your computer and come back.")
                color: Theme.textFaint
                font.pixelSize: Theme.captionSize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Flickable {
                id: appList
                objectName: "appList"
                width: parent.width
                height: parent.height - y
                contentHeight: rows.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: rows
                    width: parent.width
                    spacing: 3

                    Repeater {
                        id: appRows
                        model: view.totals
                        delegate: Item {
                            id: row
                            required property int index
                            required property string appId
                            required property string name
                            required property real seconds
                            required property string duration
                            required property string icon
                            readonly property bool selected: view.store && view.store.selectedApp === appId
                            objectName: "app-" + appId
                            width: rows.width
                            height: content.implicitHeight + 10
                            // One row at a time is on the Tab path; arrows move along the list.
                            activeFocusOnTab: index === Math.min(view.focusedRow, appRows.count - 1)
                            onActiveFocusChanged: if (activeFocus) { view.focusedRow = index; view.reveal(row) }
                            Keys.onUpPressed: view.focusRow(index - 1)
                            Keys.onDownPressed: view.focusRow(index + 1)
                            Keys.onPressed: (event) => {
                                if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                                    view.focusRow(event.key === Qt.Key_Home ? 0 : appRows.count - 1)
                                    event.accepted = true
                                } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                                    view.store.toggleSelected(row.appId)
                                    event.accepted = true
                                }
                            }
                            Accessible.role: Accessible.ListItem
                            Accessible.name: ShortText.line(row.name) + ", " + row.duration
                            //: %1 is a whole number: the application's share of all the time
                            Accessible.description: qsTr("%1% of the time").arg(
                                view.totalSeconds >= 1 ? Math.round(row.seconds * 100 / view.totalSeconds) : 0)
                            Accessible.selectable: true
                            Accessible.selected: row.selected

                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radiusRow
                                color: row.selected ? Theme.fillControl : Theme.fillListRow
                            }
                            Rectangle {
                                objectName: "shareBar"
                                width: view.totalSeconds >= 1 ? parent.width * row.seconds / view.totalSeconds : 0
                                height: parent.height
                                radius: Theme.radiusRow
                                color: Theme.fillHover
                            }
                            Row {
                                id: content
                                x: 8
                                width: parent.width - 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.spacingMedium

                                Item {
                                    width: 18
                                    height: 18
                                    anchors.verticalCenter: parent.verticalCenter
                                    Image {
                                        id: icon
                                        objectName: "appIcon"
                                        anchors.fill: parent
                                        source: row.icon
                                        sourceSize.width: 36
                                        sourceSize.height: 36
                                        fillMode: Image.PreserveAspectFit
                                        smooth: true
                                    }
                                    // Not even a generic icon on this desktop.
                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        visible: icon.status !== Image.Ready
                                        name: "app"
                                        size: 13
                                        color: Theme.textSecondary
                                    }
                                }
                                Text {
                                    objectName: "appName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: content.width - 18 - durationLabel.implicitWidth - 2 * content.spacing
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: ShortText.line(row.name)
                                    color: Theme.text
                                    font.pixelSize: Theme.bodySize
                                }
                                TabularText {
                                    id: durationLabel
                                    objectName: "appDuration"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.duration
                                    color: Theme.textSoft
                                    font.pixelSize: Theme.bodySize
                                }
                            }
                            TapHandler {
                                onTapped: view.store.toggleSelected(row.appId)
                            }
                            FocusRing { shown: row.activeFocus; radius: Theme.radiusRow }
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width - list.width - parent.spacing
            height: parent.height
            spacing: Theme.spacingMedium

            NotchSegmentedPicker {
                objectName: "rangePicker"
                //: A screen reader's name for the choice between today and this week
                label: qsTr("Period")
                anchors.right: parent.right
                options: [{ value: "today", label: qsTr("Today") }, { value: "week", label: qsTr("Week") }]
                selection: view.store ? view.store.range : ""
                onActivated: (value) => view.store.range = value
            }

            WeekBarChart {
                id: usageChart
                objectName: "usageChart"
                width: parent.width
                height: Math.max(60, parent.height - y - (showing.visible ? showing.height + parent.spacing : 0))
                readonly property var buckets: bucketRows.rows
                ModelRows {
                    id: bucketRows
                    model: view.store ? view.store.buckets : null
                    roles: ["label", "minutes"]
                }
                labels: buckets.map(b => b.label)
                valueTexts: buckets.map(b => view.minutesText(b.minutes))
                summary: view.chartSummary(buckets)
                Accessible.description: view.chartValues(buckets)
                // About eight hour marks for today; every day of the week.
                labelEvery: buckets.length > 7 ? 3 : 1
                //: Minutes, short, after the numbers on the chart's axis
                unit: qsTr("min")
                bands: [{ label: "minutes", color: Theme.tint(Theme.text, 0.85),
                          values: buckets.map(b => b.minutes) }]
            }

            Text {
                id: showing
                objectName: "showing"
                anchors.right: parent.right
                visible: text !== ""
                text: view.store && view.store.selectedName !== "" ? qsTr("Showing %1").arg(view.store.selectedName) : ""
                color: Theme.textTertiary
                font.pixelSize: Theme.captionSize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                onTextChanged: (said) => view.announce(said !== "" ? said : qsTr("Showing every application"))
            }
        }
    }
}
