import QtQuick
import Vantrel

Item {
    id: view
    property HydrationStore store
    property NotchCoordinator coordinator
}
