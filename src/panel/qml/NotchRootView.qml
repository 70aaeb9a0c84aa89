import QtQuick
import Vantrel

// The panel window's content: a black notch-sized shape while closed, the
// 840 × 385 sheet with header, active tab and tab bar while open.
Item {
    id: root
    required property NotchCoordinator coordinator
    readonly property bool open: coordinator.isOpen
    readonly property bool animated: !coordinator.reduceMotion

    // Every tooltip in the panel, the shared one of the controls included,
    // takes its colours from here.
    palette.toolTipBase: Theme.popup
    palette.toolTipText: Theme.text

    // The desktop's contrast choice, for every view that draws from Theme.
    Binding {
        target: Theme
        property: "highContrast"
        value: root.coordinator.highContrast
    }

    // What a screen reader should say at once: an alert that is shown
    // anew for each announcement (a screen reader speaks an alert as it
    // appears), drawn in no colour: a transparent item would not be read.
    // Made on the first announcement, so a closed panel loads no fonts.
    Loader {
        id: announcementLoader
        active: false
        sourceComponent: Text {
            objectName: "announcement"
            width: 1
            height: 1
            color: "transparent"
            visible: false
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
    Connections {
        target: root.coordinator
        function onAnnounced(text: string) {
            announcementLoader.active = true
            const announcement = announcementLoader.item
            announcement.visible = false
            announcement.text = text
            announcement.visible = true
            announcementEnd.restart()
        }
    }
    Timer {
        id: announcementEnd
        interval: 10000
        onTriggered: if (announcementLoader.item) announcementLoader.item.visible = false
    }

    Item {
        id: shape
        objectName: "notchShape"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.open ? 840 : root.coordinator.notchRect.width
        height: root.open ? 385 : root.coordinator.notchRect.height
        property real lowerRadius: root.open ? 20 : 8
        clip: true

        Behavior on width {
            enabled: root.animated
            NumberAnimation { duration: Spring.panelDuration; easing: Spring.panel }
        }
        Behavior on height {
            enabled: root.animated
            NumberAnimation { duration: Spring.panelDuration; easing: Spring.panel }
        }
        Behavior on lowerRadius {
            enabled: root.animated
            NumberAnimation { duration: Spring.panelDuration; easing: Spring.panel }
        }

        // Square upper corners: the rounded rectangle reaches above the clip.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: -radius
            radius: shape.lowerRadius
            color: Theme.panel
            antialiasing: true
        }

        Loader {
            id: sheet
            objectName: "openSheet"
            width: 840
            height: 385
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            // Kept while it fades out, then dropped with every view in it.
            active: root.open || opacity > 0
            opacity: root.open ? 1 : 0
            Behavior on opacity {
                enabled: root.animated
                NumberAnimation { duration: Spring.panelDuration; easing: Spring.panel }
            }
            // A Loader in Qt 6.4 cannot create a component bound to this
            // file, so the sheet reaches the root through the file's context.
            sourceComponent: OpenSheet { coordinator: root.coordinator } // qmllint disable unqualified
        }

        TapHandler {
            onTapped: if (!root.coordinator.isOpen) root.coordinator.setOpen(true)
        }
    }
}
