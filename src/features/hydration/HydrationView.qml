import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import QtCharts
import Vantrel
import Vantrel.Features

// The glass and today's total with quick logging on the left; the streak,
// the last seven days against the goal and the settings on the right.
Item {
    id: view
    property HydrationStore store
    property NotchCoordinator coordinator
    // Typed into the amount field; always millilitres or litres.
    property string customAmount: ""
    readonly property int parsedCustom: store ? store.parseCustomAmount(customAmount) : 0

    readonly property color green: "#34C759"
    readonly property color orange: "#FF9500"

    // format() reads the unit in C++, where bindings cannot see it; reading
    // it here makes every amount follow the Ounces switch.
    function fmt(ml) {
        return store && store.useOunces !== undefined ? store.format(ml) : ""
    }
    function logCustom() {
        if (parsedCustom <= 0)
            return
        store.log(parsedCustom)
        customAmount = ""
    }

    Component.onCompleted: if (store) store.refresh()

    component StepButton: AbstractButton {
        property string glyph
        width: 18
        height: 18
        opacity: enabled ? (down ? 0.6 : 1) : 0.35
        background: Rectangle { radius: 5; color: Qt.rgba(1, 1, 1, 0.12) }
        contentItem: Text {
            text: parent.glyph
            color: "white"
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A value with − and + beside it.
    component Stepper: Row {
        id: stepper
        property int value
        property int from
        property int to
        property int step
        property string text
        signal picked(int value)
        spacing: 4

        Text {
            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(implicitWidth, 44)
            text: stepper.text
            color: "white"
            font.pixelSize: 11
        }
        StepButton {
            objectName: "decrement"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "−"
            enabled: stepper.value > stepper.from
            onClicked: stepper.picked(Math.max(stepper.from, stepper.value - stepper.step))
        }
        StepButton {
            objectName: "increment"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "+"
            enabled: stepper.value < stepper.to
            onClicked: stepper.picked(Math.min(stepper.to, stepper.value + stepper.step))
        }
    }

    // A compact pop-up menu over a few numbers.
    component MenuPicker: ComboBox {
        id: picker
        property var values: []
        property int current
        property var label: v => String(v)
        signal picked(int value)

        implicitHeight: 20
        font.pixelSize: 11
        model: values
        currentIndex: values.indexOf(current)
        displayText: label(current)
        onActivated: (index) => {
            picked(values[index])
            // Show the store's value, not the one clicked, if it refused it.
            currentIndex = Qt.binding(() => picker.values.indexOf(picker.current))
        }

        background: Rectangle { radius: 5; color: Qt.rgba(1, 1, 1, 0.1) }
        contentItem: Text {
            leftPadding: 7
            text: picker.displayText
            font: picker.font
            color: "white"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        indicator: SymbolIcon {
            x: picker.width - width - 4
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up.chevron.down"
            size: 9
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        delegate: ItemDelegate {
            required property int modelData
            required property int index
            width: picker.width
            height: 22
            padding: 0
            leftPadding: 7
            text: picker.label(modelData)
            highlighted: picker.highlightedIndex === index
            contentItem: Text {
                text: parent.text
                font: picker.font
                color: "white"
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 4
                color: parent.highlighted ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
            }
        }
        popup: Popup {
            y: picker.height + 2
            width: picker.width
            implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
            padding: 3
            // Stays inside the panel; flips above when there is no room below.
            margins: 6
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: picker.popup.visible ? picker.delegateModel : null
                currentIndex: picker.highlightedIndex
            }
            background: Rectangle {
                radius: 6
                color: "#262626"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }

    component MiniSwitch: Switch {
        id: toggle
        font.pixelSize: 11
        padding: 0
        spacing: 6
        indicator: Rectangle {
            x: toggle.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 14
            radius: 7
            color: toggle.checked ? Qt.rgba(1, 1, 1, 0.45) : Qt.rgba(1, 1, 1, 0.15)
            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: "white"
            }
        }
        contentItem: Text {
            leftPadding: toggle.indicator.width + toggle.spacing
            text: toggle.text
            font: toggle.font
            color: "white"
            verticalAlignment: Text.AlignVCenter
        }
    }

    component Caption: Text {
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    Row {
        anchors.fill: parent
        spacing: 20

        Column {
            id: left
            width: 300
            spacing: 12

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                GlassView {
                    id: glass
                    objectName: "glass"
                    // 0.62 wide for 1 high, at most 200 high, fitted to what is left.
                    readonly property real fit: Math.min(200, view.height - controls.height - left.spacing,
                                                         (left.width - totals.width - 16) / 0.62)
                    Layout.preferredHeight: Math.max(0, fit)
                    Layout.preferredWidth: Math.max(0, fit) * 0.62
                    Layout.alignment: Qt.AlignBottom
                    progress: view.store ? Math.min(view.store.todayML / Math.max(view.store.goalML, 1), 1.5) : 0
                    pace: view.store ? view.store.pace : 0
                    animated: !(view.coordinator && view.coordinator.reduceMotion)
                }

                Column {
                    id: totals
                    Layout.alignment: Qt.AlignBottom
                    spacing: 4
                    bottomPadding: 10

                    Text {
                        objectName: "todayTotal"
                        text: view.fmt(view.store ? view.store.todayML : 0)
                        color: "white"
                        font.pixelSize: 34
                        font.weight: Font.Light
                    }
                    Text {
                        objectName: "goalTotal"
                        text: "of " + view.fmt(view.store ? view.store.goalML : 0)
                        color: Qt.rgba(1, 1, 1, 0.6)
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: "percent"
                        text: view.store ? view.store.percentText : ""
                        color: view.store && view.store.progress >= 1 ? view.green : Qt.rgba(1, 1, 1, 0.8)
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                    Text {
                        objectName: "paceWord"
                        readonly property bool behind: view.store && view.store.behindPace
                        text: behind ? "behind pace" : "on pace"
                        color: behind ? view.orange : Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 11
                    }
                }
            }

            Row {
                id: controls
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                // Slimmer than the usual buttons so the five fit the column.
                readonly property int padding: 10

                NotchButton {
                    id: logGlass
                    objectName: "logGlass"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: controls.padding
                    rightPadding: controls.padding
                    role: "primary"
                    text: "+" + view.fmt(view.store ? view.store.glassML : 0)
                    onClicked: view.store.log(view.store.glassML)
                }
                NotchButton {
                    objectName: "log500"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: controls.padding
                    rightPadding: controls.padding
                    role: "secondary"
                    text: "+500 ml"
                    onClicked: view.store.log(500)
                }
                TextField {
                    objectName: "customAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 5
                    bottomPadding: 5
                    placeholderText: "ml"
                    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                    color: "white"
                    font.pixelSize: 12
                    selectByMouse: true
                    background: Rectangle { radius: 8; color: Qt.rgba(1, 1, 1, 0.08) }
                    text: view.customAmount
                    onTextEdited: view.customAmount = text
                    onAccepted: view.logCustom()
                }
                NotchButton {
                    objectName: "addCustom"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: controls.padding
                    rightPadding: controls.padding
                    role: "secondary"
                    text: "Add"
                    enabled: view.parsedCustom > 0
                    onClicked: view.logCustom()
                }
                NotchButton {
                    objectName: "undo"
                    anchors.verticalCenter: parent.verticalCenter
                    height: logGlass.height
                    role: "secondary"
                    leftPadding: 8
                    rightPadding: 8
                    enabled: view.store && view.store.canUndo
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: "Undo last log"
                    ToolTip.delay: 500
                    contentItem: SymbolIcon {
                        name: "arrow.uturn.backward"
                        size: 12
                        color: "white"
                    }
                    onClicked: view.store.undoLast()
                }
            }
        }

        Column {
            id: right
            width: parent.width - left.width - parent.spacing
            height: parent.height
            spacing: 10

            Row {
                spacing: 4
                readonly property int streak: view.store ? view.store.streak : 0
                SymbolIcon {
                    objectName: "flame"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "flame.fill"
                    size: 12
                    color: parent.streak >= 1 ? view.orange : Qt.rgba(1, 1, 1, 0.3)
                }
                Text {
                    objectName: "streak"
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.streak === 1 ? "1 day streak" : parent.streak + " day streak"
                    color: "white"
                    font.pixelSize: 12
                }
                Text {
                    objectName: "bestStreak"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "· best " + (view.store ? view.store.bestStreak : 0)
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 12
                }
            }

            ChartView {
                id: chart
                objectName: "weekChart"
                width: parent.width
                height: Math.max(60, parent.height - y - settings.height - parent.spacing)
                antialiasing: true
                backgroundColor: "transparent"
                plotAreaColor: "transparent"
                backgroundRoundness: 0
                dropShadowEnabled: false
                legend.visible: false
                animationOptions: ChartView.NoAnimation
                margins.top: 4
                margins.bottom: 0
                margins.left: 0
                margins.right: 0

                readonly property var week: view.store ? view.store.week : []
                // The series are not items; reachable for tests through these.
                property alias metBars: metSet
                property alias missedBars: missedSet
                readonly property int goal: view.store ? view.store.goalML : 0
                // A round top above the goal and the biggest day, in at most four steps.
                readonly property var yScale: {
                    let top = Math.max(goal, 1)
                    for (const d of week)
                        top = Math.max(top, d.ml)
                    const step = [100, 200, 250, 500, 1000, 2000, 2500, 5000].find(s => top / s <= 4)
                                 || Math.ceil(top / 40000) * 10000
                    return { max: Math.ceil(top / step) * step, ticks: Math.ceil(top / step) + 1 }
                }

                // Met and missed days as two stacked sets, one colour each; a
                // day is in exactly one of them.
                StackedBarSeries {
                    id: bars
                    barWidth: 0.6
                    axisX: BarCategoryAxis {
                        categories: chart.week.map(d => d.label)
                        labelsColor: Qt.rgba(1, 1, 1, 0.5)
                        labelsFont.pixelSize: 10
                        gridVisible: false
                        lineVisible: false
                    }
                    axisYRight: ValueAxis {
                        min: 0
                        max: chart.yScale.max
                        tickCount: chart.yScale.ticks
                        labelFormat: "%d"
                        labelsColor: Qt.rgba(1, 1, 1, 0.5)
                        labelsFont.pixelSize: 10
                        gridLineColor: Qt.rgba(1, 1, 1, 0.1)
                        lineVisible: false
                        minorGridVisible: false
                    }
                    BarSet {
                        id: metSet
                        label: "met"
                        values: chart.week.map(d => d.metGoal ? d.ml : 0)
                        color: Qt.rgba(0x34 / 255, 0xC7 / 255, 0x59 / 255, 0.8)
                        borderColor: "transparent"
                    }
                    BarSet {
                        id: missedSet
                        label: "missed"
                        values: chart.week.map(d => d.metGoal ? 0 : d.ml)
                        color: Qt.rgba(1, 1, 1, 0.8)
                        borderColor: "transparent"
                    }
                }

                // The goal as a dashed rule over the bars.
                Shape {
                    objectName: "goalRule"
                    x: chart.plotArea.x
                    y: Math.round(chart.plotArea.y + chart.plotArea.height * (1 - chart.goal / chart.yScale.max))
                    width: chart.plotArea.width
                    height: 1
                    ShapePath {
                        strokeColor: Qt.rgba(1, 1, 1, 0.4)
                        strokeWidth: 1
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [4, 3]
                        fillColor: "transparent"
                        startX: 0; startY: 0.5
                        PathLine { x: chart.plotArea.width; y: 0.5 }
                    }
                }
            }

            GridLayout {
                id: settings
                columns: 4
                columnSpacing: 12
                rowSpacing: 2

                Caption { text: "Goal" }
                Stepper {
                    objectName: "goalStepper"
                    value: view.store ? view.store.goalML : 0
                    from: 500
                    to: 6000
                    step: 250
                    text: view.fmt(value)
                    onPicked: (ml) => view.store.goalML = ml
                }
                Caption { text: "Glass" }
                Stepper {
                    objectName: "glassStepper"
                    value: view.store ? view.store.glassML : 0
                    from: 50
                    to: 1000
                    step: 50
                    text: view.fmt(value)
                    onPicked: (ml) => view.store.glassML = ml
                }

                Caption { text: "Remind" }
                MenuPicker {
                    objectName: "remindPicker"
                    Layout.preferredWidth: 90
                    values: [30, 45, 60, 90, 120]
                    current: view.store ? view.store.reminderMinutes : 0
                    label: v => v + " min"
                    onPicked: (minutes) => view.store.reminderMinutes = minutes
                }
                Caption { text: "Quiet" }
                Row {
                    spacing: 6
                    MenuPicker {
                        objectName: "quietEndPicker"
                        width: 70
                        values: [18, 19, 20, 21, 22, 23, 24]
                        current: view.store ? view.store.quietEndHour : 0
                        label: h => (h % 24) + ":00"
                        onPicked: (hour) => view.store.quietEndHour = hour
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "to"
                    }
                    MenuPicker {
                        objectName: "quietStartPicker"
                        width: 70
                        values: [5, 6, 7, 8, 9, 10, 11]
                        current: view.store ? view.store.quietStartHour : 0
                        label: h => (h % 24) + ":00"
                        onPicked: (hour) => view.store.quietStartHour = hour
                    }
                }

                MiniSwitch {
                    objectName: "remindersSwitch"
                    Layout.columnSpan: 2
                    Layout.topMargin: 2
                    text: "Reminders"
                    checked: view.store && view.store.remindersOn
                    onToggled: {
                        view.store.remindersOn = checked
                        checked = Qt.binding(() => view.store && view.store.remindersOn)
                    }
                }
                MiniSwitch {
                    objectName: "ouncesSwitch"
                    Layout.columnSpan: 2
                    Layout.topMargin: 2
                    text: "Ounces"
                    checked: view.store && view.store.useOunces
                    onToggled: {
                        view.store.useOunces = checked
                        checked = Qt.binding(() => view.store && view.store.useOunces)
                    }
                }
            }
        }
    }
}
