import QtQuick
import QtQuick.Shapes
import Vantrel

// Today's energy against the budget: a track, and an arc from the top,
// clockwise, for the share eaten; orange once over the budget.
Item {
    id: ring
    property int kcal: 0
    property int budget: 1
    property bool animated: true
    readonly property bool over: kcal > budget
    readonly property real fraction: Math.min(kcal / Math.max(budget, 1), 1)
    property real shown: fraction
    Behavior on shown {
        enabled: ring.animated
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }

    implicitWidth: 92
    implicitHeight: 92

    // Read as a progress bar named by the eaten energy in words; the figure
    // inside the ring alone says neither what nor of what.
    readonly property string summary: over
        //: The ring for a screen reader: eaten of the budget, and how much over it
        ? qsTr("%1 of %2 kcal, %3 over").arg(kcal).arg(budget).arg(kcal - budget)
        //: The ring for a screen reader: eaten of the budget, and how much is left
        : qsTr("%1 of %2 kcal, %3 left").arg(kcal).arg(budget).arg(budget - kcal)
    activeFocusOnTab: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: summary
    Accessible.description: over
        //: The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much over it
        ? qsTr("Eaten %1 kcal of a %2 kcal budget; %3 kcal over").arg(kcal).arg(budget).arg(kcal - budget)
        //: The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much is left
        : qsTr("Eaten %1 kcal of a %2 kcal budget; %3 kcal left").arg(kcal).arg(budget).arg(budget - kcal)
    Accessible.focusable: true

    FocusRing {
        shown: ring.activeFocus
        radius: width / 2
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.fillTrack
            strokeWidth: 7
            fillColor: Theme.fillNone
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: ring.width / 2 - 3.5; radiusY: ring.height / 2 - 3.5
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "arc"
            strokeColor: ring.over ? Theme.orange : Theme.green
            strokeWidth: ring.shown > 0 ? 7 : 0
            capStyle: ShapePath.RoundCap
            fillColor: Theme.fillNone
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: ring.width / 2 - 3.5; radiusY: ring.height / 2 - 3.5
                startAngle: -90; sweepAngle: 360 * ring.shown
            }
        }
    }

    Column {
        anchors.centerIn: parent
        TabularText {
            objectName: "ringFigure"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(Math.abs(ring.budget - ring.kcal))
            font: Qt.font({ pixelSize: 22, weight: Font.DemiBold })
        }
        Text {
            objectName: "ringWord"
            anchors.horizontalCenter: parent.horizontalCenter
            //: Under the figure in the ring: kcal beyond the budget
            text: ring.over ? qsTr("over")
                            //: Under the figure in the ring: kcal still within the budget
                            : qsTr("left")
            color: Theme.textTertiary
            font.pixelSize: 10
        }
    }
}
