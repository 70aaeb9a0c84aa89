pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantrel

// Weigh-ins as a smooth line through every point (a centripetal
// Catmull-Rom curve) on two axes: the lightest and heaviest weight with
// their unit on the left, the first and last day below.
Item {
    id: line
    // [{ x: ms since the epoch, y: weight }] in x order; at least two.
    property var points: []
    // "kg" or "lb", after each weight on the axis.
    property string unit
    property color color: Theme.textStrong

    // Said in place of the drawing: first and last weigh-in and the change
    // as the name, every weigh-in in the description. (Written out rather
    // than through helper functions, which this Qt's linter crashes on.)
    readonly property string summary: {
        if (points.length < 2)
            return ""
        const first = points[0], last = points[points.length - 1]
        const change = last.y - first.y
        const amount = Math.abs(change).toLocaleString(Qt.locale(), "f", 1)
        //: The weigh-ins' trend for a screen reader: no change from the first to the last
        const trend = Math.abs(change) < 0.05 ? qsTr("no change")
                    //: The weigh-ins' trend for a screen reader; %1 is the loss, %2 the unit ("kg" or "lb")
                    : change < 0 ? qsTr("down %1 %2").arg(amount).arg(unit)
                    //: The weigh-ins' trend for a screen reader; %1 is the gain, %2 the unit ("kg" or "lb")
                    : qsTr("up %1 %2").arg(amount).arg(unit)
        const firstDay = new Date(first.x).toLocaleDateString(Qt.locale(), "d MMM")
        const lastDay = new Date(last.x).toLocaleDateString(Qt.locale(), "d MMM")
        //: The weigh-in chart for a screen reader: "Weight from 80.0 kg on 12 Mar to 78.5 kg on 18 Mar, down 1.5 kg"
        return qsTr("Weight from %1 %2 on %3 to %4 %2 on %5, %6")
            .arg(first.y.toLocaleString(Qt.locale(), "f", 1)).arg(unit).arg(firstDay)
            .arg(last.y.toLocaleString(Qt.locale(), "f", 1)).arg(lastDay).arg(trend)
    }
    //: One weigh-in for a screen reader; %1 is the day, %2 the weight, %3 its unit ("kg" or "lb")
    readonly property string weighIns: points.map(p => qsTr("%1: %2 %3").arg(new Date(p.x).toLocaleDateString(Qt.locale(), "d MMM"))
                                                        .arg(p.y.toLocaleString(Qt.locale(), "f", 1)).arg(line.unit)).join("; ")
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: summary
    Accessible.description: weighIns
    Accessible.focusable: true
    FocusRing {
        shown: line.activeFocus
        anchors.margins: -2
        radius: Theme.radiusSmall
    }

    readonly property real lowest: points.length ? Math.min(...points.map(p => p.y)) : 0
    readonly property real highest: points.length ? Math.max(...points.map(p => p.y)) : 0
    // The plot: right of the weights, above the days.
    readonly property real plotX: Math.max(topLabel.implicitWidth, bottomLabel.implicitWidth) + 6
    readonly property real plotHeight: height - firstDay.implicitHeight - 3
    readonly property real plotWidth: width - plotX

    // The points in plot coordinates, inset by half the stroke.
    readonly property var placed: {
        if (points.length < 2)
            return []
        const xs = points.map(p => p.x)
        const x0 = Math.min(...xs), x1 = Math.max(...xs)
        const y0 = lowest, y1 = highest
        const inset = 1.5
        const w = plotWidth - 2 * inset, h = plotHeight - 2 * inset
        return points.map(p => ({
            x: inset + (x1 > x0 ? (p.x - x0) / (x1 - x0) : 0.5) * w,
            y: inset + (y1 > y0 ? 1 - (p.y - y0) / (y1 - y0) : 0.5) * h
        }))
    }

    // Each segment as a cubic Bézier: the centripetal (alpha 0.5) form
    // never loops or overshoots between close points. An end point stands
    // in for its missing neighbour.
    readonly property string path: {
        const p = placed
        if (p.length < 2)
            return ""
        const dist = (a, b) => Math.sqrt(Math.hypot(b.x - a.x, b.y - a.y))
        let d = "M " + p[0].x + " " + p[0].y
        for (let i = 0; i + 1 < p.length; ++i) {
            const p0 = p[Math.max(i - 1, 0)], p1 = p[i], p2 = p[i + 1], p3 = p[Math.min(i + 2, p.length - 1)]
            const d1 = dist(p0, p1), d2 = dist(p1, p2), d3 = dist(p2, p3)
            const c1 = d1 === 0 || d2 === 0 ? p1 : {
                x: (d1 * d1 * p2.x - d2 * d2 * p0.x + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1.x) / (3 * d1 * (d1 + d2)),
                y: (d1 * d1 * p2.y - d2 * d2 * p0.y + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1.y) / (3 * d1 * (d1 + d2))
            }
            const c2 = d3 === 0 || d2 === 0 ? p2 : {
                x: (d3 * d3 * p1.x - d2 * d2 * p3.x + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2.x) / (3 * d3 * (d3 + d2)),
                y: (d3 * d3 * p1.y - d2 * d2 * p3.y + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2.y) / (3 * d3 * (d3 + d2))
            }
            d += " C " + c1.x + " " + c1.y + " " + c2.x + " " + c2.y + " " + p2.x + " " + p2.y
        }
        return d
    }

    Text {
        id: topLabel
        objectName: "weightTop"
        anchors.right: plot.left
        anchors.rightMargin: 6
        y: 0
        //: A weight on the chart's axis; %1 is the number, %2 the unit ("kg" or "lb")
        text: qsTr("%1 %2", "weight and unit").arg(line.highest.toLocaleString(Qt.locale(), "f", 1)).arg(line.unit)
        color: Theme.textTertiary
        font.pixelSize: Theme.chartLabelSize
    }
    Text {
        id: bottomLabel
        objectName: "weightBottom"
        anchors.right: plot.left
        anchors.rightMargin: 6
        y: line.plotHeight - implicitHeight
        // One weight, or all the same: the axis has one value.
        visible: line.highest > line.lowest
        //: A weight on the chart's axis; %1 is the number, %2 the unit ("kg" or "lb")
        text: qsTr("%1 %2", "weight and unit").arg(line.lowest.toLocaleString(Qt.locale(), "f", 1)).arg(line.unit)
        color: Theme.textTertiary
        font.pixelSize: Theme.chartLabelSize
    }
    Text {
        id: firstDay
        objectName: "firstDay"
        x: line.plotX
        anchors.bottom: parent.bottom
        text: line.points.length ? new Date(line.points[0].x).toLocaleDateString(Qt.locale(), "d MMM") : ""
        color: Theme.textTertiary
        font.pixelSize: Theme.chartLabelSize
    }
    Text {
        objectName: "lastDay"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: line.points.length ? new Date(line.points[line.points.length - 1].x).toLocaleDateString(Qt.locale(), "d MMM") : ""
        color: Theme.textTertiary
        font.pixelSize: Theme.chartLabelSize
    }

    Item {
        id: plot
        x: line.plotX
        width: line.plotWidth
        height: line.plotHeight

        // The axes.
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.gridLine
        }
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: Theme.gridLine
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: line.color
                strokeWidth: 1.5
                fillColor: Theme.fillNone
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: line.path }
            }
        }
    }
}
