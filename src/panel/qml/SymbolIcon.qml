import QtQuick
import Vantrel

// A symbol by name, drawn from the icon font.
Text {
    property string name
    property int size: 14
    property int weight: Font.Normal

    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    font.pixelSize: size
    // The icon font has a single weight; heavier symbols get a hairline outline.
    style: weight >= Font.DemiBold ? Text.Outline : Text.Normal
    styleColor: color
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
