import QtQuick
import Vantrel

// A symbol by name, drawn from the icon font.
Text {
    // Point size as a text symbol of that size would have.
    property int size: 14
    property string name
    // The icon font has a single weight; kept so callers can say what they mean.
    property int weight: Font.Normal

    // A drawing, not words: the control it sits in carries the name.
    Accessible.ignored: true
    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    // Icon glyphs sit inside their em square, smaller than letters of the same
    // size; scale them to the size a text symbol would show.
    font.pixelSize: Math.round(size * 1.3)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
