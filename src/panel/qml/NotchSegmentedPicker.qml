pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A compact choice between a few labelled values. Bind `selection` and
// handle `activated(value)` to store the choice.
Item {
    id: picker
    // [{ value: ..., label: "..." }, ...] in display order
    property var options: []
    property var selection
    property bool disabled: false
    signal activated(var value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    opacity: disabled ? 0.5 : 1.0
    enabled: !disabled

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPicker
        color: Theme.fillField
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacingHair

        Repeater {
            model: picker.options
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: picker.selection === modelData.value
                objectName: "segment-" + modelData.label
                leftPadding: 12
                rightPadding: 12
                topPadding: 5
                bottomPadding: 5
                // As wide as its label in bold whether chosen or not, so
                // choosing one moves none of the others.
                implicitWidth: Math.ceil(boldLabel.advanceWidth) + leftPadding + rightPadding
                onClicked: {
                    picker.activated(modelData.value)
                }
                TextMetrics {
                    id: boldLabel
                    text: segment.modelData.label
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                }
                contentItem: Text {
                    text: segment.modelData.label
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.bodySize
                    font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    color: segment.selected ? Theme.textOnLight : Theme.textSoft
                }
                background: Rectangle {
                    radius: Theme.radiusSegment
                    color: segment.selected ? Theme.fillSolid : Theme.fillNone
                }
            }
        }
    }
}
