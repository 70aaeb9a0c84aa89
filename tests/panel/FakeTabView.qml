import QtQuick

Item {
    objectName: "fakeTabView"
    property var store
    property var coordinator
}
