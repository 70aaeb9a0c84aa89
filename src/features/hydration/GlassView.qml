import QtQuick

Item {
    property real progress: 0
    property real pace: 0
}
