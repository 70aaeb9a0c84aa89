pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// The week against the budget, the deficits with the projected goal date,
// and the weigh-ins: typed, removed and drawn as a line.
Column {
    id: progress
    property CaloriesStore store
    readonly property var profile: store ? store.profile : ({})
    readonly property int budget: profile.budget || 0
    readonly property bool imperial: profile.useImperial === true
    readonly property real poundsPerKilogram: 2.20462

    // What is being typed; kept while the day changes.
    property string weightInput: ""
    // Kilograms typed in the weight field, or 0 when it is no weight.
    readonly property real parsedWeightKg: {
        const n = store ? store.parseDecimal(weightInput) : undefined
        if (n === undefined || n === null)
            return 0
        const kg = imperial ? n / poundsPerKilogram : n
        return kg >= 20 && kg <= 400 ? kg : 0
    }
    function logWeight() {
        if (parsedWeightKg <= 0)
            return
        store.logWeight(parsedWeightKg)
        weightInput = ""
    }

    component Note: Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.textTertiary
        font.pixelSize: 10
        wrapMode: Text.Wrap
    }

    spacing: Theme.spacingMedium

    WeekBarChart {
        id: chart
        objectName: "weekChart"
        width: parent.width
        height: 128
        readonly property var kcal: progress.store ? progress.store.weekKcal : []
        readonly property int highest: Math.max(0, ...kcal)
        labels: progress.store ? progress.store.weekLabels : []
        goal: progress.budget
        goalColor: Theme.textTertiary
        //: Unit on the week chart's axis: kilocalories
        unit: qsTr("kcal")
        axisTop: 1.25 * Math.max(progress.budget, highest)
        // Grey for a past day too sparse to count; otherwise green
        // within the budget and orange over it. A day is in one band.
        readonly property var grey: progress.store ? progress.store.weekSparse : []
        readonly property int withinDays: kcal.filter((k, i) => !grey[i] && k > 0 && k <= progress.budget).length
        //: Name of the week chart for a screen reader
        summary: qsTr("Last 7 days: within the budget on %n day(s)", "", withinDays)
        bands: [
            { label: "sparse", color: Theme.tint(Theme.text, 0.35),
              values: kcal.map((k, i) => grey[i] ? k : 0) },
            { label: "over", color: Theme.tint(Theme.orange, 0.9),
              values: kcal.map((k, i) => !grey[i] && k > progress.budget ? k : 0) },
            { label: "within", color: Theme.tint(Theme.green, 0.8),
              values: kcal.map((k, i) => !grey[i] && k <= progress.budget ? k : 0) }
        ]
    }

    Row {
        visible: progress.store !== null && progress.store.loggedDays > 0
        spacing: Theme.spacingColumns
        Repeater {
            model: [
                //: Heading of the calorie deficit of the last six finished days
                { name: "week", title: qsTr("This week"), kcal: progress.store ? progress.store.weekDeficit : 0,
                  sub: progress.store ? progress.store.deficitWeight(progress.store.weekDeficit) : "" },
                //: Heading of the calorie deficit since tracking started
                { name: "sinceStart", title: qsTr("Since start"), kcal: progress.store ? progress.store.allTimeDeficit : 0,
                  sub: progress.store ? progress.store.projectionText : "" }
            ]
            Column {
                id: deficit
                required property var modelData
                spacing: 1
                readonly property string figure: progress.store ? progress.store.formatDeficit(modelData.kcal) : ""
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: deficit.modelData.sub !== ""
                                     //: A deficit for a screen reader; %1 its heading, %2 the figure ("−3850 kcal"), %3 the line under it
                                     ? qsTr("%1: %2, %3").arg(deficit.modelData.title).arg(deficit.figure).arg(deficit.modelData.sub)
                                     //: A deficit for a screen reader; %1 its heading, %2 the figure ("−3850 kcal")
                                     : qsTr("%1: %2").arg(deficit.modelData.title).arg(deficit.figure)
                    text: parent.modelData.title
                    color: Theme.textTertiary
                    font.pixelSize: Theme.captionSize
                }
                TabularText {
                    objectName: parent.modelData.name + "Deficit"
                    text: deficit.figure
                    Accessible.ignored: true
                    font: Qt.font({ pixelSize: 15, weight: Font.DemiBold })
                }
                Text {
                    objectName: parent.modelData.name + "Sub"
                    text: parent.modelData.sub
                    Accessible.ignored: true
                    color: Theme.textTertiary
                    font.pixelSize: Theme.captionSize
                }
            }
        }
    }
    Note {
        objectName: "incompleteNote"
        readonly property int count: progress.store ? progress.store.incompleteDays : 0
        visible: progress.store !== null && progress.store.loggedDays > 0 && count >= 1
        width: parent.width
        //: Under the deficits; ‹ is the button for the day before, next to the day's name
        text: qsTr("%n day(s) under 40% of budget skipped (grey bars). Use ‹ to fill them in.", "", count)
    }
    Text {
        objectName: "firstDayNote"
        visible: progress.store !== null && progress.store.loggedDays === 0
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        width: parent.width
        wrapMode: Text.Wrap
        //: Shown on the first day; %1 is the goal weight ("70.0 kg")
        text: qsTr("Log today's meals. From tomorrow you'll see your deficit here, and after a few days a projected date for %1.")
              .arg(progress.store ? progress.store.formatWeight(progress.profile.goalKg || 0) : "")
        color: Theme.textIdle
        font.pixelSize: Theme.captionSize
    }

    Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            //: Label before the field for a new weigh-in
            text: qsTr("Weight")
            Accessible.ignored: true
            color: Theme.textSecondary
            font.pixelSize: Theme.captionSize
        }
        TextField {
            id: weightInput
            objectName: "weightInput"
            Accessible.name: progress.imperial ? qsTr("Weight in lb") : qsTr("Weight in kg")
            //: %1 is the last weight logged ("72.5 kg")
            Accessible.description: weightHint.visible ? weightHint.text : qsTr("Last weighed %1").arg(placeholderText)
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            topPadding: 4
            bottomPadding: 4
            leftPadding: 4
            rightPadding: 4
            horizontalAlignment: TextInput.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.captionSize
            placeholderText: progress.store ? progress.store.formatWeight(progress.profile.weightKg || 0) : ""
            placeholderTextColor: Theme.textTertiary
            selectByMouse: true
            background: Rectangle {
                radius: Theme.radiusSegment
                color: Theme.fillField
                FocusRing {
                    shown: weightInput.activeFocus
                    radius: Theme.radiusSegment
                }
            }
            text: progress.weightInput
            onTextEdited: progress.weightInput = text
            onAccepted: progress.logWeight()
        }
        NotchButton {
            objectName: "logWeight"
            anchors.verticalCenter: parent.verticalCenter
            role: "secondary"
            //: Logs the weight typed
            text: qsTr("Log")
            Accessible.name: qsTr("Log weight")
            enabled: progress.parsedWeightKg > 0
            onClicked: progress.logWeight()
        }
        Text {
            objectName: "goalWeight"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            readonly property string weight: progress.store ? progress.store.formatWeight(progress.profile.goalKg || 0) : ""
            //: The goal weight for a screen reader; %1 is a weight ("70.0 kg")
            Accessible.name: qsTr("Goal %1").arg(weight)
            //: Small type after the weight field: the goal weight; %1 is a weight ("70.0 kg")
            text: qsTr("goal %1").arg(weight)
            color: Theme.textTertiary
            font.pixelSize: Theme.captionSize
        }
        CaloriesIconButton {
            objectName: "removeWeight"
            anchors.verticalCenter: parent.verticalCenter
            visible: progress.store !== null && progress.store.weightTimes.length >= 1
            symbol: "xmark"
            Accessible.name: progress.store ? progress.store.lastWeightHelp : ""
            ToolTip.visible: hovered
            ToolTip.text: progress.store ? progress.store.lastWeightHelp : ""
            ToolTip.delay: 500
            onClicked: progress.store.deleteLastWeight()
        }
    }
    Text {
        id: weightHint
        objectName: "weightHint"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        visible: progress.weightInput.trim() !== "" && progress.parsedWeightKg <= 0
        //: %1 and %2 are the lightest and heaviest weights in pounds
        text: progress.imperial ? qsTr("Enter a weight from %1 to %2 lb.").arg(Number(44.1).toLocaleString(Qt.locale(), "f", 1))
                                                                           .arg(Number(881.8).toLocaleString(Qt.locale(), "f", 1))
                                //: %1 and %2 are the lightest and heaviest weights in kilograms
                                : qsTr("Enter a weight from %1 to %2 kg.").arg(20).arg(400)
        color: Theme.tint(Theme.orange, 0.9)
        font.pixelSize: Theme.captionSize
    }
    CaloriesWeightLine {
        objectName: "weightLine"
        visible: progress.store !== null && progress.store.weightTimes.length >= 2
        width: parent.width
        height: 60
        //: Pounds, after each weight on the weigh-in chart
        unit: progress.imperial ? qsTr("lb")
                                //: Kilograms, after each weight on the weigh-in chart
                                : qsTr("kg")
        readonly property var kgs: progress.store ? progress.store.weightKgs : []
        points: (progress.store ? progress.store.weightTimes : []).map((at, i) => ({
            x: at, y: progress.imperial ? kgs[i] * progress.poundsPerKilogram : kgs[i] }))
    }
}
