pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// Guided breathing: the pattern chooser, the running session with its
// breathing circle, and the summary once it has ended.
Item {
    id: view
    property BreatheEngine store
    property NotchCoordinator coordinator
    readonly property BreatheEngine engine: store
    readonly property int state: engine ? engine.state : BreatheEngine.Idle
    readonly property bool inSession: state === BreatheEngine.Running || state === BreatheEngine.Paused

    // Space pauses and resumes, Escape ends: only during a session.
    function handleKey(key: int, modifiers: int): bool {
        return engine ? engine.handleKey(key, modifiers) : false
    }
    Component.onCompleted: {
        if (engine)
            engine.refreshStats()
        if (coordinator)
            coordinator.keyHandlerView = view
    }
    Component.onDestruction: {
        if (coordinator && coordinator.keyHandlerView === view)
            coordinator.keyHandlerView = null
        // Coming back after a finished session shows the chooser.
        if (engine && engine.state === BreatheEngine.Finished)
            engine.reset()
    }

    // --- the chooser ---------------------------------------------------------
    Row {
        objectName: "chooser"
        visible: view.state === BreatheEngine.Idle
        anchors.fill: parent
        spacing: Theme.spacingSection

        Column {
            width: 330
            spacing: Theme.spacingSmall
            Repeater {
                model: view.engine ? view.engine.patterns : null
                delegate: Rectangle {
                    id: card
                    required property string patternId
                    required property string name
                    required property string benefit
                    required property string rhythm
                    required property string moodTitle
                    required property color moodColor
                    objectName: "pattern_" + patternId
                    readonly property bool selected: view.engine.patternID === patternId
                    width: 330
                    height: cardRow.implicitHeight + 12
                    radius: Theme.radiusControl
                    color: Qt.rgba(1, 1, 1, selected ? 0.12 : 0.04)
                    Row {
                        id: cardRow
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacingWide
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: card.moodColor
                        }
                        Column {
                            width: parent.width - 8 - moodText.width - 2 * parent.spacing
                            spacing: 1
                            Row {
                                spacing: Theme.spacingSmall
                                Text {
                                    text: card.name
                                    font.pixelSize: Theme.bodySize
                                    font.weight: Font.Medium
                                    color: Theme.text
                                }
                                TabularText {
                                    anchors.baseline: parent.children[0].baseline
                                    text: card.rhythm
                                    font: Qt.font({ pixelSize: Theme.captionSize })
                                    color: Theme.textTertiary
                                }
                            }
                            Text {
                                text: card.benefit
                                font.pixelSize: Theme.captionSize
                                color: Theme.textSecondary
                            }
                        }
                        Text {
                            id: moodText
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.moodTitle
                            font.pixelSize: 10
                            color: Qt.rgba(card.moodColor.r, card.moodColor.g, card.moodColor.b, 0.9)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: view.engine.patternID = card.patternId
                    }
                }
            }
        }

        Column {
            width: parent.width - 330 - parent.spacing
            spacing: Theme.spacingWide

            BreatheCircle {
                objectName: "previewCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
                scale: 0.8
                color: view.engine ? view.engine.moodColor : "white"
                label: view.engine ? view.engine.patternName : ""
                preview: view.state === BreatheEngine.Idle
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Repeater {
                    model: [1, 2, 3, 5]
                    delegate: NotchButton {
                        required property int modelData
                        objectName: "minutes_" + modelData
                        text: modelData + " min"
                        role: view.engine && view.engine.minutes === modelData ? "primary" : "secondary"
                        onClicked: view.engine.minutes = modelData
                    }
                }
            }
            NotchButton {
                objectName: "startButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Start"
                onClicked: view.engine.start()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                NotchSegmentedPicker {
                    objectName: "audioPicker"
                    options: [
                        { value: "tones", label: "Tones" },
                        { value: "voice", label: "Voice" },
                        { value: "off", label: "Silent" }
                    ]
                    selection: view.engine ? view.engine.audioMode : ""
                    onActivated: (value) => view.engine.audioMode = value
                }
                // No trackpad haptics on this platform: the haptics switch
                // would do nothing, so it is not offered.
            }
            Row {
                objectName: "voiceRow"
                visible: view.engine && view.engine.audioMode === "voice"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                NotchMenuPicker {
                    objectName: "voicePicker"
                    width: 150
                    anchors.verticalCenter: parent.verticalCenter
                    options: view.engine ? view.engine.voices : null
                    selection: view.engine ? view.engine.voice : ""
                    onPicked: (value) => {
                        view.engine.voice = value
                        view.engine.previewVoice()
                    }
                }
                NotchButton {
                    objectName: "hearVoice"
                    role: "secondary"
                    contentItem: SymbolIcon {
                        name: "speaker.wave.2"
                        size: 12
                        color: Theme.text
                    }
                    ToolTip.visible: hovered
                    ToolTip.text: "Hear this voice"
                    onClicked: view.engine.previewVoice()
                }
            }
            Text {
                objectName: "previewProblem"
                visible: text !== "" && view.engine.audioMode === "voice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.engine ? view.engine.audioProblem : ""
                font.pixelSize: Theme.captionSize
                color: Theme.tint(Theme.orange, 0.9)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Text {
                objectName: "statsCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine ? view.engine.statsCaption : ""
                font.pixelSize: Theme.captionSize
                color: Theme.textTertiary
            }
        }
    }

    // --- the session ---------------------------------------------------------
    Item {
        objectName: "session"
        visible: view.inSession
        anchors.fill: parent

        BreatheCircle {
            objectName: "sessionCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            // 250 where there is room; the full halo (1.18 of it) always fits
            // above the caption of the panel's short pane.
            readonly property real room: breathCaption.y - Theme.spacingWide
            width: Math.min(250, room / 1.18)
            height: width
            y: (room - height) / 2
            scale: view.engine ? view.engine.circleScale : 1
            color: view.engine ? view.engine.moodColor : "white"
            label: view.state === BreatheEngine.Paused ? "Paused" : (view.engine ? view.engine.phaseLabel : "")
            sub: view.state === BreatheEngine.Paused || !view.engine ? "" : String(view.engine.secondsLeftInPhase)
            scaleDuration: view.coordinator && view.coordinator.reduceMotion ? 0
                         : (view.engine ? view.engine.phaseSeconds : 0)
        }
        Text {
            id: breathCaption
            objectName: "breathCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: controls.top
            anchors.bottomMargin: Theme.spacingWide
            text: view.engine ? "Breath " + (view.engine.breaths + 1) + " of " + view.engine.plannedBreaths : ""
            font.pixelSize: Theme.bodySize
            color: Theme.textSecondary
        }
        // Said for as long as the cues cannot be heard, so a silent session
        // is not taken for a quiet one.
        Text {
            objectName: "audioProblem"
            visible: text !== ""
            anchors.left: parent.left
            anchors.right: controls.left
            anchors.rightMargin: Theme.spacingSection
            anchors.verticalCenter: controls.verticalCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: view.engine ? view.engine.audioProblem : ""
            font.pixelSize: Theme.captionSize
            color: Theme.tint(Theme.orange, 0.9)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            id: controls
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: Theme.spacing
            NotchButton {
                objectName: "pauseButton"
                role: "secondary"
                text: view.state === BreatheEngine.Paused ? "Resume" : "Pause"
                onClicked: view.state === BreatheEngine.Paused ? view.engine.resume() : view.engine.pause()
            }
            NotchButton {
                objectName: "endButton"
                role: "secondary"
                text: "End"
                onClicked: if (view.inSession) view.engine.finish()
            }
        }
        Rectangle {
            objectName: "progressLine"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            height: 2
            width: parent.width * (view.engine ? view.engine.sessionProgress : 0)
            color: view.engine ? Qt.rgba(view.engine.moodColor.r, view.engine.moodColor.g, view.engine.moodColor.b, 0.8)
                               : "transparent"
        }
    }

    // --- the summary ---------------------------------------------------------
    Column {
        objectName: "summary"
        visible: view.state === BreatheEngine.Finished
        anchors.centerIn: parent
        spacing: Theme.spacingLarge
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "checkmark.circle"
            size: 34
            color: view.engine ? view.engine.moodColor : "white"
        }
        Text {
            objectName: "summaryLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.engine ? view.engine.summary : ""
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Theme.text
        }
        Text {
            objectName: "summaryStats"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.engine ? view.engine.statsCaption : ""
            font.pixelSize: Theme.captionSize
            color: Theme.textTertiary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            NotchButton {
                objectName: "againButton"
                text: "Again"
                onClicked: view.engine.start()
            }
            NotchButton {
                objectName: "doneButton"
                role: "secondary"
                text: "Done"
                onClicked: {
                    view.engine.reset()
                    if (view.coordinator)
                        view.coordinator.setOpen(false)
                }
            }
        }
    }
}
