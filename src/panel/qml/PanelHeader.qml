import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// Title of the active tab on the left; update, settings and close on the right.
Item {
    id: header
    required property NotchCoordinator coordinator
    readonly property NotchTab tab: coordinator.activeTab
    height: 32

    Row {
        objectName: "headerTitle"
        visible: header.tab !== null
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing
        opacity: 0.85

        SymbolIcon {
            name: header.tab ? header.tab.systemImage : ""
            size: 11
            weight: Font.DemiBold
            color: Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "headerTitleText"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: header.tab ? header.tab.title : ""
            color: Theme.text
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing

        Button {
            id: updatePill
            objectName: "updateButton"
            readonly property bool available: header.coordinator.availableUpdate !== ""
            property string version: ""
            onAvailableChanged: if (available) version = header.coordinator.availableUpdate
            Component.onCompleted: version = header.coordinator.availableUpdate
            visible: opacity > 0
            opacity: available ? 0.7 : 0
            Behavior on opacity { enabled: !header.coordinator.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            height: 22
            leftPadding: 9
            rightPadding: 9
            topPadding: 0
            bottomPadding: 0
            anchors.verticalCenter: parent.verticalCenter
            ToolTip.visible: hovered
            ToolTip.text: qsTr("A new version is ready to install")
            //: %1 is a version number ("1.4.2")
            Accessible.name: qsTr("Update to %1").arg(version)
            Accessible.description: qsTr("A new version is ready to install")
            FocusRing { shown: updatePill.visualFocus; radius: height / 2 }
            onClicked: header.coordinator.requestInstallUpdate()
            background: Rectangle { radius: height / 2; color: Theme.fillControl }
            contentItem: Row {
                spacing: 5
                Rectangle {
                    width: 6; height: 6; radius: width / 2
                    color: Theme.green
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    //: %1 is a version number ("1.4.2")
                    text: qsTr("Update to %1").arg(updatePill.version)
                    color: Theme.text
                    font.pixelSize: Theme.captionSize
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        HeaderButton {
            objectName: "settingsButton"
            symbol: "gearshape"
            symbolSize: 11
            tip: qsTr("Settings")
            Accessible.description: qsTr("Open the settings window")
            onClicked: header.coordinator.requestSettings()
        }
        HeaderButton {
            objectName: "closeButton"
            symbol: "xmark"
            symbolSize: 10
            symbolWeight: Font.Bold
            //: Tooltip of the button that closes the panel
            tip: qsTr("Close")
            Accessible.name: qsTr("Close the panel")
            onClicked: header.coordinator.setOpen(false)
        }
    }
}
