import QtQuick
import QtQuick.Controls.Basic

// A value with − and + beside it; `picked` offers the next value, kept
// within from…to. Up and Down on either button step too.
Row {
    id: stepper
    property int value
    property int from
    property int to
    property int step: 1
    // What the value reads as (a unit, a format).
    property string text: String(value)
    // What the value is of ("Glass size"): names the buttons for a screen reader.
    property string label
    // The value as a screen reader hears it.
    //: A screen reader's words for a stepper: what the value is of (%1) and the value (%2)
    readonly property string valueText: label !== "" ? qsTr("%1: %2").arg(label).arg(text) : text
    signal picked(int value)
    spacing: Theme.spacingSmall

    function stepDown() { stepper.picked(Math.max(stepper.from, stepper.value - stepper.step)) }
    function stepUp() { stepper.picked(Math.min(stepper.to, stepper.value + stepper.step)) }

    component StepButton: AbstractButton {
        id: stepButton
        property string glyph
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
        opacity: enabled ? (down ? 0.6 : 1) : 0.35
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.onPressAction: clicked()
        background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillControl }
        contentItem: Text {
            text: stepButton.glyph
            color: Theme.text
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        FocusRing { shown: stepButton.visualFocus; radius: Theme.radiusSmall }
    }

    Text {
        objectName: "value"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, 44)
        text: stepper.text
        color: Theme.text
        font.pixelSize: Theme.captionSize
        Accessible.role: Accessible.StaticText
        Accessible.name: stepper.valueText
    }
    StepButton {
        objectName: "decrement"
        glyph: "−"
        enabled: stepper.value > stepper.from
        //: The minus button of a stepper; %1 is what it changes ("Glass size")
        Accessible.name: stepper.label !== "" ? qsTr("Decrease %1").arg(stepper.label) : qsTr("Decrease")
        Accessible.description: stepper.valueText
        Keys.onUpPressed: stepper.stepUp()
        Keys.onDownPressed: stepper.stepDown()
        onClicked: stepper.stepDown()
    }
    StepButton {
        objectName: "increment"
        glyph: "+"
        enabled: stepper.value < stepper.to
        //: The plus button of a stepper; %1 is what it changes ("Glass size")
        Accessible.name: stepper.label !== "" ? qsTr("Increase %1").arg(stepper.label) : qsTr("Increase")
        Accessible.description: stepper.valueText
        Keys.onUpPressed: stepper.stepUp()
        Keys.onDownPressed: stepper.stepDown()
        onClicked: stepper.stepUp()
    }
}
