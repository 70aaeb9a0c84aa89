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

    // What is being typed; kept while the day changes.
    property string mealName: ""
    property string mealKcal: ""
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
    // The keyboard stays in the list: on the row that took the deleted
    // one's place, else the one above, else the entry field.
    function deleteMeal(id: real, index: int, hadFocus: bool) {
        store.deleteMeal(id)
        if (hadFocus && !focusMeal(Math.min(index, mealRows.count - 1)))
            nameField.forceActiveFocus()
    }
    function focusMeal(index: int): bool {
        const row = index >= 0 ? mealRows.itemAt(index) : null
        if (row)
            row.forceActiveFocus()
        return row !== null
    }
    function startEditing(id: real, name: string, kcal: real) {
        editID = id
        editName = name
        editKcal = String(kcal)
    }
    function rowOf(id: real): CaloriesMealRow {
        for (let i = 0; i < mealRows.count; ++i) {
            const row = mealRows.itemAt(i) as CaloriesMealRow
            if (row && row.mealId === id)
                return row
        }
        return null
    }
    function keyboardInEdit(): bool {
        const row = rowOf(editID)
        return row !== null && row.keyboardInEditor
    }
    // Ends the edit; the keyboard, if it was in the edit, goes back to the
    // meal's row (made anew when the meal changed).
    function endEdit(hadKeys: bool) {
        const id = editID
        editID = -1
        const row = hadKeys ? rowOf(id) : null
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    function saveEdit() {
        const kcal = wholeKcal(editKcal)
        if (kcal <= 0)
            return
        const hadKeys = keyboardInEdit()
        // Left open with what was typed when it could not be saved.
        if (store.updateMeal(editID, editName, kcal))
            endEdit(hadKeys)
    }

    component Arrow: AbstractButton {
        id: arrow
        property string symbol
        implicitWidth: 20
        implicitHeight: 20
        opacity: enabled ? 1 : 0.3
        Keys.onReturnPressed: arrow.clicked()
        Keys.onEnterPressed: arrow.clicked()
        background: Rectangle { radius: 10; color: Theme.fillField }
        contentItem: SymbolIcon {
            name: arrow.symbol
            size: 10
            color: Theme.text
        }
        FocusRing {
            shown: arrow.visualFocus
            radius: 10
        }
    }
    component Plain: TextField {
        id: plain
        color: Theme.text
        font.pixelSize: Theme.bodySize
        placeholderTextColor: Theme.textTertiary
        selectByMouse: true
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        background: Rectangle {
            radius: Theme.radiusRow
            color: Theme.fillField
            FocusRing {
                shown: plain.activeFocus
                radius: Theme.radiusRow
            }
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
                            Accessible.name: qsTr("Previous day")
                            onClicked: day.store.shiftDay(-1)
                        }
                        AbstractButton {
                            id: dayLabel
                            objectName: "dayLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: Math.max(84, implicitContentWidth)
                            implicitHeight: implicitContentHeight
                            readonly property string label: day.store ? day.store.dayLabel : ""
                            // The day shown is what the button says; going back to today is what it does.
                            //: The day shown, as a button that goes back to today; %1 is "Yesterday" or "Mon 9 Mar"
                            Accessible.name: day.store && day.store.selectedIsToday ? label : qsTr("%1, go to today").arg(label)
                            Keys.onReturnPressed: dayLabel.clicked()
                            Keys.onEnterPressed: dayLabel.clicked()
                            onClicked: day.store.showToday()
                            FocusRing {
                                shown: dayLabel.visualFocus
                                radius: Theme.radiusSmall
                            }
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
                            Accessible.name: qsTr("Next day")
                            enabled: day.store !== null && !day.store.selectedIsToday
                            onClicked: day.store.shiftDay(1)
                        }
                    }
                    Text {
                        objectName: "dayTotal"
                        //: Energy eaten on the day against the daily budget: "250 of 1855 kcal"
                        text: qsTr("%1 of %2 kcal").arg(day.store ? day.store.dayKcal : 0).arg(day.budget)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Medium
                    }
                    Text {
                        objectName: "maintenance"
                        //: Small type under the day's total: the energy that keeps the weight as it is, in kcal
                        text: qsTr("maintenance %1").arg(day.profile.maintenance || 0)
                        Accessible.role: Accessible.StaticText
                        //: The energy that keeps the weight as it is, for a screen reader
                        Accessible.name: qsTr("Maintenance %1 kcal").arg(day.profile.maintenance || 0)
                        color: Theme.textTertiary
                        font.pixelSize: Theme.captionSize
                    }
                    NotchButton {
                        objectName: "editProfile"
                        role: "secondary"
                        text: qsTr("Edit profile")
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
                        //: Placeholder of the field for a meal's name
                        placeholderText: qsTr("Meal")
                        Accessible.name: qsTr("Meal name")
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
                        //: Placeholder of the meal's energy field; kilocalories
                        placeholderText: qsTr("kcal")
                        //: Name of the meal's energy field
                        Accessible.name: qsTr("Calories")
                        Accessible.description: kcalHint.visible ? kcalHint.text : qsTr("kcal, a whole number")
                        text: day.mealKcal
                        onTextEdited: day.mealKcal = text
                        onAccepted: day.addMeal()
                    }
                    NotchButton {
                        objectName: "addMeal"
                        role: "primary"
                        //: Adds the meal typed
                        text: qsTr("Add")
                        enabled: day.kcalValid
                        onClicked: day.addMeal()
                    }
                }
                Text {
                    id: kcalHint
                    objectName: "kcalHint"
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                    visible: day.mealKcal.trim() !== "" && !day.kcalValid
                    //: %1 is the largest meal, 20000
                    text: qsTr("Enter the energy as a whole number from 1 to %1 kcal.").arg(day.maxMealKcal)
                    color: Theme.tint(Theme.orange, 0.9)
                    font.pixelSize: Theme.captionSize
                }
            }

            Flickable {
                id: chips
                objectName: "chips"
                visible: day.store !== null && day.store.chips.count > 0
                width: parent.width
                height: chipRow.height
                contentWidth: chipRow.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                function show(item: Item) {
                    if (item.x < contentX)
                        contentX = item.x
                    else if (item.x + item.width > contentX + width)
                        contentX = item.x + item.width - width
                }
                Row {
                    id: chipRow
                    spacing: 6
                    Repeater {
                        model: day.store ? day.store.chips : null
                        NotchButton {
                            id: chip
                            required property string name
                            required property string label
                            required property real kcal
                            objectName: "chip-" + name
                            role: "secondary"
                            leftPadding: 10
                            rightPadding: 10
                            // Three always fit, so one long name never hides the rest.
                            width: Math.min(implicitWidth, (chips.width - 2 * chipRow.spacing) / 3)
                            hoverEnabled: true
                            // The name the person typed goes in last, so a "%1" in it stays as typed.
                            //: A quick-add button: %2 is the meal's name, %1 its kcal
                            text: qsTr("%2 %1", "meal name and kcal").arg(kcal).arg(label)
                            ToolTip.visible: hovered && implicitWidth > width
                            ToolTip.text: text
                            ToolTip.delay: 500
                            //: A quick-add button for a screen reader; %2 is the meal's name, %1 its energy
                            Accessible.name: qsTr("Log %2, %1 kcal").arg(kcal).arg(label)
                            // Scrolled into sight when the keyboard reaches a chip out of it.
                            onActiveFocusChanged: if (activeFocus) chips.show(chip)
                            onClicked: day.store.logMeal(chip.name, chip.kcal)
                            contentItem: ChipLabel {
                                name: chip.label
                                kcal: chip.kcal
                                font: chip.font
                            }
                        }
                    }
                }
            }

            ScrollView {
                id: meals
                width: parent.width
                ScrollBar.vertical: ScrollBar {
                    parent: meals
                    x: meals.mirrored ? 0 : meals.width - width
                    y: meals.topPadding
                    height: meals.availableHeight
                    Accessible.name: qsTr("Scroll the meals")
                }
                ScrollBar.horizontal: ScrollBar {
                    policy: ScrollBar.AlwaysOff
                    Accessible.name: qsTr("Scroll the meals sideways")
                }
                // Scrolls so the row the keyboard reached is in sight.
                function show(item: Item) {
                    const list = meals.contentItem as Flickable
                    if (!list)
                        return
                    const top = item.mapToItem(list.contentItem, 0, 0).y
                    if (top < list.contentY)
                        list.contentY = top
                    else if (top + item.height > list.contentY + list.height)
                        list.contentY = top + item.height - list.height
                }
                height: Math.max(0, left.height - y)
                clip: true
                contentWidth: availableWidth
                Column {
                    width: parent.width
                    spacing: 3
                    Text {
                        objectName: "emptyDay"
                        visible: day.store !== null && day.store.dayMeals.count === 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        text: day.store && day.store.selectedIsToday ? qsTr("Nothing logged yet.") : qsTr("Nothing logged on this day.")
                        color: Theme.textTertiary
                        font.pixelSize: Theme.bodySize
                    }
                    Repeater {
                        id: mealRows
                        model: day.store ? day.store.dayMeals : null
                        delegate: CaloriesMealRow {
                            id: row
                            required property int index
                            width: parent.width
                            editing: day.editID === row.mealId
                            editName: day.editName
                            editKcal: day.editKcal
                            editValid: day.wholeKcal(day.editKcal) > 0
                            onEditRequested: day.startEditing(row.mealId, row.name, row.kcal)
                            onEditNameEdited: (text) => day.editName = text
                            onEditKcalEdited: (text) => day.editKcal = text
                            onSaveRequested: day.saveEdit()
                            onCancelRequested: day.endEdit(day.keyboardInEdit())
                            onDeleteRequested: day.deleteMeal(row.mealId, row.index, row.activeFocus)
                            onMoveFocus: (delta) => day.focusMeal(row.index + delta)
                            onActiveFocusChanged: if (activeFocus) meals.show(row)
                        }
                    }
                }
            }
        }

        CaloriesProgress {
            width: parent.width - left.width - parent.spacing
            height: parent.height
            store: day.store
        }
    }
}
