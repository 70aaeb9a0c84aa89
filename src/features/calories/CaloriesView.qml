pragma ComponentBehavior: Bound
import QtQuick
import Vantrel
import Vantrel.Features

// The profile form until there is a profile (or while it is being edited),
// otherwise the day with its meals, the week and the weigh-ins.
Item {
    id: view
    property CaloriesStore store
    property NotchCoordinator coordinator
    property bool editing: false
    readonly property bool showDay: store !== null && store.hasProfile && !editing

    Component.onCompleted: if (store) store.refresh()

    Loader {
        anchors.fill: parent
        sourceComponent: view.showDay ? dayComponent : setupComponent
    }

    Component {
        id: dayComponent
        DayView {
            store: view.store
            coordinator: view.coordinator
            onEdit: view.editing = true
        }
    }
    Component {
        id: setupComponent
        SetupView {
            store: view.store
            onDone: view.editing = false
        }
    }
}
