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
            text: "All habits"
            Accessible.role: Accessible.Heading
            Accessible.name: "All habits, last 26 weeks"
            color: Theme.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            text: "last 26 weeks"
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
                Accessible.name: detail.hasSelection ? "Streak " + detail.selected.current
                                 + (detail.selected.current === 1 ? " day" : " days") + ", best " + detail.selected.best : ""
                text: detail.hasSelection ? String(detail.selected.current) : ""
                color: Theme.text
                font.pixelSize: Theme.bodySize
            }
            Text {
                objectName: "bestStreak"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
                text: "· best " + (detail.hasSelection ? detail.selected.best : 0)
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
        subject: detail.hasSelection ? ShortText.line(detail.selected.name) : "All habits"
    }

    Text {
        visible: !detail.hasSelection
        width: parent.width
        wrapMode: Text.WordWrap
        text: "Click a habit to see its history. Colour shows how many of the day's habits were done."
        Accessible.role: Accessible.StaticText
        Accessible.name: "Choose a habit to see its history. The map shows how many of each day's habits were done."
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
            text: "this month " + Math.floor((detail.store ? detail.store.monthRate : 0) * 100) + "%"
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
                Accessible.name: "Reminder " + text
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
            text: "Edit"
            Accessible.name: "Edit " + (detail.hasSelection ? ShortText.line(detail.selected.name) : "")
            onClicked: detail.editRequested(detail.selected.id)
        }
    }
}
