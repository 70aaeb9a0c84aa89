pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// The glass and today's total with quick logging on the left; the streak,
// the last seven days against the goal (or today's drinks) and the settings
// on the right.
Item {
    id: view
    property HydrationStore store
    property NotchCoordinator coordinator
    // Typed into the amount field: a bare number is in the unit shown,
    // "250 ml", "0.5 l" and "8 oz" say their own.
    property string customAmount: ""
    // Today's drinks in place of the week chart.
    property bool showDrinks: false
    readonly property int parsedCustom: store ? store.parseCustomAmount(customAmount) : 0
    // Why the typed amount cannot be logged ("One drink is at most 5000 ml…").
    readonly property string customProblem: store ? store.amountProblem(customAmount) : ""
    // Today's total against the goal in words, following the unit.
    readonly property string amountOfGoal: store && fmt(store.todayML) !== "" ? store.amountOfGoal(store.todayML, store.goalML) : ""

    // format() reads the unit in C++, where bindings cannot see it; reading
    // it here makes every amount follow the Ounces switch.
    function fmt(ml) {
        return store && store.useOunces !== undefined ? store.format(ml) : ""
    }
    // Menu entries for these numbers, each read as `label` says.
    function options(values, label) {
        return values.map(value => ({ value: value, label: label(value) }))
    }
    // Hour 24 is midnight at the end of the day and reads 0:00.
    function hourOptions(hours) {
        return options(hours, hour => (hour % 24) + ":00")
    }
    function logCustom() {
        if (parsedCustom <= 0 || customProblem !== "")
            return
        log(parsedCustom)
        customAmount = ""
    }
    function log(ml: int) {
        //: Said by a screen reader after logging; %1 is the amount ("250 ml"), %2 today's total against the goal ("1.2 of 2.5 litres")
        if (store.log(ml))
            announce(qsTr("Logged %1, %2").arg(fmt(ml)).arg(amountOfGoal))
    }
    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }
    // The week as a screen reader hears it: how many days met the goal,
    // and each day's amount.
    function weekSummary(days: var): string {
        const met = days.filter(d => d.metGoal).length
        //: Name of the week chart for a screen reader
        return qsTr("Last 7 days: goal met on %n day(s)", "", met)
    }
    function weekValues(days: var): string {
        //: One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk
        return days.map(d => d.metGoal ? qsTr("%1 %2, goal met").arg(d.label).arg(fmt(d.ml))
                                       //: One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk
                                       : qsTr("%1 %2", "weekday and amount").arg(d.label).arg(fmt(d.ml))).join("; ")
    }

    Component.onCompleted: if (store) store.refresh()

    Row {
        anchors.fill: parent
        spacing: Theme.spacingColumns

        Column {
            id: left
            // Wider where the buttons' words are longer than English ones.
            width: Math.max(300, controls.width)
            spacing: Theme.spacingLarge

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingSection

                HydrationGlassView {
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
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("Water today")
                    Accessible.description: view.amountOfGoal
                }

                Column {
                    id: totals
                    Layout.alignment: Qt.AlignBottom
                    spacing: Theme.spacingSmall
                    bottomPadding: 10

                    Text {
                        objectName: "todayTotal"
                        text: view.fmt(view.store ? view.store.todayML : 0)
                        color: Theme.text
                        font: Theme.totalFont
                        Accessible.role: Accessible.StaticText
                        //: Today's total for a screen reader; %1 is the amount ("1.2 L")
                        Accessible.name: qsTr("Today %1").arg(text)
                    }
                    Text {
                        objectName: "goalTotal"
                        //: Under today's total: the daily goal, such as "of 2.5 L"
                        text: qsTr("of %1").arg(view.fmt(view.store ? view.store.goalML : 0))
                        color: Theme.textSecondary
                        font.pixelSize: Theme.bodySize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "percent"
                        text: view.store ? view.store.percentText : ""
                        color: view.store && view.store.progress >= 1 ? Theme.green : Theme.textStrong
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        //: %1 is a percentage such as "56%"
                        Accessible.name: qsTr("%1 of the goal").arg(text)
                    }
                    Text {
                        objectName: "paceWord"
                        readonly property bool behind: view.store && view.store.behindPace
                        //: Under the total: less was drunk than by this time of day the goal asks for
                        text: behind ? qsTr("behind pace")
                                     //: Under the total: as much was drunk as by this time of day the goal asks for
                                     : qsTr("on pace")
                        color: behind ? Theme.orange : Theme.textTertiary
                        font.pixelSize: Theme.captionSize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            Row {
                id: controls
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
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
                    Accessible.name: qsTr("Log a glass")
                    //: What a quick button adds; %1 is an amount such as "250 ml"
                    Accessible.description: qsTr("Adds %1").arg(view.fmt(view.store ? view.store.glassML : 0))
                    onClicked: view.log(view.store.glassML)
                }
                NotchButton {
                    objectName: "log500"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: controls.padding
                    rightPadding: controls.padding
                    role: "secondary"
                    text: "+" + view.fmt(view.store ? view.store.largeDrinkML : 0)
                    Accessible.name: qsTr("Log a large drink")
                    //: What a quick button adds; %1 is an amount such as "250 ml"
                    Accessible.description: qsTr("Adds %1").arg(view.fmt(view.store ? view.store.largeDrinkML : 0))
                    onClicked: view.log(view.store.largeDrinkML)
                }
                TextField {
                    objectName: "customAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 5
                    bottomPadding: 5
                    placeholderText: view.store ? view.store.unit : ""
                    placeholderTextColor: Theme.placeholder
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    selectByMouse: true
                    background: Rectangle { radius: Theme.radiusControl; color: Theme.fillField }
                    text: view.customAmount
                    onTextEdited: view.customAmount = text
                    onAccepted: view.logCustom()
                    ToolTip.visible: activeFocus && view.customProblem !== ""
                    ToolTip.text: view.customProblem
                    //: Name of the amount field; %1 is the unit shown ("ml" or "oz")
                    Accessible.name: qsTr("Amount to log in %1").arg(placeholderText)
                    // Qt Quick sets the field's description to its placeholder; this replaces it while it matters.
                    Accessible.description: view.customProblem
                    FocusRing { shown: parent.activeFocus }
                }
                NotchButton {
                    objectName: "addCustom"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: controls.padding
                    rightPadding: controls.padding
                    role: "secondary"
                    //: Button after the amount field: logs the amount typed
                    text: qsTr("Add")
                    enabled: view.parsedCustom > 0 && view.customProblem === ""
                    //: %1 is the amount typed, such as "330 ml"
                    Accessible.name: enabled ? qsTr("Log %1").arg(view.fmt(view.parsedCustom)) : qsTr("Log the amount typed")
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
                    ToolTip.text: qsTr("Undo last log")
                    ToolTip.delay: 500
                    Accessible.name: qsTr("Undo last log")
                    contentItem: SymbolIcon {
                        name: "arrow.uturn.backward"
                        size: 12
                        color: Theme.text
                    }
                    onClicked: {
                        view.store.undoLast()
                        //: Said by a screen reader after the undo button; %1 is today's total against the goal ("1.2 of 2.5 litres")
                        view.announce(qsTr("Took back the last drink, %1").arg(view.amountOfGoal))
                    }
                }
            }
        }

        Column {
            id: right
            width: parent.width - left.width - parent.spacing
            height: parent.height
            spacing: Theme.spacingWide

            Item {
                width: parent.width
                height: Math.max(streakRow.height, shownPicker.height)

                Row {
                    id: streakRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingSmall
                    readonly property int streak: view.store ? view.store.streak : 0
                    SymbolIcon {
                        objectName: "flame"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "flame.fill"
                        size: 12
                        color: parent.streak >= 1 ? Theme.orange : Theme.textDisabled
                    }
                    Text {
                        objectName: "streak"
                        anchors.verticalCenter: parent.verticalCenter
                        //: Days in a row the water goal was met
                        text: qsTr("%n day streak", "", parent.streak)
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "bestStreak"
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property int best: view.store ? view.store.bestStreak : 0
                        //: After the streak: the longest streak, a number of days
                        text: qsTr("· best %1").arg(best)
                        color: Theme.textTertiary
                        font.pixelSize: Theme.bodySize
                        Accessible.role: Accessible.StaticText
                        //: The longest streak for a screen reader
                        Accessible.name: qsTr("best %n day(s)", "", best)
                    }
                }

                NotchSegmentedPicker {
                    id: shownPicker
                    objectName: "shownPicker"
                    //: Name of the choice between the week chart and today's drinks
                    label: qsTr("Show")
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    readonly property int count: view.store ? view.store.todayEntries.count : 0
                    //: Shows the chart of the last seven days
                    options: [{ value: false, label: qsTr("Week") },
                              //: Shows today's drinks; %1 is how many there are
                              { value: true, label: count > 0 ? qsTr("Today (%1)").arg(count)
                                                              //: Shows today's drinks
                                                              : qsTr("Today") }]
                    selection: view.showDrinks
                    onActivated: (value) => view.showDrinks = value
                }
            }

            WeekBarChart {
                id: chart
                objectName: "weekChart"
                visible: !view.showDrinks
                width: parent.width
                height: middleHeight
                readonly property real middleHeight: Math.max(60, parent.height - y - settings.height - parent.spacing)
                readonly property var week: weekRows.rows
                ModelRows {
                    id: weekRows
                    model: view.store ? view.store.week : null
                    roles: ["label", "ml", "metGoal"]
                }
                // In the unit shown; fmt() makes the values follow the switch.
                function amount(ml: real): real {
                    return view.fmt(ml) !== "" ? view.store.inUnit(ml) : 0
                }
                labels: week.map(d => d.label)
                goal: amount(view.store ? view.store.goalML : 0)
                unit: view.store ? view.store.unit : ""
                // A day far beyond the goal (an old typing mistake) is cut at
                // twice the goal, so the other days keep their height.
                cap: chart.goal * 2
                valueTexts: week.map(d => view.fmt(d.ml))
                summary: view.weekSummary(week)
                Accessible.description: view.weekValues(week)
                // A day is in exactly one of the two.
                bands: [
                    { label: "met", color: Theme.tint(Theme.green, 0.8), values: week.map(d => d.metGoal ? amount(d.ml) : 0) },
                    { label: "missed", color: Theme.textStrong, values: week.map(d => d.metGoal ? 0 : amount(d.ml)) }
                ]
            }

            Column {
                id: drinks
                objectName: "drinks"
                visible: view.showDrinks
                width: parent.width
                height: chart.middleHeight
                spacing: Theme.spacingSmall

                Rectangle {
                    objectName: "removed"
                    visible: view.store !== null && view.store.canRestore
                    width: parent.width
                    height: visible ? restore.height + 4 : 0
                    radius: Theme.radiusRow
                    color: Theme.fillRow
                    Text {
                        objectName: "removedText"
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingMedium
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.store ? view.store.removedText : ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.bodySize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        onTextChanged: (said) => { if (said !== "") view.announce(said) }
                    }
                    NotchButton {
                        id: restore
                        objectName: "restore"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingHair
                        anchors.verticalCenter: parent.verticalCenter
                        role: "secondary"
                        topPadding: 3
                        bottomPadding: 3
                        //: Puts back the drink just removed
                        text: qsTr("Undo")
                        Accessible.name: qsTr("Put the drink back")
                        onClicked: view.store.restoreRemoved()
                    }
                }

                Text {
                    objectName: "noDrinks"
                    visible: view.store !== null && view.store.todayEntries.count === 0
                    text: qsTr("Nothing logged today.")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.bodySize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                ListView {
                    id: drinkList
                    objectName: "drinkList"
                    width: parent.width
                    height: Math.max(0, parent.height - y)
                    clip: true
                    spacing: Theme.spacingHair
                    boundsBehavior: Flickable.StopAtBounds
                    model: view.store ? view.store.todayEntries : null
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Today's drinks")
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                        Accessible.name: qsTr("Scroll today's drinks")
                    }
                    delegate: Rectangle {
                        id: drink
                        required property int index
                        required property real drinkId
                        required property string time
                        required property string amount
                        objectName: "drink"
                        width: ListView.view.width
                        height: removeDrink.height + 4
                        radius: Theme.radiusRow
                        color: Theme.fillListRow
                        Accessible.role: Accessible.ListItem
                        //: One drink for a screen reader; %1 is the amount, %2 the time ("9:14 AM")
                        Accessible.name: qsTr("%1 at %2").arg(drink.amount).arg(drink.time)
                        Accessible.selectable: true
                        Accessible.selected: drink.ListView.isCurrentItem
                        // Tab reaches each drink's remove button; Up and Down go
                        // along the drinks, Delete takes out the one with the keyboard.
                        onActiveFocusChanged: if (activeFocus) removeDrink.forceActiveFocus(Qt.TabFocusReason)
                        function moveFocus(by: int) {
                            // Made current once it has the keyboard: this row leaves the Tab path only then.
                            drinkList.itemAtIndex(Math.max(0, Math.min(drinkList.count - 1, drink.index + by)))?.forceActiveFocus(Qt.TabFocusReason)
                        }
                        Keys.onUpPressed: moveFocus(-1)
                        Keys.onDownPressed: moveFocus(1)
                        Keys.onDeletePressed: {
                            // The keyboard goes on to the next drink, or the one before at the end.
                            const next = drink.index
                            if (view.store.removeEntry(drink.drinkId))
                                Qt.callLater(() => drinkList.itemAtIndex(Math.min(next, drinkList.count - 1))?.forceActiveFocus(Qt.TabFocusReason))
                        }
                        FocusRing { shown: removeDrink.activeFocus; radius: Theme.radiusRow }
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spacingMedium
                            anchors.verticalCenter: parent.verticalCenter
                            width: 80
                            text: drink.time
                            color: Theme.textSecondary
                            font.pixelSize: Theme.bodySize
                        }
                        Text {
                            objectName: "drinkAmount"
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spacingMedium + 80
                            anchors.verticalCenter: parent.verticalCenter
                            text: drink.amount
                            color: Theme.text
                            font.pixelSize: Theme.bodySize
                        }
                        NotchButton {
                            id: removeDrink
                            objectName: "removeDrink"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingHair
                            anchors.verticalCenter: parent.verticalCenter
                            role: "secondary"
                            leftPadding: 6
                            rightPadding: 6
                            topPadding: 2
                            bottomPadding: 2
                            hoverEnabled: true
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Remove this drink")
                            ToolTip.delay: 500
                            //: %1 is the amount, %2 the time it was drunk ("9:14 AM")
                            Accessible.name: qsTr("Remove %1 from %2").arg(drink.amount).arg(drink.time)
                            contentItem: SymbolIcon {
                                name: "xmark"
                                size: 11
                                color: Theme.text
                            }
                            onClicked: view.store.removeEntry(drink.drinkId)
                        }
                    }
                }
            }

            GridLayout {
                id: settings
                columns: 4
                columnSpacing: Theme.spacingLarge
                rowSpacing: Theme.spacingHair

                //: Short label of the daily water goal setting
                Caption { text: qsTr("Goal") }
                NotchStepper {
                    objectName: "goalStepper"
                    label: qsTr("Daily goal")
                    value: view.store ? view.store.goalML : 0
                    from: 500
                    to: 6000
                    step: 250
                    text: view.fmt(value)
                    onPicked: (ml) => view.store.goalML = ml
                }
                //: Short label of the glass size setting
                Caption { text: qsTr("Glass") }
                NotchStepper {
                    objectName: "glassStepper"
                    label: qsTr("Glass size")
                    value: view.store ? view.store.glassML : 0
                    from: 50
                    to: 1000
                    step: 50
                    text: view.fmt(value)
                    onPicked: (ml) => view.store.glassML = ml
                }

                //: Short label of the reminder interval setting
                Caption { text: qsTr("Remind") }
                NotchMenuPicker {
                    objectName: "remindPicker"
                    Layout.preferredWidth: 90
                    //: A reminder interval; %1 is a number of minutes, "min" their short unit
                    options: view.options([30, 45, 60, 90, 120], minutes => qsTr("%1 min").arg(minutes))
                    selection: view.store ? view.store.reminderMinutes : 0
                    //: %1 is the interval chosen, such as "60 min"
                    Accessible.name: qsTr("Remind every: %1").arg(displayText)
                    onPicked: (minutes) => view.store.reminderMinutes = minutes
                }
                //: Short label of the quiet hours setting: from one hour to another, no reminders
                Caption { text: qsTr("Quiet") }
                Row {
                    spacing: Theme.spacing
                    NotchMenuPicker {
                        objectName: "quietEndPicker"
                        width: 70
                        options: view.hourOptions([18, 19, 20, 21, 22, 23, 24])
                        selection: view.store ? view.store.quietEndHour : 0
                        //: Start of the quiet hours; %1 is an hour such as "22:00"
                        Accessible.name: qsTr("Quiet from: %1").arg(displayText)
                        onPicked: (hour) => view.store.quietEndHour = hour
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        //: Between the two hours of the quiet hours: "22:00 to 8:00"
                        text: qsTr("to")
                    }
                    NotchMenuPicker {
                        objectName: "quietStartPicker"
                        width: 70
                        options: view.hourOptions([5, 6, 7, 8, 9, 10, 11])
                        selection: view.store ? view.store.quietStartHour : 0
                        //: End of the quiet hours; %1 is an hour such as "8:00"
                        Accessible.name: qsTr("Quiet until: %1").arg(displayText)
                        onPicked: (hour) => view.store.quietStartHour = hour
                    }
                }

                NotchSwitch {
                    objectName: "remindersSwitch"
                    Layout.columnSpan: 2
                    Layout.topMargin: 2
                    text: qsTr("Reminders")
                    Accessible.name: text
                    checked: view.store && view.store.remindersOn
                    onToggled: {
                        view.store.remindersOn = checked
                        checked = Qt.binding(() => view.store && view.store.remindersOn)
                    }
                }
                NotchSwitch {
                    objectName: "ouncesSwitch"
                    Layout.columnSpan: 2
                    Layout.topMargin: 2
                    //: Switch: amounts in fluid ounces rather than millilitres
                    text: qsTr("Ounces")
                    Accessible.name: text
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
