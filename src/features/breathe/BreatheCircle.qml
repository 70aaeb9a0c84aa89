import QtQuick
import Vantrel

// A disc with a faint halo that grows while breathing in and shrinks while
// breathing out; as a preview it pulses slowly on its own.
Item {
    id: circle
    property real scale: 1
    property color color: "white"
    property string label
    property string sub
    property bool preview: false
    // Seconds a change of size takes, eased in and out; 0 for at once.
    property real scaleDuration: 0

    // The preview holds still when motion is reduced.
    property bool still: false
    // The preview's slow pulse between 0.6 and 0.9 (at rest, 0.75).
    property real pulseScale
    Component.onCompleted: pulseScale = 0.75
    readonly property real shownScale: preview ? pulseScale : scale

    // 0.75 + 0.15 sin(0.8 t): a period of 2π ÷ 0.8 seconds.
    SequentialAnimation on pulseScale {
        running: circle.preview && circle.visible && !circle.still
        loops: Animation.Infinite
        NumberAnimation { from: 0.75; to: 0.9; duration: 1963; easing.type: Easing.OutSine }
        NumberAnimation { from: 0.9; to: 0.6; duration: 3927; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.6; to: 0.75; duration: 1963; easing.type: Easing.InSine }
    }

    Rectangle {
        objectName: "halo"
        anchors.centerIn: parent
        width: Math.min(circle.width, circle.height)
        height: width
        radius: width / 2
        color: Qt.rgba(circle.color.r, circle.color.g, circle.color.b, 0.18)
        scale: 1.18 * circle.shownScale
        Behavior on scale {
            enabled: circle.scaleDuration > 0
            NumberAnimation { duration: circle.scaleDuration * 1000; easing.type: Easing.InOutQuad }
        }
    }
    Rectangle {
        objectName: "disc"
        anchors.centerIn: parent
        width: Math.min(circle.width, circle.height)
        height: width
        radius: width / 2
        color: Qt.rgba(circle.color.r, circle.color.g, circle.color.b, 0.85)
        scale: circle.shownScale
        Behavior on scale {
            enabled: circle.scaleDuration > 0
            NumberAnimation { duration: circle.scaleDuration * 1000; easing.type: Easing.InOutQuad }
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingHair
        Text {
            objectName: "circleLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            // Long pattern names wrap inside the smallest disc.
            width: Math.min(implicitWidth, Math.min(circle.width, circle.height) * 0.6)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: circle.label
            font.pixelSize: circle.preview ? 13 : 18
            font.weight: Font.Medium
            color: Qt.rgba(0, 0, 0, 0.85)
        }
        TabularText {
            objectName: "circleSub"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: circle.sub !== ""
            text: circle.sub
            font: Qt.font({ pixelSize: 26, weight: Font.Light })
            color: Qt.rgba(0, 0, 0, 0.7)
        }
    }
}
