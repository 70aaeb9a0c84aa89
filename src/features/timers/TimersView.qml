pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// Mode, what is timed, the clock, progress and the controls; laps beside
// them for the stopwatch.
Item {
    id: view
    property TimerEngine store
    property NotchCoordinator coordinator
    readonly property TimerEngine engine: store
    // Typing a countdown length.
    property bool editingTime: false
    property string timeInput: ""

    readonly property bool showLaps: engine && engine.mode === TimerEngine.Stopwatch && engine.laps.length > 0

    // Escape ends typing a length instead of closing the panel.
    function handleKey(key: int, modifiers: int): bool {
        if (editingTime && key === Qt.Key_Escape) {
            editingTime = false
            return true
        }
        return false
    }
    Component.onCompleted: if (coordinator) coordinator.keyHandlerView = view
    Component.onDestruction: if (coordinator && coordinator.keyHandlerView === view) coordinator.keyHandlerView = null

    Row {
        anchors.fill: parent
        spacing: Theme.spacingSection

        Column {
            id: main
            width: parent.width - (view.showLaps ? laps.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingLarge

            NotchSegmentedPicker {
                objectName: "modePicker"
                anchors.horizontalCenter: parent.horizontalCenter
                options: [
                    { value: TimerEngine.Pomodoro, label: "Pomodoro" },
                    { value: TimerEngine.Countdown, label: "Countdown" },
                    { value: TimerEngine.Stopwatch, label: "Stopwatch" }
                ]
                selection: view.engine ? view.engine.mode : -1
                disabled: view.engine && view.engine.isActive
                onActivated: (value) => view.engine.mode = value
            }

            TextField {
                objectName: "timerLabel"
                width: 260
                anchors.horizontalCenter: parent.horizontalCenter
                placeholderText: "What are you timing?"
                placeholderTextColor: Theme.placeholder
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.fieldSize
                background: null
                selectByMouse: true
                text: view.engine ? view.engine.label : ""
                onTextEdited: view.engine.label = text
            }

            Item {
                id: clock
                width: 260
                height: 64
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property bool canType: view.engine && view.engine.mode === TimerEngine.Countdown
                                                && view.engine.state === TimerEngine.Idle

                TabularText {
                    objectName: "timerDisplay"
                    anchors.centerIn: parent
                    visible: !view.editingTime
                    text: view.engine ? view.engine.display : ""
                    color: view.engine && view.engine.state === TimerEngine.Finished ? Theme.green : Theme.text
                    font: Theme.clockFont

                    HoverHandler { id: clockHover }
                    ToolTip.visible: clockHover.hovered && clock.canType
                    ToolTip.text: "Click to type a length"
                    TapHandler {
                        onTapped: {
                            if (!clock.canType)
                                return
                            view.timeInput = view.engine.display
                            view.editingTime = true
                        }
                    }
                }

                TextField {
                    id: timeField
                    objectName: "timeInput"
                    anchors.fill: parent
                    visible: view.editingTime
                    placeholderText: "mm:ss"
                    placeholderTextColor: Theme.placeholder
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font: Theme.clockFont
                    background: null
                    padding: 0
                    text: view.timeInput
                    onTextEdited: view.timeInput = text
                    onVisibleChanged: if (visible) { forceActiveFocus(); selectAll() }
                    onAccepted: {
                        view.engine.setCountdown(view.timeInput)
                        view.editingTime = false
                    }
                }
            }

            Item {
                visible: view.engine && view.engine.progress >= 0
                width: 260
                height: 4
                anchors.horizontalCenter: parent.horizontalCenter
                Rectangle { anchors.fill: parent; radius: Theme.radiusTrack; color: Theme.fillTrack }
                Rectangle {
                    objectName: "timerProgress"
                    width: parent.width * Math.max(0, view.engine ? view.engine.progress : 0)
                    height: parent.height
                    radius: Theme.radiusTrack
                    color: Theme.fillSolid
                }
            }

            Text {
                visible: view.engine && view.engine.mode === TimerEngine.Pomodoro
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine && view.engine.pomodoroIsBreak ? "Break" : "Focus"
                color: Theme.textTertiary
                font.pixelSize: Theme.captionSize
            }

            Text {
                objectName: "finishedWhileAway"
                visible: view.engine && view.engine.finishedWhileAway
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Finished while you were away"
                color: Theme.green
                font.pixelSize: Theme.captionSize
            }

            Row {
                objectName: "presets"
                visible: view.engine && view.engine.mode === TimerEngine.Countdown
                         && view.engine.state === TimerEngine.Idle
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Repeater {
                    model: [5, 10, 15, 25, 45]
                    delegate: NotchButton {
                        required property int modelData
                        text: modelData + "m"
                        role: view.engine.countdownMinutes === modelData ? "primary" : "secondary"
                        onClicked: view.engine.setCountdown(String(modelData))
                    }
                }
            }

            Row {
                objectName: "controls"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingMedium
                readonly property bool active: view.engine && view.engine.isActive
                readonly property int state: view.engine ? view.engine.state : TimerEngine.Idle
                readonly property bool stopwatch: view.engine && view.engine.mode === TimerEngine.Stopwatch

                NotchButton {
                    objectName: "primaryControl"
                    role: "primary"
                    text: parent.state === TimerEngine.Running ? "Pause"
                        : parent.state === TimerEngine.Paused ? "Resume" : "Start"
                    onClicked: parent.state === TimerEngine.Running ? view.engine.pause() : view.engine.start()
                }
                NotchButton {
                    visible: parent.stopwatch && parent.state === TimerEngine.Running
                    role: "secondary"
                    text: "Lap"
                    onClicked: view.engine.lap()
                }
                NotchButton {
                    visible: parent.active && !parent.stopwatch
                    role: "secondary"
                    text: "+1"
                    onClicked: view.engine.addMinutes(1)
                }
                NotchButton {
                    visible: parent.active && !parent.stopwatch
                    role: "secondary"
                    text: "+5"
                    onClicked: view.engine.addMinutes(5)
                }
                NotchButton {
                    visible: parent.active && !parent.stopwatch
                    role: "secondary"
                    text: view.engine && view.engine.mode === TimerEngine.Pomodoro && view.engine.pomodoroIsBreak
                          ? "Skip break" : "Finish"
                    onClicked: view.engine.finishEarly()
                }
                NotchButton {
                    visible: parent.active || parent.state === TimerEngine.Finished
                    role: "secondary"
                    text: "Reset"
                    onClicked: view.engine.reset()
                }
            }
        }

        Column {
            id: laps
            objectName: "laps"
            visible: view.showLaps
            width: 200
            height: parent.height
            spacing: Theme.spacingSmall

            Text {
                text: "Laps"
                color: Theme.textTertiary
                font.pixelSize: Theme.captionSize
            }
            ListView {
                width: parent.width
                height: parent.height - 20
                clip: true
                spacing: Theme.spacingHair
                model: view.engine ? view.engine.laps : []
                delegate: Rectangle {
                    required property var modelData
                    width: ListView.view.width
                    height: 24
                    radius: Theme.radiusRow
                    color: Theme.fillRow
                    Text {
                        x: 8
                        width: 22
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.id
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                    }
                    TabularText {
                        objectName: "lapSplit"
                        x: 30
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.split
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                    }
                    TabularText {
                        objectName: "lapTotal"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.total
                        color: Theme.textTertiary
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }
    }
}
