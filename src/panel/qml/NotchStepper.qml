import QtQuick
import QtQuick.Controls.Basic

// A value with − and + beside it; `picked` offers the next value, kept
// within from…to.
Row {
    id: stepper
    property int value
    property int from
    property int to
    property int step: 1
    // What the value reads as (a unit, a format).
    property string text: String(value)
    signal picked(int value)
    spacing: Theme.spacingSmall

    component StepButton: AbstractButton {
        id: stepButton
        property string glyph
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
        opacity: enabled ? (down ? 0.6 : 1) : 0.35
        background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillControl }
        contentItem: Text {
            text: stepButton.glyph
            color: Theme.text
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Text {
        objectName: "value"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, 44)
        text: stepper.text
        color: Theme.text
        font.pixelSize: Theme.captionSize
    }
    StepButton {
        objectName: "decrement"
        glyph: "−"
        enabled: stepper.value > stepper.from
        onClicked: stepper.picked(Math.max(stepper.from, stepper.value - stepper.step))
    }
    StepButton {
        objectName: "increment"
        glyph: "+"
        enabled: stepper.value < stepper.to
        onClicked: stepper.picked(Math.min(stepper.to, stepper.value + stepper.step))
    }
}
