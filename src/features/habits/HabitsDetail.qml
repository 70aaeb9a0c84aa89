pragma ComponentBehavior: Bound
import QtQuick
import Vantrel
import Vantrel.Features

// The history of the selected habit (or of all): its streaks, the heat map
// of 26 weeks, this month's rate and its facts.
Column {
    id: detail
    objectName: "detail"
    property HabitsStore store
    signal editRequested(real id)
    spacing: Theme.spacingMedium
    readonly property var selected: detail.store ? detail.store.selectedHabit : ({})
    readonly property bool hasSelection: selected.id !== undefined

    Row {
        visible: !detail.hasSelection
        spacing: Theme.spacingMedium
        Text {
            objectName: "allHabitsTitle"
            text: qsTr("All habits")
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("All habits, last 26 weeks")
            color: Theme.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            //: Beside the "All habits" heading: the heat map covers the last 26 weeks.
            text: qsTr("last 26 weeks")
            Accessible.ignored: true
            color: Theme.textTertiary
            font.pixelSize: Theme.captionSize
        }
    }
    Row {
        visible: detail.hasSelection
        spacing: Theme.spacingMedium
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: detail.hasSelection ? detail.selected.icon : ""
            size: 13
            color: HexColor.parse(detail.hasSelection ? detail.selected.color : "")
        }
        Text {
            objectName: "selectedName"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: detail.hasSelection ? ShortText.line(detail.selected.name) : ""
            color: Theme.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "flame.fill"
                size: 12
                color: Theme.orange
            }
            TabularText {
                objectName: "currentStreak"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.StaticText
                //: Read out: the selected habit has been done %n days in a row; its longest run was %1 days.
                Accessible.name: detail.hasSelection ? qsTr("Streak %n day(s), best %1", "", detail.selected.current)
                                                       .arg(detail.selected.best) : ""
                text: detail.hasSelection ? String(detail.selected.current) : ""
                color: Theme.text
                font.pixelSize: Theme.bodySize
            }
            Text {
                objectName: "bestStreak"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
                //: After the current streak's number: the longest run of days, %1.
                text: qsTr("· best %1").arg(detail.hasSelection ? detail.selected.best : 0)
                color: Theme.textTertiary
                font.pixelSize: Theme.bodySize
            }
        }
    }

    HabitsHeatmap {
        objectName: "heatmap"
        width: parent.width
        // Seven rows of 11-point cells under a line of month names.
        height: 109
        cells: detail.store ? detail.store.heatmap : null
        color: detail.hasSelection ? HexColor.parse(detail.selected.color) : "white"
        subject: detail.hasSelection ? ShortText.line(detail.selected.name) : qsTr("All habits")
    }

    Text {
        visible: !detail.hasSelection
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Click a habit to see its history. Colour shows how many of the day's habits were done.")
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Choose a habit to see its history. The map shows how many of each day's habits were done.")
        color: Theme.textTertiary
        font.pixelSize: Theme.captionSize
    }
    Flow {
        visible: detail.hasSelection
        width: parent.width
        spacing: Theme.spacingLarge
        Text {
            objectName: "monthRate"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            //: How many of this month's due days the habit was done, %1 as a percentage.
            text: qsTr("this month %1%").arg(Math.floor((detail.store ? detail.store.monthRate : 0) * 100))
            color: Theme.textSecondary
            font.pixelSize: Theme.captionSize
        }
        Text {
            objectName: "scheduleText"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: detail.hasSelection ? detail.selected.scheduleText : ""
            color: Theme.textSecondary
            font.pixelSize: Theme.captionSize
        }
        Row {
            visible: detail.hasSelection && detail.selected.reminderText !== ""
            spacing: 3
            SymbolIcon {
                name: "bell"
                size: 10
                color: Theme.textSecondary
            }
            Text {
                objectName: "reminderText"
                Accessible.role: Accessible.StaticText
                //: Read out: the habit's reminder goes off at %1, a time of day.
                Accessible.name: qsTr("Reminder %1").arg(text)
                text: detail.hasSelection ? detail.selected.reminderText : ""
                color: Theme.textSecondary
                font.pixelSize: Theme.captionSize
            }
        }
        Text {
            objectName: "sourceText"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: text !== ""
            text: detail.hasSelection ? detail.selected.sourceText : ""
            color: Theme.textSecondary
            font.pixelSize: Theme.captionSize
        }
        NotchButton {
            objectName: "editHabit"
            role: "secondary"
            topPadding: 3
            bottomPadding: 3
            text: qsTr("Edit")
            //: %1: the habit's name.
            Accessible.name: qsTr("Edit %1").arg(detail.hasSelection ? ShortText.line(detail.selected.name) : "")
            onClicked: detail.editRequested(detail.selected.id)
        }
    }
}
