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

    // Space pauses and resumes, Escape ends: only during a session. Space
    // on the End button is the button's own.
    function handleKey(key: int, modifiers: int): bool {
        if (key === Qt.Key_Space && endButton.activeFocus)
            return false
        return engine ? engine.handleKey(key, modifiers) : false
    }

    // Whether the keyboard last moved the focus: the control that takes
    // the place of a pressed one shows its ring only then.
    property bool keyboardDriven: false
    function noteFocus(control: Item, visual: bool) {
        if (control.activeFocus)
            keyboardDriven = visual
    }
    // The main control of the part just shown takes the keyboard, so it is
    // not lost with the one just hidden.
    property bool leaving: false
    function takeFocus(control: Item) {
        if (!leaving)
            control.forceActiveFocus(keyboardDriven ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
    // Said at once by a screen reader.
    function announce(text: string) {
        if (coordinator)
            coordinator.announce(text)
    }
    Connections {
        target: view.engine
        function onStateChanged() {
            if (view.engine.state === BreatheEngine.Finished)
                //: Said when a session ends; %1 is its summary ("1 min 4 s · 4 breaths")
                view.announce(qsTr("Session finished: %1").arg(view.engine.summary))
        }
    }
    Component.onCompleted: {
        if (engine)
            engine.refreshStats()
        if (coordinator)
            coordinator.keyHandlerView = view
    }
    Component.onDestruction: {
        leaving = true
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
        onVisibleChanged: if (visible) view.takeFocus(startButton)
        anchors.fill: parent
        spacing: Theme.spacingSection

        Column {
            width: 330
            spacing: Theme.spacingSmall
            Repeater {
                model: view.engine ? view.engine.patterns : null
                id: cards
                delegate: Rectangle {
                    id: card
                    required property int index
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

                    // One choice among the patterns: Tab reaches the chosen
                    // one, the arrows choose another.
                    activeFocusOnTab: selected || activeFocus
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: card.name
                    //: A pattern's card for a screen reader: %1 its seconds per phase ("4-7-8"), %2 what it is good for, %3 its mood ("Calm")
                    Accessible.description: qsTr("%1 seconds. %2. %3").arg(card.rhythm.replace(/·/g, "-")).arg(card.benefit).arg(card.moodTitle)
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.focusable: true
                    Accessible.onPressAction: choose()
                    function choose() {
                        view.engine.patternID = card.patternId
                    }
                    function step(delta: int) {
                        const next = cards.itemAt(card.index + delta)
                        if (!next)
                            return
                        next.forceActiveFocus(Qt.TabFocusReason)
                        view.engine.patternID = cards.model.get(card.index + delta, "patternId")
                    }
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Up || event.key === Qt.Key_Left)
                            card.step(-1)
                        else if (event.key === Qt.Key_Down || event.key === Qt.Key_Right)
                            card.step(1)
                        else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            card.choose()
                        else
                            return
                        event.accepted = true
                    }
                    onActiveFocusChanged: view.noteFocus(card, true)
                    FocusRing {
                        shown: card.activeFocus
                        radius: Theme.radiusControl
                    }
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
                                // The card's description says it whole.
                                width: parent.width
                                elide: Text.ElideRight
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
                        onClicked: card.choose()
                    }
                }
            }
        }

        Column {
            width: parent.width - 330 - parent.spacing
            spacing: Theme.spacingWide

            BreatheCircle {
                objectName: "previewCircle"
                still: view.coordinator !== null && view.coordinator.reduceMotion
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
                    id: lengths
                    model: [1, 2, 3, 5]
                    delegate: NotchButton {
                        id: length
                        required property int modelData
                        required property int index
                        readonly property bool chosen: view.engine !== null && view.engine.minutes === modelData
                        objectName: "minutes_" + modelData
                        //: A session length on a small button; %1 is a number of minutes
                        text: qsTr("%1 min").arg(modelData)
                        role: chosen ? "primary" : "secondary"
                        // One choice, like the patterns: Tab reaches the
                        // chosen length, the arrows choose another.
                        focusPolicy: chosen || activeFocus ? Qt.StrongFocus : Qt.ClickFocus
                        Accessible.name: qsTr("%n minute(s)", "", modelData)
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        onClicked: view.engine.minutes = modelData
                        onActiveFocusChanged: view.noteFocus(length, visualFocus)
                        Keys.onPressed: (event) => {
                            const delta = event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1
                                        : event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : 0
                            const next = delta !== 0 ? lengths.itemAt(length.index + delta) : null
                            if (!next)
                                return
                            next.forceActiveFocus(Qt.TabFocusReason)
                            view.engine.minutes = [1, 2, 3, 5][length.index + delta]
                            event.accepted = true
                        }
                    }
                }
            }
            NotchButton {
                id: startButton
                objectName: "startButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Start")
                //: What Start begins: %1 the pattern ("Box"), %n the session's minutes
                Accessible.description: view.engine ? qsTr("%1 for %n minute(s)", "", view.engine.minutes).arg(view.engine.patternName) : ""
                onClicked: view.engine.start()
                onActiveFocusChanged: view.noteFocus(startButton, visualFocus)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                NotchSegmentedPicker {
                    objectName: "audioPicker"
                    //: How the cues are given: tones, a voice or nothing
                    Accessible.name: qsTr("Sound")
                    options: [
                        //: Cues as sounds
                        { value: "tones", label: qsTr("Tones") },
                        //: Cues spoken by a voice
                        { value: "voice", label: qsTr("Voice") },
                        { value: "off", label: qsTr("Silent") }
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
                    //: %1 is the voice chosen ("Amy · US")
                    Accessible.name: qsTr("Voice: %1").arg(displayText)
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
                    ToolTip.text: qsTr("Hear this voice")
                    Accessible.name: qsTr("Hear this voice")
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
                Accessible.role: Accessible.StaticText
                //: %1 is the time breathed ("today 12 min · this week 40 min")
                Accessible.name: qsTr("Breathed %1").arg(text)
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
        onVisibleChanged: if (visible) view.takeFocus(pauseButton)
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
            //: In the circle while the session is paused
            label: view.state === BreatheEngine.Paused ? qsTr("Paused") : (view.engine ? view.engine.phaseLabel : "")
            sub: view.state === BreatheEngine.Paused || !view.engine ? "" : String(view.engine.secondsLeftInPhase)
            scaleDuration: view.coordinator && view.coordinator.reduceMotion ? 0
                         : (view.engine ? view.engine.phaseSeconds : 0)
            // The phase in words; the seconds are left out, or it would
            // change under a screen reader every second.
            Accessible.role: Accessible.StaticText
            Accessible.name: label
        }
        Text {
            id: breathCaption
            objectName: "breathCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.bottom: controls.top
            anchors.bottomMargin: Theme.spacingWide
            //: Under the circle: the breath being taken (%1) of those planned (%2)
            text: view.engine ? qsTr("Breath %1 of %2").arg(view.engine.breaths + 1).arg(view.engine.plannedBreaths) : ""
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
                id: pauseButton
                objectName: "pauseButton"
                onActiveFocusChanged: view.noteFocus(pauseButton, visualFocus)
                role: "secondary"
                text: view.state === BreatheEngine.Paused ? qsTr("Resume") : qsTr("Pause")
                onClicked: view.state === BreatheEngine.Paused ? view.engine.resume() : view.engine.pause()
            }
            NotchButton {
                id: endButton
                objectName: "endButton"
                Accessible.name: qsTr("End session")
                onActiveFocusChanged: view.noteFocus(endButton, visualFocus)
                role: "secondary"
                //: Button: end the breathing session
                text: qsTr("End")
                onClicked: if (view.inSession) view.engine.finish()
            }
        }
        Rectangle {
            objectName: "progressLine"
            Accessible.role: Accessible.ProgressBar
            //: The session's progress; %1 is a whole percentage
            Accessible.name: qsTr("Session %1% done").arg(Math.round(100 * (view.engine ? view.engine.sessionProgress : 0)))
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
        onVisibleChanged: if (visible) view.takeFocus(againButton)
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
            Accessible.role: Accessible.StaticText
            //: %1 is the session's summary ("1 min 4 s · 4 breaths")
            Accessible.name: qsTr("Finished: %1").arg(text)
            text: view.engine ? view.engine.summary : ""
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Theme.text
        }
        Text {
            objectName: "summaryStats"
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.StaticText
            //: %1 is the time breathed ("today 12 min · this week 40 min")
            Accessible.name: qsTr("Breathed %1").arg(text)
            text: view.engine ? view.engine.statsCaption : ""
            font.pixelSize: Theme.captionSize
            color: Theme.textTertiary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            NotchButton {
                id: againButton
                objectName: "againButton"
                onActiveFocusChanged: view.noteFocus(againButton, visualFocus)
                //: Button: another session of the same pattern
                text: qsTr("Again")
                onClicked: view.engine.start()
            }
            NotchButton {
                id: doneButton
                objectName: "doneButton"
                role: "secondary"
                text: qsTr("Done")
                onClicked: {
                    view.engine.reset()
                    if (view.coordinator)
                        view.coordinator.setOpen(false)
                }
            }
        }
    }
}
