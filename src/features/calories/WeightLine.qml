pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantrel

// Weigh-ins as a smooth line through every point (a centripetal
// Catmull-Rom curve), fitted to the box; no axes.
Item {
    id: line
    // [{ x: number, y: number }] in x order; at least two.
    property var points: []
    property color color: Theme.textStrong

    // The points in item coordinates, inset by half the stroke.
    readonly property var placed: {
        if (points.length < 2)
            return []
        const xs = points.map(p => p.x), ys = points.map(p => p.y)
        const x0 = Math.min(...xs), x1 = Math.max(...xs)
        const y0 = Math.min(...ys), y1 = Math.max(...ys)
        const inset = 1.5
        const w = width - 2 * inset, h = height - 2 * inset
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
