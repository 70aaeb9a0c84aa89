pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Vantrel
import Vantrel.Features

// The range's time as a donut of the largest categories beside their
// totals and shares; the selected category stands out.
Row {
    id: summary
    property ProjectsStore store
    readonly property real totalSeconds: store ? store.totalSeconds : 0
    readonly property real selected: store ? store.selectedProject : 0
    signal selectRequested(real projectId)

    function share(seconds: real): int {
        return totalSeconds > 0 ? Math.floor(seconds * 100 / totalSeconds) : 0
    }
    // The donut in words: the slices' names, times and shares.
    readonly property var sliceRows: sliceList.rows
    ModelRows {
        id: sliceList
        model: summary.store ? summary.store.slices : null
        roles: ["name", "seconds"]
    }
    //: The donut for a screen reader: %n slices, %1 the time in all ("3h 05m")
    readonly property string donutName: totalSeconds > 0
        ? qsTr("Time by category: %n category(s), %1 in all", "", sliceRows.length).arg(store.duration(totalSeconds))
        : qsTr("Time by category: no time yet")
    readonly property string donutValues: sliceRows.map(slice => summary.sliceWords(ShortText.line(slice.name),
                                                                                    slice.seconds)).join("; ")
    // "Writing 1h 05m, 42%"
    function sliceWords(name: string, seconds: real): string {
        //: A category's time for a screen reader: %1 its name, %2 its time ("1h 05m"), %3 its share in the range
        return qsTr("%1 %2, %3").arg(name).arg(store ? store.duration(seconds) : "").arg(percent(seconds))
    }
    function percent(seconds: real): string {
        //: A whole percentage: %1 is the number
        return qsTr("%1%").arg(share(seconds))
    }

    spacing: Theme.spacingSection

    Item {
        id: donut
        objectName: "donut"
        width: 120
        height: 120
        readonly property int sliceCount: summary.store ? summary.store.slices.count : 0
        readonly property real outer: width / 2
        readonly property real inner: outer * 0.62
        // A small gap (1.5 points at mid-radius) either side of each slice.
        readonly property real gap: sliceCount > 1 ? 1.5 / ((outer + inner) / 2) * 180 / Math.PI : 0
        activeFocusOnTab: true
        Accessible.role: Accessible.Chart
        Accessible.name: summary.donutName
        Accessible.description: summary.donutValues
        FocusRing { shown: donut.activeFocus; radius: width / 2 }

        Repeater {
            model: summary.store && summary.totalSeconds > 0 ? summary.store.slices : null
            delegate: Shape {
                id: slice
                required property real projectId
                required property string name
                required property string swatch
                required property real seconds
                required property real before
                readonly property string sliceName: name
                objectName: "donutSlice"
                anchors.fill: parent
                antialiasing: true
                opacity: summary.selected === 0 || summary.selected === projectId ? 1 : 0.3
                // Degrees from the top, clockwise.
                readonly property real sweep: Math.max(0.1, seconds / summary.totalSeconds * 360 - 2 * donut.gap)
                readonly property real from: -90 + before / summary.totalSeconds * 360 + donut.gap
                ShapePath {
                    fillColor: HexColor.parse(slice.swatch)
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
            visible: summary.totalSeconds <= 0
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
            Accessible.ignored: true // the donut says it
            visible: summary.totalSeconds === 0
            anchors.centerIn: parent
            //: In the middle of an empty donut, on two lines
            text: qsTr("no time\nyet")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textFaint
            font.pixelSize: Theme.chartLabelSize
        }
    }

    // The six largest.
    Column {
        width: parent.width - donut.width - parent.spacing
        spacing: 3
        Repeater {
            model: summary.store ? summary.store.totals : null
            delegate: Item {
                id: totalRow
                required property int index
                required property real projectId
                required property string label
                required property string swatch
                required property real seconds
                objectName: "totalRow"
                visible: index < 6
                // Selected from the keyboard in the category list.
                Accessible.role: Accessible.StaticText
                Accessible.name: summary.sliceWords(totalRow.label, totalRow.seconds)
                width: parent.width
                height: 18
                TapHandler { onTapped: summary.selectRequested(totalRow.projectId) }
                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.spacingMedium
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 4
                        color: HexColor.parse(totalRow.swatch)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: totalRow.label
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    TabularText {
                        text: summary.store ? summary.store.duration(totalRow.seconds) : ""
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
                            text: summary.percent(totalRow.seconds)
                            color: Theme.textFaint
                            font.pixelSize: Theme.bodySize
                        }
                    }
                }
            }
        }
    }
}
