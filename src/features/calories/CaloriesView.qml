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
    // The profile form has been shown in this view: the day that follows it
    // takes the typing.
    property bool formShown: false

    Component.onCompleted: if (store) store.refresh()

    Loader {
        anchors.fill: parent
        sourceComponent: view.showDay ? dayComponent : setupComponent
    }

    // The Loader makes these in the view's context, where `view` is known,
    // which the linter cannot follow.
    Component {
        id: dayComponent
        CaloriesDayView {
            store: view.store // qmllint disable unqualified
            coordinator: view.coordinator // qmllint disable unqualified
            onEdit: view.editing = true // qmllint disable unqualified
            startTyping: view.formShown // qmllint disable unqualified
        }
    }
    Component {
        id: setupComponent
        CaloriesSetupView {
            store: view.store // qmllint disable unqualified
            onDone: view.editing = false // qmllint disable unqualified
            Component.onCompleted: view.formShown = true // qmllint disable unqualified
        }
    }
}
