pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// Mode, what is timed, the clock, progress and the controls; laps on the
// right for the stopwatch.
Item {
    id: view
    property TimerEngine store
    property NotchCoordinator coordinator
    readonly property TimerEngine engine: store
    // Typing a countdown length.
    property bool editingTime: false
    property string timeInput: ""
    // Why the typed length was not taken.
    property string timeProblem: ""

    readonly property bool showLaps: engine && engine.mode === TimerEngine.Stopwatch && engine.laps.count > 0

    // Escape ends typing a length instead of closing the panel.
    function handleKey(key: int, modifiers: int): bool {
        if (editingTime && key === Qt.Key_Escape) {
            // The keyboard goes back to the clock it was typed into.
            const hadKeyboard = timeField.activeFocus
            stopTyping()
            if (hadKeyboard)
                clock.forceActiveFocus()
            return true
        }
        return false
    }
    // True when there was nothing typed or the typed length was taken.
    function takeTypedLength(): bool {
        if (!editingTime)
            return true
        timeProblem = engine.setCountdown(timeInput)
        if (timeProblem !== "")
            return false
        editingTime = false
        return true
    }
    function stopTyping() {
        editingTime = false
        timeProblem = ""
    }
    function startTyping() {
        if (!clock.canType)
            return
        timeInput = engine.display
        timeProblem = ""
        editingTime = true
    }

    // The clock as words: "12:41 left, paused", "3:05 elapsed".
    readonly property string clockWords: {
        if (!engine)
            return ""
        const time = engine.display.replace(/^0(\d:)/, "$1")
        if (engine.state === TimerEngine.Finished)
            //: The stopwatch's clock for a screen reader; %1 is the time ("3:05")
            return engine.mode === TimerEngine.Stopwatch ? qsTr("%1 elapsed, stopped").arg(time) : qsTr("Finished")
        const paused = engine.state === TimerEngine.Paused
        const idle = engine.state === TimerEngine.Idle
        if (engine.mode === TimerEngine.Stopwatch)
            //: The stopwatch's clock for a screen reader; %1 is the time ("3:05")
            return (paused ? qsTr("%1 elapsed, paused") : idle ? qsTr("%1 elapsed, not started") : qsTr("%1 elapsed")).arg(time)
        if (engine.mode === TimerEngine.Pomodoro && engine.pomodoroIsBreak)
            //: The timer's clock for a screen reader during a pomodoro break; %1 is the time left ("4:12")
            return (paused ? qsTr("%1 left of the break, paused") : idle ? qsTr("%1 left of the break, not started")
                           : qsTr("%1 left of the break")).arg(time)
        //: The timer's clock for a screen reader; %1 is the time left ("12:41")
        return (paused ? qsTr("%1 left, paused") : idle ? qsTr("%1 left, not started") : qsTr("%1 left")).arg(time)
    }

    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }
    Connections {
        target: view.engine
        function onStateChanged() {
            if (view.engine.state === TimerEngine.Finished)
                //: Said when the timer ends; %1 is what the person named it
                view.announce(view.engine.label !== "" ? qsTr("%1 finished").arg(view.engine.label) : qsTr("Timer finished"))
        }
        // A pomodoro runs on from focus to break and back.
        function onPomodoroIsBreakChanged() {
            if (view.engine.state === TimerEngine.Running)
                view.announce(view.engine.pomodoroIsBreak ? qsTr("Focus block done. Take a break.") : qsTr("Break over. Back to focus."))
        }
    }
    Component.onCompleted: {
        if (engine)
            engine.forgetUnusedLabel()
        if (coordinator)
            coordinator.keyHandlerView = view
    }
    Component.onDestruction: if (coordinator && coordinator.keyHandlerView === view) coordinator.keyHandlerView = null

    // Every control keeps its place whatever the mode and state, so a second
    // click lands where the first did: each part has a place of its own
    // that stays taken when the part is not offered, the whole stands in
    // the middle at one height, and the laps lie over the right-hand side.
    Column {
        id: main
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingMedium

        NotchSegmentedPicker {
            objectName: "modePicker"
            anchors.horizontalCenter: parent.horizontalCenter
            options: [
                //: A timer mode: focus blocks of 25 minutes with breaks between
                { value: TimerEngine.Pomodoro, label: qsTr("Pomodoro") },
                { value: TimerEngine.Countdown, label: qsTr("Countdown") },
                { value: TimerEngine.Stopwatch, label: qsTr("Stopwatch") }
            ]
            selection: view.engine ? view.engine.mode : -1
            label: qsTr("Timer mode")
            disabled: view.engine && view.engine.isActive
            onActivated: (value) => view.engine.mode = value
        }

        TextField {
            objectName: "timerLabel"
            width: 260
            anchors.horizontalCenter: parent.horizontalCenter
            placeholderText: qsTr("What are you timing?")
            Accessible.name: qsTr("What you are timing")
            placeholderTextColor: Theme.placeholder
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.fieldSize
            background: null
            selectByMouse: true
            text: view.engine ? view.engine.label : ""
            onTextEdited: view.engine.label = text
            FocusRing {
                shown: parent.activeFocus
                anchors.margins: -4
            }
        }

        Item {
            id: clock
            width: 260
            height: 64
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property bool canType: view.engine !== null && view.engine.mode === TimerEngine.Countdown
                                            && view.engine.state === TimerEngine.Idle
            onCanTypeChanged: if (!canType) view.stopTyping()
            objectName: "timerClock"
            // While a countdown waits, the clock is where its length is
            // typed: Enter or Space opens it for typing, as a click does.
            activeFocusOnTab: canType && !view.editingTime
            // A button has no children for a screen reader: not while typing.
            Accessible.role: canType && !view.editingTime ? Accessible.Button : Accessible.Clock
            Accessible.name: view.clockWords
            Accessible.description: canType && !view.editingTime ? qsTr("Press Enter to type a length") : ""
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    view.startTyping()
                    event.accepted = true
                }
            }
            FocusRing {
                shown: clock.activeFocus
            }

            TabularText {
                objectName: "timerDisplay"
                anchors.centerIn: parent
                visible: !view.editingTime
                text: view.engine ? view.engine.display : ""
                color: view.engine && view.engine.state === TimerEngine.Finished ? Theme.green : Theme.text
                font: Theme.clockFont

                HoverHandler { id: clockHover }
                ToolTip.visible: clockHover.hovered && clock.canType
                ToolTip.text: qsTr("Click to type a length")
                TapHandler {
                    onTapped: view.startTyping()
                }
            }

            TextField {
                id: timeField
                objectName: "timeInput"
                anchors.fill: parent
                visible: view.editingTime
                //: The form a length is typed in: minutes and seconds
                placeholderText: qsTr("mm:ss")
                placeholderTextColor: Theme.placeholder
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font: Theme.clockFont
                background: null
                padding: 0
                text: view.timeInput
                Accessible.name: qsTr("Countdown length")
                Accessible.description: view.timeProblem !== "" ? view.timeProblem
                                        :
                                        //: How to type a countdown length; mm:ss is minutes and seconds
                                          qsTr("Minutes, mm:ss or h:mm:ss, then Enter")
                onTextEdited: {
                    view.timeInput = text
                    view.timeProblem = ""
                }
                onVisibleChanged: if (visible) { forceActiveFocus(); selectAll() }
                FocusRing {
                    shown: parent.activeFocus
                }
                // A length that cannot be taken stays as typed, with the
                // reason under it.
                // Taken here rather than on accepted: the field passes Return
                // on, and the clock would open it again.
                Keys.onReturnPressed: enter()
                Keys.onEnterPressed: enter()
                function enter() {
                    if (!view.takeTypedLength())
                        view.announce(view.timeProblem)
                    else
                        clock.forceActiveFocus()
                }
            }
        }

        // The progress, the phase and what is said about the clock, in a
        // place of their own below it.
        Item {
            width: 320
            height: 4 + Theme.spacingMedium + 2 * (Theme.captionSize + 5)
            anchors.horizontalCenter: parent.horizontalCenter

            Item {
                id: progressLine
                objectName: "timerProgressLine"
                visible: view.engine && view.engine.progress >= 0
                width: 260
                height: 4
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property int percent: Math.round(100 * Math.max(0, view.engine ? view.engine.progress : 0))
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTr("Timer progress")
                //: %1 is a whole percentage
                Accessible.description: qsTr("%1% done").arg(percent)
                Rectangle { anchors.fill: parent; radius: Theme.radiusTrack; color: Theme.fillTrack }
                Rectangle {
                    objectName: "timerProgress"
                    width: parent.width * Math.max(0, view.engine ? view.engine.progress : 0)
                    height: parent.height
                    radius: Theme.radiusTrack
                    color: Theme.fillSolid
                }
            }

            Column {
                y: 4 + Theme.spacingMedium
                width: parent.width
                spacing: Theme.spacingHair

                Text {
                    objectName: "timeProblem"
                    visible: view.editingTime && view.timeProblem !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: view.timeProblem
                    color: Theme.tint(Theme.orange, 0.9)
                    font.pixelSize: Theme.captionSize
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
                Text {
                    objectName: "pomodoroPhase"
                    visible: view.engine && view.engine.mode === TimerEngine.Pomodoro
                    anchors.horizontalCenter: parent.horizontalCenter
                    //: The pomodoro's phase under the clock
                    text: view.engine && view.engine.pomodoroIsBreak ? qsTr("Break") : qsTr("Focus")
                    color: Theme.textTertiary
                    font.pixelSize: Theme.captionSize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "finishedWhileAway"
                    visible: view.engine && view.engine.finishedWhileAway
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Finished while you were away")
                    color: Theme.green
                    font.pixelSize: Theme.captionSize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        // The presets' place stays taken when they are not offered.
        Item {
            width: 260
            height: primary.implicitHeight
            anchors.horizontalCenter: parent.horizontalCenter
            Row {
                id: presets
                objectName: "presets"
                visible: view.engine && view.engine.mode === TimerEngine.Countdown
                         && view.engine.state === TimerEngine.Idle
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Repeater {
                    model: [5, 10, 15, 25, 45]
                    delegate: NotchButton {
                        required property int modelData
                        objectName: "preset_" + modelData
                        //: A countdown length on a small button: %1 minutes ("5m")
                        text: qsTr("%1m").arg(modelData)
                        Accessible.name: qsTr("%n minute(s)", "", modelData)
                        Accessible.checkable: true
                        Accessible.checked: role === "primary"
                        role: view.engine.countdownSeconds === modelData * 60 ? "primary" : "secondary"
                        onClicked: {
                            view.engine.setCountdown(String(modelData))
                            view.stopTyping()
                        }
                    }
                }
            }
        }

        // The start/pause button stands in the middle at the width of its
        // widest text; what acts on the running timer sits to its left, Reset
        // to its right.
        Item {
            id: controls
            objectName: "controls"
            width: view.width
            height: primary.implicitHeight
            readonly property bool active: view.engine !== null && view.engine.isActive
            readonly property int state: view.engine ? view.engine.state : TimerEngine.Idle
            readonly property bool stopwatch: view.engine !== null && view.engine.mode === TimerEngine.Stopwatch
            readonly property bool focusBlock: view.engine !== null && view.engine.mode === TimerEngine.Pomodoro
                                               && !view.engine.pomodoroIsBreak

            TextMetrics { id: startText; font: primary.font; text: qsTr("Start") }
            TextMetrics { id: pauseText; font: primary.font; text: qsTr("Pause") }
            TextMetrics { id: resumeText; font: primary.font; text: qsTr("Resume") }
            TextMetrics { id: finishText; font: primary.font; text: qsTr("Finish") }
            TextMetrics { id: skipText; font: primary.font; text: qsTr("Skip break") }

            NotchButton {
                id: primary
                objectName: "primaryControl"
                Accessible.name: text
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.ceil(Math.max(startText.advanceWidth, pauseText.advanceWidth, resumeText.advanceWidth))
                       + leftPadding + rightPadding
                role: "primary"
                text: controls.state === TimerEngine.Running ? pauseText.text
                    : controls.state === TimerEngine.Paused ? resumeText.text : startText.text
                onClicked: {
                    if (controls.state === TimerEngine.Running)
                        view.engine.pause()
                    // A length typed and not yet entered is the one to start.
                    else if (view.takeTypedLength())
                        view.engine.start()
                }
            }

            Row {
                anchors.right: primary.left
                anchors.rightMargin: Theme.spacingMedium
                spacing: Theme.spacingMedium
                NotchButton {
                    objectName: "lapControl"
                    Accessible.name: text
                    visible: controls.stopwatch && controls.state === TimerEngine.Running
                    role: "secondary"
                    //: Button: record a lap of the stopwatch
                    text: qsTr("Lap")
                    onClicked: view.engine.lap()
                }
                NotchButton {
                    objectName: "addOneControl"
                    visible: controls.active && !controls.stopwatch
                    role: "secondary"
                    text: "+1"
                    Accessible.name: qsTr("Add %n minute(s)", "", 1)
                    onClicked: view.engine.addMinutes(1)
                }
                NotchButton {
                    objectName: "addFiveControl"
                    visible: controls.active && !controls.stopwatch
                    role: "secondary"
                    text: "+5"
                    Accessible.name: qsTr("Add %n minute(s)", "", 5)
                    onClicked: view.engine.addMinutes(5)
                }
                NotchButton {
                    objectName: "finishControl"
                    Accessible.name: text
                    visible: controls.active && !controls.stopwatch
                    // "Skip break" and "Finish" take the same room.
                    width: Math.ceil(Math.max(finishText.advanceWidth, skipText.advanceWidth))
                           + leftPadding + rightPadding
                    role: "secondary"
                    text: view.engine && view.engine.mode === TimerEngine.Pomodoro && view.engine.pomodoroIsBreak
                          ? skipText.text : finishText.text
                    ToolTip.visible: hovered && controls.focusBlock
                    ToolTip.text: qsTr("Ends the focus block; it counts as a pomodoro once 25 minutes have run")
                    onClicked: view.engine.finishEarly()
                }
            }

            NotchButton {
                objectName: "resetControl"
                Accessible.name: text
                anchors.left: primary.right
                anchors.leftMargin: Theme.spacingMedium
                visible: controls.active || controls.state === TimerEngine.Finished
                role: "secondary"
                text: qsTr("Reset")
                onClicked: view.engine.reset()
            }
        }
    }

    Column {
        id: laps
        objectName: "laps"
        visible: view.showLaps
        anchors.right: parent.right
        width: 200
        height: parent.height
        spacing: Theme.spacingSmall

        Text {
            text: qsTr("Laps")
            color: Theme.textTertiary
            font.pixelSize: Theme.captionSize
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ListView {
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Laps")
            width: parent.width
            height: parent.height - 20
            clip: true
            spacing: Theme.spacingHair
            model: view.engine ? view.engine.laps : null
            delegate: Rectangle {
                id: lap
                required property int number
                required property string split
                required property string total
                width: ListView.view.width
                height: 24
                radius: Theme.radiusRow
                color: Theme.fillRow
                objectName: "lapRow"
                // One line for a screen reader instead of three pieces.
                Accessible.role: Accessible.ListItem
                //: One lap for a screen reader: %1 its number, %2 its own time, %3 the time so far
                Accessible.name: qsTr("Lap %1: %2, total %3").arg(lap.number).arg(lap.split).arg(lap.total)
                Text {
                    x: 8
                    width: 22
                    anchors.verticalCenter: parent.verticalCenter
                    text: lap.number
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
                TabularText {
                    objectName: "lapSplit"
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: lap.split
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
                TabularText {
                    objectName: "lapTotal"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: lap.total
                    color: Theme.textTertiary
                    font.pixelSize: Theme.bodySize
                }
            }
        }
    }
}
