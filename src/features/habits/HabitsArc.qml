import QtQuick
import Vantrel

// A circle with an arc from the top, clockwise over `fraction` of it.
Canvas {
    id: arc
    property real fraction: 0
    property color trackColor: Theme.fillTrack
    property color arcColor: Theme.text
    property real lineWidth: 2
    onFractionChanged: requestPaint()
    onTrackColorChanged: requestPaint()
    onArcColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const r = Math.min(width, height) / 2 - lineWidth / 2
        ctx.lineWidth = lineWidth
        ctx.strokeStyle = trackColor
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
        ctx.stroke()
        if (fraction <= 0)
            return
        ctx.strokeStyle = arcColor
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(fraction, 1))
        ctx.stroke()
    }
}
