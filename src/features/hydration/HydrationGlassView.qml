import QtQuick
import QtQuick.Shapes
import Vantrel

// A tumbler filling towards the goal: water with a moving wave on top, the
// outline, and a dashed mark for where the day's drinking should be by now.
Item {
    id: glass
    // Drawn into a layer: the software renderer does not clip shapes to the
    // panel while it opens and closes, but it does clip a layer's image.
    layer.enabled: true
    // Today's total ÷ goal, up to 1.5; the water stops at the rim.
    property real progress: 0
    // Share of the reminder day gone by, 0…1.
    property real pace: 0
    property bool animated: true

    // Fill height as a share of the glass; glides to a new total.
    property real level: Math.min(Math.max(progress, 0), 1)
    Behavior on level {
        enabled: glass.animated
        NumberAnimation { duration: Spring.glassDuration; easing: Spring.glass }
    }
    // Radians; follows the wall clock so the wave keeps moving between logs.
    property real phase: 0

    readonly property real inset: 0.12 * width
    readonly property real corner: 10

    function tick() {
        phase = (Date.now() / 1000 * 1.5) % (2 * Math.PI)
    }
    Timer {
        interval: 33
        repeat: true
        running: glass.visible
        triggeredOnStart: true
        onTriggered: glass.tick()
    }

    // The outline as a polygon, bottom corners in short segments; convex,
    // so it can clip the water directly.
    function outline(w, h) {
        const pts = [Qt.point(0, 0), Qt.point(w, 0)]
        const r = Math.min(corner, h), i = inset
        const steps = 8
        // Right corner: from (w − i, h − r) round to (w − i − r, h).
        for (let s = 0; s <= steps; ++s) {
            const t = s / steps
            pts.push(quad(w - i, h - r, w - i, h, w - i - r, h, t))
        }
        for (let s = 0; s <= steps; ++s) {
            const t = s / steps
            pts.push(quad(i + r, h, i, h, i, h - r, t))
        }
        return pts
    }
    function quad(x0, y0, cx, cy, x1, y1, t) {
        const u = 1 - t
        return Qt.point(u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1)
    }

    // The water below a sine of one period across, amplitude 3, sampled
    // every 2 points, cut to the glass.
    function water(level, phase, w, h) {
        if (w <= 0 || h <= 0)
            return []
        const base = h - level * h
        let pts = [Qt.point(0, h), Qt.point(0, base)]
        for (let x = 0; x <= w; x += 2)
            pts.push(Qt.point(x, base + 3 * Math.sin(phase + 2 * Math.PI * x / w)))
        pts.push(Qt.point(w, h))
        const clip = outline(w, h)
        for (let k = 0; k < clip.length && pts.length > 0; ++k)
            pts = clipEdge(pts, clip[k], clip[(k + 1) % clip.length])
        if (pts.length > 0)
            pts.push(pts[0])
        return pts
    }
    // One Sutherland–Hodgman step: keep what lies right of a→b (inside, as
    // the outline runs clockwise on screen).
    function clipEdge(pts, a, b) {
        const side = p => (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)
        const out = []
        for (let k = 0; k < pts.length; ++k) {
            const p = pts[k], q = pts[(k + 1) % pts.length]
            const sp = side(p), sq = side(q)
            if (sp >= 0)
                out.push(p)
            if ((sp >= 0) !== (sq >= 0)) {
                const t = sp / (sp - sq)
                out.push(Qt.point(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)))
            }
        }
        return out
    }

    Shape {
        id: waterShape
        objectName: "water"
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: 0; y2: glass.height
                GradientStop { position: 0; color: Theme.waterTop }
                GradientStop { position: 1; color: Theme.waterBottom }
            }
            PathPolyline { path: glass.water(glass.level, glass.phase, glass.width, glass.height) }
        }
    }

    Shape {
        objectName: "outline"
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.textSecondary
            strokeWidth: 2
            fillColor: Theme.fillNone
            joinStyle: ShapePath.RoundJoin
            startX: 0; startY: 0
            PathLine { x: glass.width; y: 0 }
            PathLine { x: glass.width - glass.inset; y: glass.height - glass.corner }
            PathQuad {
                x: glass.width - glass.inset - glass.corner; y: glass.height
                controlX: glass.width - glass.inset; controlY: glass.height
            }
            PathLine { x: glass.inset + glass.corner; y: glass.height }
            PathQuad {
                x: glass.inset; y: glass.height - glass.corner
                controlX: glass.inset; controlY: glass.height
            }
            PathLine { x: 0; y: 0 }
        }
    }

    Shape {
        id: paceMark
        objectName: "paceMark"
        anchors.fill: parent
        readonly property real markY: (1 - Math.min(Math.max(glass.pace, 0), 1)) * glass.height
        ShapePath {
            strokeColor: Theme.textTertiary
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 3]
            fillColor: Theme.fillNone
            startX: 6; startY: paceMark.markY
            PathLine { x: glass.width - 6; y: paceMark.markY }
        }
    }
}
