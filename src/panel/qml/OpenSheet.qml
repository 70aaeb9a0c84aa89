import QtQuick
import Vantrel

// Header, the active tab's view and the tab bar.
Item {
    id: sheet
    required property NotchCoordinator coordinator
    readonly property NotchTab tab: coordinator.activeTab

    PanelHeader {
        id: header
        coordinator: sheet.coordinator
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.panelPadding
        anchors.rightMargin: Theme.panelPadding
    }

    // Taller views are clipped above the tab bar instead of pushing it out.
    Item {
        id: content
        objectName: "tabContent"
        anchors.top: header.bottom
        anchors.bottom: tabBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.leftMargin: Theme.panelPadding
        anchors.rightMargin: Theme.panelPadding
        anchors.bottomMargin: 8
        clip: true

        // What the tab's store could not save, above whatever view it has.
        WriteProblem {
            id: writeProblem
            writes: sheet.tab ? sheet.tab.writes : null
            width: parent.width
        }

        Loader {
            id: tabView
            objectName: "tabView"
            y: writeProblem.visible ? writeProblem.height + Theme.spacingSmall : 0
            width: parent.width
            height: parent.height - y
        }
    }

    // A new view each time a tab is shown, so view state starts empty.
    function showTab() {
        if (tab)
            tabView.setSource(tab.makeView(), { store: tab.store, coordinator: sheet.coordinator })
        else
            tabView.source = ""
    }
    onTabChanged: showTab()
    Component.onCompleted: showTab()

    TabBarView {
        id: tabBar
        coordinator: sheet.coordinator
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
