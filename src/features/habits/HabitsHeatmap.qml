pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// Day cells in columns of weeks (oldest left), Monday to Sunday from the
// top, with the months above and every other weekday on the left; the cell
// under the pointer tells its day and status. From the keyboard it is one
// stop: the arrows move a day cursor (up and down a day, left and right a
// week) whose date and status are its accessible name.
FocusScope {
    id: map
    // Rows {day, status, fraction} as the habits store builds them.
    property RowListModel cells: null
    // The first cell's day, read again whenever the cells change (they
    // move on together).
    property string firstDay: ""
    function readFirstDay() {
        firstDay = cells !== null && cells.count > 0 ? String(cells.get(0, "day")) : ""
    }
    onCellsChanged: readFirstDay()
    Connections {
        target: map.cells
        function onDataChanged() { map.readFirstDay(); ++map.revision }
        function onCountChanged() { map.readFirstDay(); ++map.revision }
    }
    // Counts the cells' changes, so texts read from them follow.
    property int revision: 0
    // Done and partial days.
    property color color: "white"
    // Whose days these are, for the summary: a habit's name or all habits.
    property string subject: qsTr("All habits")

    // The day under the keyboard's cursor; -1 until the map takes the focus.
    property int cursor: -1
    // Today: the last day that is not to come.
    function todayIndex(): int {
        for (let i = count - 1; i >= 0; --i)
            if (String(cells.get(i, "status")) !== "future")
                return i
        return count - 1
    }
    onActiveFocusChanged: if (activeFocus && (cursor < 0 || cursor >= count)) cursor = todayIndex()
    onCountChanged: if (cursor >= count) cursor = count - 1
    function moveCursor(delta: int) {
        const next = cursor + delta
        if (next >= 0 && next < count)
            cursor = next
    }
    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Up: moveCursor(-1); break
        case Qt.Key_Down: moveCursor(1); break
        case Qt.Key_Left: moveCursor(-7); break
        case Qt.Key_Right: moveCursor(7); break
        case Qt.Key_Home: cursor = 0; break
        case Qt.Key_End: cursor = todayIndex(); break
        default: return
        }
        event.accepted = true
    }

    // What a day's status is called when read out.
    function statusWords(status: string): string {
        switch (status) {
        //: A day of the habit heat map.
        case "done": return qsTr("done")
        //: A day of the habit heat map: some of the day's habits, or some of a count, done.
        case "partial": return qsTr("partly done")
        //: A day of the habit heat map.
        case "missed": return qsTr("missed")
        //: A day of the habit heat map.
        case "skipped": return qsTr("skipped")
        //: A day of the habit heat map that has not come yet.
        case "future": return qsTr("to come")
        //: A day of the habit heat map on which nothing was due.
        default: return qsTr("not scheduled")
        }
    }
    // "Monday 7 December: done".
    function dayText(index: int): string {
        if (index < 0 || index >= count)
            return ""
        const day = String(cells.get(index, "day"))
        const date = new Date(Number(day.substring(0, 4)), Number(day.substring(5, 7)) - 1, Number(day.substring(8, 10)))
        //: How a day of the habit heat map is written, as a Qt date format: dddd the weekday, d the day, MMMM the month.
        const dateText = date.toLocaleDateString(Qt.locale(), qsTr("dddd d MMMM"))
        //: A day of the habit heat map: %1 its date ("Monday 7 December"), %2 how it went ("done").
        return qsTr("%1: %2").arg(dateText).arg(statusWords(String(cells.get(index, "status"))))
    }
    // Said in place of the drawing: how the days went as the name, each
    // day up to today in the description.
    readonly property var tally: {
        map.revision // read again when the cells change
        const counts = { done: 0, partial: 0, missed: 0, skipped: 0 }
        for (let i = 0; i < count; ++i) {
            const status = String(cells.get(i, "status"))
            if (counts[status] !== undefined)
                ++counts[status]
        }
        return counts
    }
    // Whose days fills in last, so a "%" in a habit's name is never taken for a place.
    //: The heat map read out: %4 whose days (a habit's name, or all habits); %n days done, %1 partly done, %2 missed, %3 skipped.
    readonly property string summary: qsTr("%4, last 26 weeks: %n day(s) done, %1 partly, %2 missed, %3 skipped", "", tally.done)
        .arg(tally.partial).arg(tally.missed).arg(tally.skipped).arg(subject)
    readonly property string days: {
        map.revision // read again when the cells change
        const lines = []
        for (let i = 0; i < count && String(cells.get(i, "status")) !== "future"; ++i)
            lines.push(dayText(i))
        return lines.join("; ")
    }
    readonly property string cursorText: {
        map.revision // read again when the cells change
        return dayText(cursor)
    }
    activeFocusOnTab: count > 0
    Accessible.role: Accessible.Chart
    Accessible.name: summary
    Accessible.description: days
    Accessible.focusable: true
    // The cell under the pointer; none: null.
    readonly property var hover: hoverArea.containsMouse ? cellAt(hoverArea.mouseX, hoverArea.mouseY) : null

    readonly property int gap: 3
    // Room for the weekday names on the left and the months on top.
    readonly property int dayLabelWidth: 26
    readonly property int monthLabelHeight: 14
    readonly property int count: cells !== null ? cells.count : 0
    readonly property int columns: count > 13 ? Math.floor(count / 7) : 1
    readonly property real size: Math.max(0, Math.min((width - dayLabelWidth - (columns - 1) * gap) / columns,
                                                      (height - monthLabelHeight - 6 * gap) / 7, 11))
    readonly property string helpText: hover ? dayText(hover.index) : ""

    // The person's own short names: every other weekday (Monday first,
    // where Qt counts Sunday as 0) and the months.
    readonly property var dayNames: {
        const names = []
        for (let row = 0; row < 7; ++row)
            names.push(row % 2 === 0 ? Qt.locale().standaloneDayName((row + 1) % 7, Locale.ShortFormat) : "")
        return names
    }
    // [{column, name}]: each month over the first week that starts in it;
    // the first column names its month only when two weeks of it are left,
    // so two names never run together.
    readonly property var months: {
        const placed = []
        for (let column = 0; firstDay !== "" && columns > 1 && column < columns; ++column) {
            const day = String(cells.get(column * 7, "day"))
            const month = Number(day.substring(5, 7)), date = Number(day.substring(8, 10))
            if (month >= 1 && month <= 12 && date <= (column === 0 ? 14 : 7))
                placed.push({ column: column, name: Qt.locale().standaloneMonthName(month - 1, Locale.ShortFormat) })
        }
        return placed
    }

    function fill(status: string, fraction: real): color {
        switch (status) {
        case "done": return Theme.tint(map.color, 0.95)
        case "partial": return Theme.tint(map.color, fraction * 0.5 + 0.25)
        case "missed": return Theme.fillHover
        case "skipped": return Qt.rgba(1, 1, 1, 0.14)
        case "future": return Qt.rgba(1, 1, 1, 0.03)
        default: return Theme.fillSurface
        }
    }
    // The cell at a point of the grid, or null.
    function cellAt(x, y) {
        const step = size + gap
        if (x < 0 || y < 0 || y >= step * 7 || step <= 0)
            return null
        const index = Math.floor(x / step) * 7 + Math.floor(y / step)
        return index < count ? { index: index, day: cells.get(index, "day"), status: cells.get(index, "status") } : null
    }

    Repeater {
        model: map.months
        delegate: Text {
            required property var modelData
            objectName: "month-" + modelData.column
            x: grid.x + (map.size + map.gap) * modelData.column
            y: 0
            text: modelData.name
            color: Theme.textTertiary
            font.pixelSize: Theme.chartLabelSize
        }
    }
    Repeater {
        model: map.columns > 1 ? map.dayNames : []
        delegate: Text {
            required property string modelData
            required property int index
            objectName: "weekday-" + index
            visible: modelData !== ""
            x: 0
            y: grid.y + (map.size + map.gap) * index + (map.size - height) / 2
            width: map.dayLabelWidth - 4
            text: modelData
            color: Theme.textTertiary
            font.pixelSize: Theme.chartLabelSize
        }
    }

    Item {
        id: grid
        objectName: "heatmapGrid"
        x: map.columns > 1 ? map.dayLabelWidth : 0
        y: map.columns > 1 ? map.monthLabelHeight : 0
        width: map.columns * (map.size + map.gap) - map.gap
        height: 7 * (map.size + map.gap) - map.gap

        FocusRing {
            shown: map.activeFocus
            anchors.margins: -3
            radius: Theme.radiusSmall
        }

        Repeater {
            model: map.cells
            delegate: Rectangle {
                required property string status
                required property real fraction
                required property int index
                objectName: "cell-" + index
                x: (map.size + map.gap) * Math.floor(index / 7)
                y: (map.size + map.gap) * (index % 7)
                width: map.size
                height: map.size
                radius: 2
                color: map.fill(status, fraction)
            }
        }

        // The keyboard's day.
        Rectangle {
            id: dayCursor
            objectName: "heatmapCursor"
            // Shown only with the focus, but always there to take it.
            focus: true
            x: (map.size + map.gap) * Math.floor(map.cursor / 7) - 2
            y: (map.size + map.gap) * (map.cursor % 7) - 2
            width: map.size + 4
            height: map.size + 4
            radius: 3
            color: "transparent"
            border.width: map.activeFocus && map.cursor >= 0 ? 2 : 0
            border.color: Theme.focus
            Accessible.role: Accessible.Cell
            Accessible.name: map.cursorText
            Accessible.focusable: true
        }

        MouseArea {
            id: hoverArea
            objectName: "heatmapHover"
            // Past the last column too, where nothing is told.
            width: map.width - grid.x
            height: grid.height
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            ToolTip.visible: containsMouse && map.helpText !== ""
            ToolTip.text: map.helpText
        }
    }
}
