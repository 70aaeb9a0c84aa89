pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// Day cells in columns of weeks (oldest left), Monday to Sunday from the
// top, with the months above and every other weekday on the left; the cell
// under the pointer tells its day and status.
Item {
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
        function onDataChanged() { map.readFirstDay() }
        function onCountChanged() { map.readFirstDay() }
    }
    // Done and partial days.
    property color color: "white"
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
    readonly property string helpText: hover ? hover.day + " · " + hover.status : ""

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
        return index < count ? { day: cells.get(index, "day"), status: cells.get(index, "status") } : null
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
