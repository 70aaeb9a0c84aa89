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
    objectName: "tabBar"
    Accessible.role: Accessible.PageTabList
    //: A screen reader's name for the row of tab buttons
    Accessible.name: qsTr("Tools")

    // Left and Right move to the neighbouring tab and show it, as a tab
    // list does; Tab itself reaches only the tab shown.
    function step(from: int, by: int) {
        const tabs = bar.coordinator.tabs // qmllint disable type
        const next = (from + by + tabs.length) % tabs.length
        bar.coordinator.activeTabID = tabs[next].id
        const button = repeater.itemAt(next)
        if (button)
            button.forceActiveFocus(Qt.TabFocusReason)
    }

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
            id: repeater
            // The 6.4 linter knows object lists only as QQmlListProperty.
            model: bar.coordinator.tabs // qmllint disable type
            // Tab buttons, so a screen reader hears page tabs; checked is the
            // tab shown (a click checks one first, the others follow from
            // the coordinator).
            delegate: TabButton {
                id: tabButton
                required property NotchTab modelData
                required property int index
                readonly property bool active: modelData.id === bar.coordinator.activeTabID
                readonly property bool pointed: bar.hovered === modelData.id
                objectName: "tab-" + modelData.id
                width: 40
                height: 32
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: modelData.title
                ToolTip.delay: 500
                // Kept while it has the focus: Qt refuses to drop it then.
                activeFocusOnTab: active || activeFocus
                Accessible.name: modelData.title
                Accessible.selectable: true
                Accessible.selected: active
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.onPressAction: clicked()
                Keys.onLeftPressed: bar.step(index, -1)
                Keys.onRightPressed: bar.step(index, 1)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                        bar.step(event.key === Qt.Key_Home ? 0 : bar.coordinator.tabs.length - 1, 0) // qmllint disable type
                        event.accepted = true
                    }
                }

                onHoveredChanged: {
                    if (hovered)
                        bar.hovered = modelData.id
                    else if (bar.hovered === modelData.id)
                        bar.hovered = ""
                }
                onClicked: bar.coordinator.activeTabID = modelData.id
                Binding {
                    target: tabButton
                    property: "checked"
                    value: tabButton.active
                }

                background: Rectangle {
                    radius: height / 2
                    color: tabButton.active ? Theme.fillSolid : (tabButton.pointed ? Theme.fillHover : Theme.fillNone)
                    Behavior on color { enabled: !bar.coordinator.reduceMotion; ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
                FocusRing { shown: tabButton.visualFocus; radius: height / 2 }
                contentItem: SymbolIcon {
                    name: tabButton.modelData.systemImage
                    size: 14
                    weight: tabButton.active ? Font.DemiBold : Font.Medium
                    color: tabButton.active ? Theme.textOnLight : (tabButton.pointed ? Theme.textHover : Theme.textIdle)
                    Behavior on color { enabled: !bar.coordinator.reduceMotion; ColorAnimation { duration: Spring.tabDuration; easing: Spring.tab } }
                }
            }
        }
    }
}
