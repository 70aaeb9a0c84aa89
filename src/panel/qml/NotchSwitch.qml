import QtQuick
import QtQuick.Controls.Basic

// A small on/off switch with its label on the right.
Switch {
    id: toggle
    font.pixelSize: Theme.captionSize
    padding: 0
    spacing: Theme.spacing
    Accessible.name: text
    // Enter switches as Space does.
    Keys.onReturnPressed: { toggle.toggle(); toggle.toggled() }
    Keys.onEnterPressed: { toggle.toggle(); toggle.toggled() }
    Accessible.onPressAction: { toggle.toggle(); toggle.toggled() }
    Accessible.onToggleAction: { toggle.toggle(); toggle.toggled() }
    indicator: Rectangle {
        x: toggle.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 14
        radius: height / 2
        color: toggle.checked ? Theme.fillSwitchOn : Theme.fillTrack
        Rectangle {
            x: toggle.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: height / 2
            color: Theme.text
        }
        FocusRing { shown: toggle.visualFocus; radius: height / 2 }
    }
    contentItem: Text {
        leftPadding: toggle.indicator.width + toggle.spacing
        text: toggle.text
        font: toggle.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
}
