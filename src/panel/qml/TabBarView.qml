pragma ComponentBehavior: Bound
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
        color: Theme.fillBar
        border.width: 1
        border.color: Theme.border
    }

    Row {
        id: buttons
        objectName: "tabButtons"
        anchors.centerIn: parent
        spacing: Theme.spacingHair

        Repeater {
            // The 6.4 linter knows object lists only as QQmlListProperty.
            model: bar.coordinator.tabs // qmllint disable type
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
                    color: tabButton.active ? Theme.fillSolid : (tabButton.pointed ? Theme.fillHover : Theme.fillNone)
                    Behavior on color { ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
                contentItem: SymbolIcon {
                    name: tabButton.modelData.systemImage
                    size: 14
                    weight: tabButton.active ? Font.DemiBold : Font.Medium
                    color: tabButton.active ? Theme.textOnLight : (tabButton.pointed ? Theme.textHover : Theme.textIdle)
                    Behavior on color { ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
            }
        }
    }
}
