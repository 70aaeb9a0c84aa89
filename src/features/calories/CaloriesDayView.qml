pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// Left: the day's ring, day navigation, meal entry, quick-add chips and the
// meals. Right: the week, the deficits with the projection, and weigh-ins.
Item {
    id: day
    property CaloriesStore store
    property NotchCoordinator coordinator
    signal edit()

    readonly property var profile: store ? store.profile : ({})
    readonly property int budget: profile.budget || 0
    readonly property bool imperial: profile.useImperial === true
    readonly property real poundsPerKilogram: 2.20462

    // What is being typed; kept while the day changes.
    property string mealName: ""
    property string mealKcal: ""
    property string weightInput: ""
    property real editID: -1
    property string editName: ""
    property string editKcal: ""

    readonly property int maxMealKcal: 20000
    function wholeKcal(text: string): int {
        const n = store ? store.parseWhole(text) : undefined
        return n !== undefined && n !== null && n >= 1 && n <= maxMealKcal ? n : 0
    }
    readonly property int parsedKcal: wholeKcal(mealKcal)
    readonly property bool kcalValid: parsedKcal > 0
    // Kilograms typed in the weight field, or 0 when it is no weight.
    readonly property real parsedWeightKg: {
        const n = store ? store.parseDecimal(weightInput) : undefined
        if (n === undefined || n === null)
            return 0
        const kg = imperial ? n / poundsPerKilogram : n
        return kg >= 20 && kg <= 400 ? kg : 0
    }

    // Set when the day takes the place of the profile form just saved: it
    // opens ready for the first meal.
    property bool startTyping: false
    Component.onCompleted: if (startTyping) nameField.forceActiveFocus()

    function addMeal() {
        if (!kcalValid)
            return
        store.logMeal(mealName, parsedKcal)
        mealName = ""
        mealKcal = ""
        nameField.forceActiveFocus()
    }
    function startEditing(meal: var) {
        editID = meal.id
        editName = meal.name
        editKcal = String(meal.kcal)
    }
    function saveEdit() {
        const kcal = wholeKcal(editKcal)
        if (kcal <= 0)
            return
        // Left open with what was typed when it could not be saved.
        if (store.updateMeal(editID, editName, kcal))
            editID = -1
    }
    function logWeight() {
        if (parsedWeightKg <= 0)
            return
        store.logWeight(parsedWeightKg)
        weightInput = ""
    }

    component Arrow: AbstractButton {
        id: arrow
        property string symbol
        implicitWidth: 20
        implicitHeight: 20
        opacity: enabled ? 1 : 0.3
        background: Rectangle { radius: 10; color: Theme.fillField }
        contentItem: SymbolIcon {
            name: arrow.symbol
            size: 10
            color: Theme.text
        }
    }
    component Plain: TextField {
        color: Theme.text
        font.pixelSize: Theme.bodySize
        placeholderTextColor: Theme.textTertiary
        selectByMouse: true
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        background: Rectangle { radius: Theme.radiusRow; color: Theme.fillField }
    }
    component IconButton: AbstractButton {
        id: iconButton
        property string symbol
        property color tint: Theme.textFaint
        implicitWidth: 16
        implicitHeight: 16
        opacity: enabled ? 1 : 0.35
        hoverEnabled: true
        contentItem: SymbolIcon {
            name: iconButton.symbol
            size: Theme.captionSize
            color: iconButton.tint
        }
    }
    // A chip's name, which gives way, and its energy, which is always shown.
    component ChipLabel: Item {
        id: label
        property string name
        property int kcal
        property font font
        implicitWidth: chipName.implicitWidth + 4 + chipKcal.implicitWidth
        implicitHeight: chipKcal.implicitHeight
        Text {
            id: chipName
            objectName: "chipName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 4 - chipKcal.implicitWidth
            text: label.name
            elide: Text.ElideRight
            color: Theme.text
            font: label.font
        }
        Text {
            id: chipKcal
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: label.kcal
            color: Theme.textSoft
            font: label.font
        }
    }
    component Note: Text {
        color: Theme.textTertiary
        font.pixelSize: 10
        wrapMode: Text.Wrap
    }

    Row {
        anchors.fill: parent
        spacing: Theme.spacingColumns

        // --- the day -------------------------------------------------------
        Column {
            id: left
            width: 320
            height: parent.height
            spacing: Theme.spacingWide

            Row {
                spacing: 14
                CaloriesRing {
                    objectName: "ring"
                    width: 92
                    height: 92
                    kcal: day.store ? day.store.dayKcal : 0
                    budget: day.budget
                    animated: !(day.coordinator && day.coordinator.reduceMotion)
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingSmall
                    Row {
                        spacing: Theme.spacing
                        Arrow {
                            objectName: "previousDay"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "chevron.left"
                            onClicked: day.store.shiftDay(-1)
                        }
                        AbstractButton {
                            objectName: "dayLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: Math.max(84, implicitContentWidth)
                            implicitHeight: implicitContentHeight
                            onClicked: day.store.showToday()
                            contentItem: Text {
                                text: day.store ? day.store.dayLabel : ""
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.text
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }
                        }
                        Arrow {
                            objectName: "nextDay"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "chevron.right"
                            enabled: day.store !== null && !day.store.selectedIsToday
                            onClicked: day.store.shiftDay(1)
                        }
                    }
                    Text {
                        objectName: "dayTotal"
                        text: (day.store ? day.store.dayKcal : 0) + " of " + day.budget + " kcal"
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Medium
                    }
                    Text {
                        objectName: "maintenance"
                        text: "maintenance " + (day.profile.maintenance || 0)
                        color: Theme.textTertiary
                        font.pixelSize: Theme.captionSize
                    }
                    NotchButton {
                        objectName: "editProfile"
                        role: "secondary"
                        text: "Edit profile"
                        onClicked: day.edit()
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.spacingSmall
                RowLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Plain {
                        id: nameField
                        objectName: "mealName"
                        Layout.fillWidth: true
                        placeholderText: "Meal"
                        text: day.mealName
                        onTextEdited: day.mealName = text
                        onAccepted: day.kcalValid ? day.addMeal() : kcalField.forceActiveFocus()
                    }
                    Plain {
                        id: kcalField
                        objectName: "mealKcal"
                        Layout.preferredWidth: 52
                        leftPadding: 4
                        rightPadding: 4
                        horizontalAlignment: TextInput.AlignHCenter
                        placeholderText: "kcal"
                        text: day.mealKcal
                        onTextEdited: day.mealKcal = text
                        onAccepted: day.addMeal()
                    }
                    NotchButton {
                        objectName: "addMeal"
                        role: "primary"
                        text: "Add"
                        enabled: day.kcalValid
                        onClicked: day.addMeal()
                    }
                }
                Text {
                    objectName: "kcalHint"
                    visible: day.mealKcal.trim() !== "" && !day.kcalValid
                    text: "Enter the energy as a whole number from 1 to 20000 kcal."
                    color: Theme.tint(Theme.orange, 0.9)
                    font.pixelSize: Theme.captionSize
                }
            }

            Flickable {
                id: chips
                objectName: "chips"
                visible: day.store !== null && day.store.chips.length > 0
                width: parent.width
                height: chipRow.height
                contentWidth: chipRow.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: chipRow
                    spacing: 6
                    Repeater {
                        model: day.store ? day.store.chips : []
                        NotchButton {
                            id: chip
                            required property var modelData
                            readonly property string name: ShortText.line(modelData.name)
                            objectName: "chip-" + modelData.name
                            role: "secondary"
                            leftPadding: 10
                            rightPadding: 10
                            // Three always fit, so one long name never hides the rest.
                            width: Math.min(implicitWidth, (chips.width - 2 * chipRow.spacing) / 3)
                            hoverEnabled: true
                            text: name + " " + modelData.kcal
                            ToolTip.visible: hovered && implicitWidth > width
                            ToolTip.text: text
                            ToolTip.delay: 500
                            Accessible.name: "Log " + name + ", " + modelData.kcal + " kcal"
                            onClicked: day.store.logMeal(modelData.name, modelData.kcal)
                            contentItem: ChipLabel {
                                name: chip.name
                                kcal: chip.modelData.kcal
                                font: chip.font
                            }
                        }
                    }
                }
            }

            ScrollView {
                width: parent.width
                height: Math.max(0, left.height - y)
                clip: true
                contentWidth: availableWidth
                Column {
                    width: parent.width
                    spacing: 3
                    Text {
                        objectName: "emptyDay"
                        visible: day.store !== null && day.store.dayMeals.length === 0
                        width: parent.width
                        text: day.store && day.store.selectedIsToday ? "Nothing logged yet." : "Nothing logged on this day."
                        color: Theme.textTertiary
                        font.pixelSize: Theme.bodySize
                    }
                    Repeater {
                        model: day.store ? day.store.dayMeals : []
                        delegate: Rectangle {
                            id: row
                            required property var modelData
                            readonly property bool editing: day.editID === modelData.id
                            objectName: "meal-" + modelData.name
                            width: parent.width
                            height: rowContent.implicitHeight + 10
                            radius: Theme.radiusRow
                            color: editing ? Theme.fillField : Theme.fillListRow

                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                enabled: !row.editing
                                hoverEnabled: true
                                onClicked: day.startEditing(row.modelData)
                                ToolTip.visible: containsMouse && !row.editing
                                ToolTip.text: "Click to edit"
                                ToolTip.delay: 500
                            }
                            RowLayout {
                                id: rowContent
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                spacing: Theme.spacing
                                visible: !row.editing
                                Text {
                                    Layout.fillWidth: true
                                    text: ShortText.line(row.modelData.name)
                                    elide: Text.ElideRight
                                    color: Theme.text
                                    font.pixelSize: Theme.bodySize
                                }
                                TabularText {
                                    text: String(row.modelData.kcal)
                                    color: Theme.textSoft
                                    font: Qt.font({ pixelSize: Theme.bodySize })
                                }
                                Text {
                                    text: row.modelData.time
                                    color: Theme.textTertiary
                                    font.pixelSize: 10
                                }
                                IconButton {
                                    objectName: "deleteMeal"
                                    symbol: "xmark"
                                    onClicked: day.store.deleteMeal(row.modelData.id)
                                }
                            }
                            onEditingChanged: if (editing) editNameField.forceActiveFocus()
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                visible: row.editing
                                spacing: Theme.spacing
                                TextField {
                                    id: editNameField
                                    objectName: "editName"
                                    Layout.fillWidth: true
                                    padding: 0
                                    color: Theme.text
                                    font.pixelSize: Theme.bodySize
                                    background: null
                                    text: day.editName
                                    onTextEdited: day.editName = text
                                    onAccepted: editKcalField.forceActiveFocus()
                                }
                                TextField {
                                    id: editKcalField
                                    objectName: "editKcal"
                                    Layout.preferredWidth: 44
                                    padding: 0
                                    color: Theme.text
                                    font.pixelSize: Theme.bodySize
                                    horizontalAlignment: TextInput.AlignRight
                                    background: null
                                    text: day.editKcal
                                    onTextEdited: day.editKcal = text
                                    onAccepted: day.saveEdit()
                                }
                                IconButton {
                                    objectName: "saveEdit"
                                    symbol: "checkmark"
                                    tint: Theme.green
                                    enabled: day.wholeKcal(day.editKcal) > 0
                                    onClicked: day.saveEdit()
                                }
                                IconButton {
                                    objectName: "cancelEdit"
                                    symbol: "xmark"
                                    onClicked: day.editID = -1
                                }
                            }
                        }
                    }
                }
            }
        }

        // --- the week and the weight ---------------------------------------------
        Column {
            id: right
            width: parent.width - left.width - parent.spacing
            height: parent.height
            spacing: Theme.spacingMedium

            WeekBarChart {
                id: chart
                objectName: "weekChart"
                width: parent.width
                height: 128
                readonly property var week: day.store ? day.store.week : []
                readonly property int highest: Math.max(0, ...week.map(d => d.kcal))
                labels: week.map(d => d.label)
                goal: day.budget
                goalColor: Theme.textTertiary
                unit: "kcal"
                axisTop: 1.25 * Math.max(day.budget, highest)
                // Grey for a past day too sparse to count; otherwise green
                // within the budget and orange over it. A day is in one band.
                readonly property var grey: week.map(d => d.logged && !d.complete && d.id < 6)
                bands: [
                    { label: "sparse", color: Theme.tint(Theme.text, 0.35),
                      values: week.map((d, i) => grey[i] ? d.kcal : 0) },
                    { label: "over", color: Theme.tint(Theme.orange, 0.9),
                      values: week.map((d, i) => !grey[i] && d.kcal > day.budget ? d.kcal : 0) },
                    { label: "within", color: Theme.tint(Theme.green, 0.8),
                      values: week.map((d, i) => !grey[i] && d.kcal <= day.budget ? d.kcal : 0) }
                ]
            }

            Row {
                visible: day.store !== null && day.store.loggedDays > 0
                spacing: Theme.spacingColumns
                Repeater {
                    model: [
                        { name: "week", title: "This week", kcal: day.store ? day.store.weekDeficit : 0,
                          sub: day.store ? day.store.deficitWeight(day.store.weekDeficit) : "" },
                        { name: "sinceStart", title: "Since start", kcal: day.store ? day.store.allTimeDeficit : 0,
                          sub: day.store ? day.store.projectionText : "" }
                    ]
                    Column {
                        required property var modelData
                        spacing: 1
                        Text {
                            text: parent.modelData.title
                            color: Theme.textTertiary
                            font.pixelSize: Theme.captionSize
                        }
                        TabularText {
                            objectName: parent.modelData.name + "Deficit"
                            text: day.store ? day.store.formatDeficit(parent.modelData.kcal) : ""
                            font: Qt.font({ pixelSize: 15, weight: Font.DemiBold })
                        }
                        Text {
                            objectName: parent.modelData.name + "Sub"
                            text: parent.modelData.sub
                            color: Theme.textTertiary
                            font.pixelSize: Theme.captionSize
                        }
                    }
                }
            }
            Note {
                objectName: "incompleteNote"
                readonly property int count: day.store ? day.store.incompleteDays : 0
                visible: day.store !== null && day.store.loggedDays > 0 && count >= 1
                width: parent.width
                text: count + " day" + (count === 1 ? "" : "s") + " under 40% of budget skipped (grey bars). Use ‹ to fill them in."
            }
            Text {
                objectName: "firstDayNote"
                visible: day.store !== null && day.store.loggedDays === 0
                width: parent.width
                wrapMode: Text.Wrap
                text: "Log today's meals. From tomorrow you'll see your deficit here, and after a few days a projected date for "
                      + (day.store ? day.store.formatWeight(day.profile.goalKg || 0) : "") + "."
                color: Theme.textIdle
                font.pixelSize: Theme.captionSize
            }

            Row {
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Weight"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.captionSize
                }
                TextField {
                    objectName: "weightInput"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    topPadding: 4
                    bottomPadding: 4
                    leftPadding: 4
                    rightPadding: 4
                    horizontalAlignment: TextInput.AlignHCenter
                    color: Theme.text
                    font.pixelSize: Theme.captionSize
                    placeholderText: day.store ? day.store.formatWeight(day.profile.weightKg || 0) : ""
                    placeholderTextColor: Theme.textTertiary
                    selectByMouse: true
                    background: Rectangle { radius: Theme.radiusSegment; color: Theme.fillField }
                    text: day.weightInput
                    onTextEdited: day.weightInput = text
                    onAccepted: day.logWeight()
                }
                NotchButton {
                    objectName: "logWeight"
                    anchors.verticalCenter: parent.verticalCenter
                    role: "secondary"
                    text: "Log"
                    enabled: day.parsedWeightKg > 0
                    onClicked: day.logWeight()
                }
                Text {
                    objectName: "goalWeight"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "goal " + (day.store ? day.store.formatWeight(day.profile.goalKg || 0) : "")
                    color: Theme.textTertiary
                    font.pixelSize: Theme.captionSize
                }
                IconButton {
                    objectName: "removeWeight"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: day.store !== null && day.store.weights.length >= 1
                    symbol: "xmark"
                    ToolTip.visible: hovered
                    ToolTip.text: day.store ? day.store.lastWeightHelp : ""
                    ToolTip.delay: 500
                    onClicked: day.store.deleteLastWeight()
                }
            }
            Text {
                objectName: "weightHint"
                visible: day.weightInput.trim() !== "" && day.parsedWeightKg <= 0
                text: day.imperial ? "Enter a weight from 44.1 to 881.8 lb." : "Enter a weight from 20 to 400 kg."
                color: Theme.tint(Theme.orange, 0.9)
                font.pixelSize: Theme.captionSize
            }
            CaloriesWeightLine {
                objectName: "weightLine"
                visible: day.store !== null && day.store.weights.length >= 2
                width: parent.width
                height: 60
                unit: day.imperial ? "lb" : "kg"
                readonly property var weights: day.store ? day.store.weights : []
                points: weights.map(w => ({ x: w.date, y: day.imperial ? w.kg * day.poundsPerKilogram : w.kg }))
            }
        }
    }
}
