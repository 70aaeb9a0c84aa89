pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// Day cells in columns of weeks (oldest left), Monday to Sunday from the
// top; the cell under the pointer tells its day and status.
Item {
    id: map
    // [{day, status, fraction}] as the habits store builds them.
    property var cells: []
    // Done and partial days.
    property color color: "white"
    // The cell under the pointer; none: null.
    readonly property var hover: hoverArea.containsMouse ? cellAt(hoverArea.mouseX, hoverArea.mouseY) : null

    readonly property int gap: 3
    readonly property int columns: cells.length > 13 ? Math.floor(cells.length / 7) : 1
    readonly property real size: Math.min((width - (columns - 1) * gap) / columns, 11)
    readonly property string helpText: hover ? hover.day + " · " + hover.status : ""

    function fill(cell) {
        switch (cell.status) {
        case "done": return Theme.tint(map.color, 0.95)
        case "partial": return Theme.tint(map.color, cell.fraction * 0.5 + 0.25)
        case "missed": return Theme.fillHover
        case "skipped": return Qt.rgba(1, 1, 1, 0.14)
        case "future": return Qt.rgba(1, 1, 1, 0.03)
        default: return Theme.fillSurface
        }
    }
    // The cell at a point of the grid, or null.
    function cellAt(x, y) {
        const step = size + gap
        if (x < 0 || y < 0 || y >= step * 7)
            return null
        const index = Math.floor(x / step) * 7 + Math.floor(y / step)
        return index < cells.length ? cells[index] : null
    }

    Repeater {
        model: map.cells
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "cell-" + index
            x: (map.size + map.gap) * Math.floor(index / 7)
            y: (map.size + map.gap) * (index % 7)
            width: map.size
            height: map.size
            radius: 2
            color: map.fill(modelData)
        }
    }

    MouseArea {
        id: hoverArea
        objectName: "heatmapHover"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        ToolTip.visible: containsMouse && map.helpText !== ""
        ToolTip.text: map.helpText
    }
}
