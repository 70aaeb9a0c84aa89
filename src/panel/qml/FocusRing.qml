import QtQuick

// The keyboard focus: a ring along the inside of the control it sits in,
// drawn while `shown` (bind it to the control's visualFocus, or to
// activeFocus for an item that only the keyboard focuses). Inside rather
// than around, so a clipped list does not cut it off.
Rectangle {
    property bool shown: false
    objectName: "focusRing"
    anchors.fill: parent
    visible: shown
    z: 100
    color: "transparent"
    radius: Theme.radiusControl
    border.width: 2
    border.color: Theme.focus
}
