pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A compact choice between a few labelled values. Bind `selection` and
// handle `activated(value)` to store the choice. For the keyboard and a
// screen reader it is a group of radio buttons: Tab reaches the chosen
// one, Left and Right choose its neighbours.
Item {
    id: picker
    // [{ value: ..., label: "..." }, ...] in display order
    property var options: []
    property var selection
    property bool disabled: false
    // What is chosen ("Period"), for a screen reader.
    property string label
    signal activated(var value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    opacity: disabled ? 0.5 : 1.0
    enabled: !disabled
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    // Whether one of the options is the selection: if none is, Tab
    // reaches the first.
    readonly property bool hasSelection: {
        for (let i = 0; i < picker.options.length; ++i) {
            if (picker.options[i].value === picker.selection)
                return true
        }
        return false
    }

    // (The Repeater's items are plain items here: a cast to the button
    // types gives nothing in Qt 6.4.)
    function choose(index: int) {
        const next = (index + segments.count) % segments.count
        const segment = segments.itemAt(next)
        if (!segment)
            return
        picker.activated(picker.options[next].value)
        showSelection()
        segment.forceActiveFocus(Qt.TabFocusReason)
    }

    // The checks back to the selection, for a choice the owner refused.
    function showSelection() {
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i)
            if (segment)
                segment.checked = picker.options[i].value === picker.selection // qmllint disable
        }
    }

    // Radio buttons, so a screen reader hears which one is chosen; a click
    // checks one first, then the owner's selection decides.
    component Segment: RadioButton {
        id: segment
        required property var modelData
        required property int index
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
            picker.showSelection()
        }
        activeFocusOnTab: selected || activeFocus || (index === 0 && !picker.hasSelection)
        Accessible.name: modelData.label
        indicator: null
        Binding {
            target: segment
            property: "checked"
            value: segment.selected
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.onPressAction: clicked()
        Keys.onLeftPressed: picker.choose(index - 1)
        Keys.onRightPressed: picker.choose(index + 1)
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
        FocusRing { shown: segment.visualFocus; radius: Theme.radiusSegment }
    }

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
            id: segments
            model: picker.options
            delegate: Segment {}
        }
    }
}
