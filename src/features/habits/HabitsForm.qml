pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// The form for one habit: name, icon, colour, days, kind (with its target
// or source) and reminder; saves through the store's rules.
Column {
    id: form
    objectName: "form"
    property HabitsStore store
    // The working copy, as the store hands habits out.
    property var draft: ({})
    readonly property string draftProblem: store && visible ? store.draftProblem(draft) : ""
    // Another habit already goes by the draft's name; said at the field.
    readonly property string nameProblem: store && visible ? store.draftNameProblem(draft) : ""
    // Cancelled, or saved.
    signal closed()

    readonly property var icons: ["checkmark", "figure.walk", "figure.run", "dumbbell", "book", "pencil",
        "brain.head.profile", "leaf", "moon", "sunrise", "bed.double", "heart", "pills", "fork.knife",
        "cup.and.saucer", "drop", "wind", "music.note", "paintbrush", "camera", "phone", "bicycle",
        "sparkles", "star"]
    readonly property var colors: ["#5B8DEF", "#F2994A", "#27AE60", "#EB5757", "#9B51E0", "#F2C94C",
        "#2D9CDB", "#BB6BD9"]
    readonly property var kinds: [
        //: A kind of habit: ticked off once a day. A short label of a three-way picker.
        { value: "check", label: qsTr("Check") },
        //: A kind of habit: tapped a number of times a day. A short label of a three-way picker.
        { value: "count", label: qsTr("Count") },
        //: A kind of habit: ticked by another tool's figure (water, breathing…). A short label of a three-way picker.
        { value: "linked", label: qsTr("Auto") }]
    // The person's own weekday names, Monday first (Qt counts Sunday as 0).
    function weekdayNames(format: int): var {
        const names = []
        for (let day = 1; day <= 7; ++day)
            names.push(Qt.locale().standaloneDayName(day % 7, format))
        return names
    }
    readonly property var dayLetters: weekdayNames(Locale.NarrowFormat)
    readonly property var dayNames: weekdayNames(Locale.LongFormat)
    // What each colour is called when read out.
    readonly property var colorNames: ({
        //: A habit's colour, read out as "Colour blue".
        "#5B8DEF": qsTr("blue"),
        //: A habit's colour, read out as "Colour orange".
        "#F2994A": qsTr("orange"),
        //: A habit's colour, read out as "Colour green".
        "#27AE60": qsTr("green"),
        //: A habit's colour, read out as "Colour red".
        "#EB5757": qsTr("red"),
        //: A habit's colour, read out as "Colour purple".
        "#9B51E0": qsTr("purple"),
        //: A habit's colour, read out as "Colour yellow".
        "#F2C94C": qsTr("yellow"),
        //: A habit's colour, read out as "Colour sky blue".
        "#2D9CDB": qsTr("sky blue"),
        //: A habit's colour, read out as "Colour violet".
        "#BB6BD9": qsTr("violet") })
    // What each icon shows, when read out.
    readonly property var iconNames: ({
        //: A habit's icon, read out as "Icon check mark".
        "checkmark": qsTr("check mark"),
        //: A habit's icon: a walking figure.
        "figure.walk": qsTr("walking"),
        //: A habit's icon: a running figure.
        "figure.run": qsTr("running"),
        //: A habit's icon.
        "dumbbell": qsTr("dumbbell"),
        //: A habit's icon.
        "book": qsTr("book"),
        //: A habit's icon.
        "pencil": qsTr("pencil"),
        //: A habit's icon: a head with a brain.
        "brain.head.profile": qsTr("brain"),
        //: A habit's icon.
        "leaf": qsTr("leaf"),
        //: A habit's icon.
        "moon": qsTr("moon"),
        //: A habit's icon.
        "sunrise": qsTr("sunrise"),
        //: A habit's icon.
        "bed.double": qsTr("bed"),
        //: A habit's icon.
        "heart": qsTr("heart"),
        //: A habit's icon.
        "pills": qsTr("pills"),
        //: A habit's icon.
        "fork.knife": qsTr("fork and knife"),
        //: A habit's icon.
        "cup.and.saucer": qsTr("cup and saucer"),
        //: A habit's icon: a drop of water.
        "drop": qsTr("drop"),
        //: A habit's icon.
        "wind": qsTr("wind"),
        //: A habit's icon.
        "music.note": qsTr("music note"),
        //: A habit's icon.
        "paintbrush": qsTr("paintbrush"),
        //: A habit's icon.
        "camera": qsTr("camera"),
        //: A habit's icon.
        "phone": qsTr("phone"),
        //: A habit's icon.
        "bicycle": qsTr("bicycle"),
        //: A habit's icon.
        "sparkles": qsTr("sparkles"),
        //: A habit's icon.
        "star": qsTr("star") })

    // Arrows move along a row of choices (icons, colours, days); Left/Right
    // and Up/Down alike, so the Flow of icons is one line to the keyboard.
    function stepKey(event: KeyEvent, repeater: Repeater, index: int): bool {
        const delta = event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1
                    : event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : 0
        const next = delta !== 0 ? repeater.itemAt(index + delta) : null
        if (!next)
            return false
        next.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // Starts on the habit with this id; 0: a new one.
    function begin(id: real) {
        draft = store.draft(id)
    }
    // Whether the keyboard is in the form.
    function holdsFocus(): bool {
        for (let item = Window.activeFocusItem; item; item = item.parent)
            if (item === form)
                return true
        return false
    }
    function edit(changes) {
        draft = Object.assign({}, draft, changes)
    }
    function commit() {
        if (draftProblem !== "")
            return
        if (store.saveDraft(draft))
            closed()
    }
    function toggleDay(position: int) {
        const schedule = String(draft.schedule)
        if (position >= schedule.length)
            return
        const on = schedule[position] === "1"
        edit({ schedule: schedule.substring(0, position) + (on ? "0" : "1") + schedule.substring(position + 1) })
    }
    // "Pick…" (none yet), then what the source can be taken of (projects).
    function categoryOptions(categories) {
        //: The project picker of a habit that follows a project's hours, before one is picked.
        const options = [{ value: 0, label: qsTr("Pick…") }]
        for (let i = 0; i < categories.length; ++i)
            options.push(categories[i])
        return options
    }
    // What the store says of a source: its unit, goal and subjects.
    function sourceOf(source: string): var {
        const sources = store ? store.sources : null
        const row = sources && sources.count > 0 ? sources.indexOf("value", source) : -1
        if (row < 0)
            return { value: source, label: source, unit: "", ownGoal: false, goalNote: "", takesSubject: false, subjects: [] }
        return { value: source, label: sources.get(row, "label"), unit: sources.get(row, "unit"),
            ownGoal: sources.get(row, "ownGoal"), goalNote: sources.get(row, "goalNote"),
            takesSubject: sources.get(row, "takesSubject"), subjects: sources.get(row, "subjects") }
    }
    function pad(n: int): string {
        return n < 10 ? "0" + n : String(n)
    }

    spacing: Theme.spacingMedium
    readonly property bool linked: draft.kind === "linked"
    // What the store says of the source the draft follows.
    readonly property var source: sourceOf(String(draft.source))

    Text {
        objectName: "formTitle"
        text: form.draft.id ? qsTr("Edit habit") : qsTr("New habit")
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: Theme.text
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    TextField {
        id: nameField
        objectName: "nameField"
        Accessible.name: qsTr("Habit name")
        Accessible.description: form.nameProblem
        width: parent.width
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        placeholderText: qsTr("Habit name")
        placeholderTextColor: Theme.textTertiary
        color: Theme.text
        font.pixelSize: Theme.bodySize
        selectByMouse: true
        background: Rectangle {
            radius: Theme.radiusControl
            color: Theme.fillField
            FocusRing {
                shown: nameField.activeFocus
                radius: Theme.radiusControl
            }
        }
        text: form.draft.name !== undefined ? form.draft.name : ""
        onTextEdited: form.edit({ name: text })
        // The form opens ready to type the name.
        onVisibleChanged: if (visible) forceActiveFocus()
    }
    Text {
        objectName: "nameProblem"
        visible: text !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        width: parent.width
        wrapMode: Text.Wrap
        text: form.nameProblem
        color: Theme.tint(Theme.orange, 0.9)
        font.pixelSize: Theme.captionSize
    }
    Flow {
        width: parent.width
        spacing: 4
        Repeater {
            id: iconButtons
            model: form.icons
            delegate: AbstractButton {
                id: iconButton
                required property string modelData
                required property int index
                readonly property bool chosen: form.draft.icon === modelData
                objectName: "icon-" + modelData
                width: 26
                height: 22
                // One stop for Tab, at the chosen icon; the arrows go along.
                activeFocusOnTab: chosen || activeFocus
                //: An icon button of the habit form; %1 what it shows ("book").
                Accessible.name: qsTr("Icon %1").arg(form.iconNames[modelData] || modelData.replace(/\./g, " "))
                Accessible.checkable: true
                Accessible.checked: chosen
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        iconButton.clicked()
                    else if (!form.stepKey(event, iconButtons, iconButton.index))
                        return
                    event.accepted = true
                }
                FocusRing {
                    shown: iconButton.visualFocus
                    radius: 5
                }
                onClicked: form.edit({ icon: modelData })
                background: Rectangle {
                    radius: 5
                    color: form.draft.icon === iconButton.modelData ? Qt.rgba(1, 1, 1, 0.25) : Theme.fillSurface
                }
                contentItem: SymbolIcon {
                    name: iconButton.modelData
                    size: 11
                    color: Theme.text
                }
            }
        }
    }
    // The colours and the days share a line: with a name problem and a
    // source shown, the form still keeps its buttons in view.
    Row {
        spacing: Theme.spacingSection
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingMedium
            Repeater {
                id: colorButtons
                model: form.colors
                delegate: AbstractButton {
                    id: colorButton
                    required property string modelData
                    required property int index
                    objectName: "color-" + modelData
                    width: 14
                    height: 14
                    activeFocusOnTab: form.draft.color === modelData || activeFocus
                    //: A colour button of the habit form; %1 the colour's name ("blue").
                    Accessible.name: qsTr("Colour %1").arg(form.colorNames[modelData] || modelData)
                    Accessible.checkable: true
                    Accessible.checked: form.draft.color === modelData
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            colorButton.clicked()
                        else if (!form.stepKey(event, colorButtons, colorButton.index))
                            return
                        event.accepted = true
                    }
                    FocusRing {
                        shown: colorButton.visualFocus
                        anchors.margins: -3
                        radius: 10
                    }
                    onClicked: form.edit({ color: modelData })
                    background: Rectangle {
                        radius: 7
                        color: HexColor.parse(colorButton.modelData)
                        border.width: form.draft.color === colorButton.modelData ? 2 : 0
                        border.color: Theme.text
                    }
                }
            }
        }
        Row {
            spacing: 4
            Caption {
                width: 40
                anchors.verticalCenter: parent.verticalCenter
                //: Label of the weekday buttons: on which days the habit is due.
                text: qsTr("Days")
            }
            Repeater {
                id: dayButtons
                model: 7
                delegate: AbstractButton {
                    id: dayButton
                    required property int index
                    readonly property bool on: String(form.draft.schedule).charAt(index) === "1"
                    objectName: "day-" + index
                    width: 24
                    height: 22
                    Accessible.name: form.dayNames[index]
                    Accessible.checkable: true
                    Accessible.checked: on
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            dayButton.clicked()
                        else if (!form.stepKey(event, dayButtons, dayButton.index))
                            return
                        event.accepted = true
                    }
                    FocusRing {
                        shown: dayButton.visualFocus
                        radius: 5
                    }
                    onClicked: form.toggleDay(index)
                    background: Rectangle {
                        radius: 5
                        color: dayButton.on ? Theme.fillSolid : Theme.fillField
                    }
                    contentItem: Text {
                        text: form.dayLetters[dayButton.index]
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.captionSize
                        font.weight: Font.Medium
                        color: dayButton.on ? Theme.textOnLight : Theme.textSecondary
                    }
                }
            }
            NotchButton {
                objectName: "allDays"
                role: "secondary"
                topPadding: 3
                bottomPadding: 3
                //: A short button after the weekday buttons: due every day.
                text: qsTr("All")
                Accessible.name: qsTr("All days")
                onClicked: form.edit({ schedule: "1111111" })
            }
        }
    }
    Row {
        spacing: Theme.spacingMedium
        Caption {
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            //: Label of the picker of the habit's kind (check, count, auto).
            text: qsTr("Type")
        }
        NotchSegmentedPicker {
            objectName: "kindPicker"
            Accessible.name: qsTr("Type")
            anchors.verticalCenter: parent.verticalCenter
            options: form.kinds
            selection: form.draft.kind
            onActivated: (kind) => form.edit({ kind: kind })
        }
        NotchStepper {
            objectName: "countStepper"
            label: qsTr("Times per day")
            anchors.verticalCenter: parent.verticalCenter
            visible: form.draft.kind === "count"
            value: form.draft.target !== undefined ? form.draft.target : 1
            from: 1
            to: 50
            //: How many times a day a habit is to be done: %1 times.
            text: qsTr("%1 per day").arg(value)
            onPicked: (target) => form.edit({ target: target })
        }
    }
    Row {
        visible: form.linked
        spacing: Theme.spacingMedium
        Caption {
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            //: Label of the picker of what ticks an automatic habit (water, breathing…).
            text: qsTr("From")
        }
        NotchMenuPicker {
            objectName: "sourcePicker"
            //: %1: what the automatic habit follows ("Water").
            Accessible.name: qsTr("Follows: %1").arg(displayText)
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            options: form.store ? form.store.sources : []
            selection: form.draft.source
            onPicked: (source) => form.edit({ source: source })
        }
        NotchMenuPicker {
            objectName: "categoryPicker"
            //: %1: which project the automatic habit follows.
            Accessible.name: qsTr("Subject: %1").arg(displayText)
            anchors.verticalCenter: parent.verticalCenter
            visible: form.source.takesSubject
            width: 120
            options: form.categoryOptions(form.source.subjects || [])
            selection: form.draft.sourceCategoryId
            onPicked: (id) => form.edit({ sourceCategoryId: id })
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            visible: form.source.goalNote !== ""
            color: Theme.textTertiary
            text: form.source.goalNote
        }
        NotchStepper {
            objectName: "linkedStepper"
            label: qsTr("Daily goal")
            anchors.verticalCenter: parent.verticalCenter
            visible: !form.source.ownGoal
            value: form.draft.target !== undefined ? form.draft.target : 1
            from: 1
            to: 600
            //: A daily goal: %1 the amount, %2 its unit ("30 min").
            text: form.source.unit !== "" ? qsTr("%1 %2").arg(value).arg(form.source.unit) : String(value)
            onPicked: (target) => form.edit({ target: target })
        }
    }
    Row {
        spacing: Theme.spacingMedium
        NotchSwitch {
            objectName: "remindSwitch"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Remind at")
            checked: form.draft.reminderOn === true
            onToggled: {
                form.edit({ reminderOn: checked })
                checked = Qt.binding(() => form.draft.reminderOn === true)
            }
        }
        NotchMenuPicker {
            objectName: "hourPicker"
            //: %1: the hour the reminder goes off ("09").
            Accessible.name: qsTr("Reminder hour: %1").arg(displayText)
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            enabled: form.draft.reminderOn === true
            readonly property int minutes: form.draft.reminderMinutes !== undefined ? form.draft.reminderMinutes : 540
            options: Array.from({ length: 24 }, (_, hour) => ({ value: hour, label: form.pad(hour) }))
            selection: Math.floor(minutes / 60)
            onPicked: (hour) => form.edit({ reminderMinutes: hour * 60 + minutes % 60 })
        }
        NotchMenuPicker {
            objectName: "minutePicker"
            //: %1: the minute the reminder goes off ("30").
            Accessible.name: qsTr("Reminder minute: %1").arg(displayText)
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            enabled: form.draft.reminderOn === true
            readonly property int minutes: form.draft.reminderMinutes !== undefined ? form.draft.reminderMinutes : 540
            // Every five minutes, and the minute already set.
            options: Array.from({ length: 60 }, (_, minute) => minute)
                .filter(minute => minute % 5 === 0 || minute === minutes % 60)
                .map(minute => ({ value: minute, label: form.pad(minute) }))
            selection: minutes % 60
            onPicked: (minute) => form.edit({ reminderMinutes: Math.floor(minutes / 60) * 60 + minute })
        }
    }
    Row {
        spacing: Theme.spacingMedium
        NotchButton {
            objectName: "cancelForm"
            role: "secondary"
            text: qsTr("Cancel")
            Accessible.name: qsTr("Cancel editing the habit")
            onClicked: form.closed()
        }
        NotchButton {
            objectName: "saveForm"
            role: "primary"
            // Says what is missing while the habit cannot be saved.
            text: form.draftProblem !== "" ? form.draftProblem : qsTr("Save")
            enabled: form.draftProblem === ""
            Accessible.name: qsTr("Save habit")
            Accessible.description: form.draftProblem
            onClicked: form.commit()
        }
    }
}
