import QtQuick
import QtQuick.Controls.Basic
import Vantrel

// One button per tab, in list order, on a translucent capsule.
Item {
    id: bar
    required property NotchCoordinator coordinator
    // The tab button under the pointer.
    property string hovered: ""

    width: buttons.width + 8
    height: buttons.height + 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.07)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    Row {
        id: buttons
        objectName: "tabButtons"
        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: bar.coordinator.tabs
            delegate: AbstractButton {
                id: tabButton
                required property NotchTab modelData
                readonly property bool active: modelData.id === bar.coordinator.activeTabID
                readonly property bool pointed: bar.hovered === modelData.id
                objectName: "tab-" + modelData.id
                width: 40
                height: 32
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: modelData.title
                ToolTip.delay: 500

                onHoveredChanged: {
                    if (hovered)
                        bar.hovered = modelData.id
                    else if (bar.hovered === modelData.id)
                        bar.hovered = ""
                }
                onClicked: bar.coordinator.activeTabID = modelData.id

                background: Rectangle {
                    radius: height / 2
                    color: tabButton.active ? "white" : Qt.rgba(1, 1, 1, tabButton.pointed ? 0.1 : 0)
                    Behavior on color { ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
                contentItem: SymbolIcon {
                    name: tabButton.modelData.systemImage
                    size: 14
                    weight: tabButton.active ? Font.DemiBold : Font.Medium
                    color: tabButton.active ? "black" : Qt.rgba(1, 1, 1, tabButton.pointed ? 0.95 : 0.55)
                    Behavior on color { ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
            }
        }
    }
}
