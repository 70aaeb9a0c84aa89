import QtQuick

Item {
    objectName: "fakeTabView"
    property var store
}
