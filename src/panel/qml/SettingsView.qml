import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Vantrel

// How the panel opens and closes, animations, launch at login, the shortcut
// that opens the panel from anywhere, and all data out to a file and back in.
Pane {
    id: settings
    required property NotchCoordinator coordinator
    required property LoginItemToggle loginItem
    required property DataTransferActions transfer
    required property ShortcutSetting shortcut
    required property LanguageChoice language
    padding: 20

    // Both delay labels as wide as the longer, so the sliders line up in
    // any language.
    readonly property real delayLabelWidth: Math.max(90, Math.ceil(Math.max(openDelayText.advanceWidth,
                                                                            closeDelayText.advanceWidth)) + Theme.spacingSmall)
    TextMetrics { id: openDelayText; text: openDelayRow.label }
    TextMetrics { id: closeDelayText; text: closeDelayRow.label }

    // Escape closes the window, as it does a dialog; while keys are being
    // recorded it only stops the recording.
    Shortcut {
        sequence: "Escape"
        enabled: !recorder.recording
        onActivated: settings.Window.window.close()
    }

    // A check box that Enter toggles as well as Space, with the theme's
    // focus ring around its box and label. Named outright, as is the button
    // below: the name a control takes from its text is only set when
    // accessibility was already on as the control was made.
    component SettingCheckBox: CheckBox {
        id: checkBox
        Accessible.name: checkBox.text
        Keys.onReturnPressed: { checkBox.toggle(); checkBox.toggled() }
        Keys.onEnterPressed: { checkBox.toggle(); checkBox.toggled() }
        Accessible.onPressAction: { checkBox.toggle(); checkBox.toggled() }
        FocusRing { shown: checkBox.visualFocus; radius: Theme.radiusSmall }
    }

    // A push button that Enter presses as well as Space.
    component SettingButton: Button {
        id: button
        Accessible.name: button.text
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Accessible.onPressAction: button.clicked()
    }

    component Section: ColumnLayout {
        property alias title: heading.text
        default property alias rows: box.data
        Layout.fillWidth: true
        spacing: Theme.spacing
        Label {
            id: heading
            font.bold: true
            opacity: 0.8
            Accessible.role: Accessible.Heading
        }
        Frame {
            Layout.fillWidth: true
            // A screen reader says which group a control is in.
            Accessible.role: Accessible.Grouping
            Accessible.name: heading.text
            ColumnLayout {
                id: box
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Theme.spacingMedium
            }
        }
    }

    component DelayRow: RowLayout {
        property alias label: name.text
        property alias to: slider.to
        property real value
        property alias sliderName: slider.objectName
        signal moved(real value)
        Layout.fillWidth: true
        property real labelWidth: 90
        Label { id: name; Layout.preferredWidth: parent.labelWidth }
        Slider {
            id: slider
            Layout.fillWidth: true
            Accessible.name: name.text
            //: What the delay sliders count in
            Accessible.description: qsTr("Seconds")
            from: 0
            stepSize: 0.05
            snapMode: Slider.SnapAlways
            value: parent.value
            onMoved: {
                parent.moved(Math.round(value * 100) / 100)
                value = Qt.binding(() => parent.value)
            }
            FocusRing { shown: slider.visualFocus; radius: Theme.radiusSmall }
        }
        Label {
            objectName: slider.objectName + "Value"
            text: Number(parent.value).toLocaleString(Qt.locale(), 'f', 2)
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 40
            font.family: Theme.fixedWidthFamily
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingSection

        Section {
            //: Settings section: how the panel opens and closes
            title: qsTr("Opening")
            SettingCheckBox {
                objectName: "openOnHover"
                text: qsTr("Open on hover")
                Accessible.description: qsTr("Open the panel when the pointer rests on the notch")
                checked: settings.coordinator.openOnHover
                onToggled: {
                    settings.coordinator.openOnHover = checked
                    checked = Qt.binding(() => settings.coordinator.openOnHover)
                }
            }
            DelayRow {
                id: openDelayRow
                labelWidth: settings.delayLabelWidth
                label: qsTr("Open delay")
                sliderName: "openDelay"
                to: 1
                value: settings.coordinator.openDelay
                onMoved: (v) => settings.coordinator.openDelay = v
            }
            DelayRow {
                id: closeDelayRow
                labelWidth: settings.delayLabelWidth
                label: qsTr("Close delay")
                sliderName: "closeDelay"
                to: 1.5
                value: settings.coordinator.closeDelay
                onMoved: (v) => settings.coordinator.closeDelay = v
            }
        }

        Section {
            title: qsTr("Appearance")
            SettingCheckBox {
                objectName: "reduceMotion"
                text: qsTr("Reduce animation")
                // The desktop's own choice holds while it lasts.
                enabled: !settings.coordinator.desktopReducesMotion
                Accessible.description: enabled ? "" : qsTr("Your desktop asks for less motion")
                checked: settings.coordinator.reduceMotion
                onToggled: {
                    settings.coordinator.reduceMotion = checked
                    checked = Qt.binding(() => settings.coordinator.reduceMotion)
                }
            }
            Label {
                objectName: "desktopReducesMotion"
                visible: settings.coordinator.desktopReducesMotion
                text: qsTr("Your desktop asks for less motion")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Section {
            title: qsTr("General")
            SettingCheckBox {
                objectName: "launchAtLogin"
                text: qsTr("Launch at login")
                checked: settings.loginItem.launchAtLogin
                onToggled: {
                    settings.loginItem.launchAtLogin = checked
                    // Shows the real state when the request failed.
                    checked = Qt.binding(() => settings.loginItem.launchAtLogin)
                }
            }
            SettingCheckBox {
                objectName: "alwaysEnglish"
                //: Shown in every language: the texts switch to English at once.
                text: qsTr("Always use English")
                checked: settings.language.alwaysEnglish
                onToggled: settings.language.alwaysEnglish = checked
            }
            RowLayout {
                Layout.fillWidth: true
                Label { id: shortcutLabel; text: qsTr("Panel shortcut"); Layout.preferredWidth: Math.max(110, implicitWidth) }
                // Click, then press the keys: Escape cancels, Backspace clears.
                Button {
                    id: recorder
                    objectName: "shortcutRecorder"
                    property bool recording: false
                    Layout.fillWidth: true
                    //: On the shortcut button while it waits for keys, or when there is no shortcut ("None")
                    text: recording ? qsTr("Press the keys…")
                                    : (settings.shortcut.keysText.length > 0 ? settings.shortcut.keysText : qsTr("None", "no shortcut"))
                    highlighted: recording
                    // The keys alone say nothing of what they are for.
                    //: A screen reader's name for the shortcut button: its label (%1) and the keys (%2)
                    Accessible.name: qsTr("%1: %2").arg(shortcutLabel.text).arg(text)
                    Accessible.description: recording
                        ? qsTr("Press the keys for the shortcut; Escape cancels, Backspace clears")
                        : qsTr("Press to record other keys")
                    onClicked: {
                        recording = !recording
                        if (recording)
                            forceActiveFocus()
                    }
                    onRecordingChanged: settings.shortcut.recording = recording
                    onActiveFocusChanged: if (!activeFocus) recording = false
                    Keys.onPressed: (event) => {
                        if (!recording) {
                            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                                event.accepted = true
                                clicked()
                            }
                            return
                        }
                        event.accepted = true
                        if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier) {
                            recording = false
                        } else if (event.key === Qt.Key_Backspace && event.modifiers === Qt.NoModifier) {
                            settings.shortcut.clear()
                            recording = false
                        } else if (settings.shortcut.record(event.key, event.modifiers)) {
                            recording = false
                        }
                    }
                }
            }
            Label {
                objectName: "shortcutStatus"
                Layout.fillWidth: true
                text: settings.shortcut.status
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.captionSize
                opacity: 0.7
            }
        }

        Section {
            //: Settings section: export and import of all data
            title: qsTr("Data")
            // One line where the words fit, Import on a line of its own where
            // a language's are longer.
            GridLayout {
                id: dataRow
                Layout.fillWidth: true
                columnSpacing: Theme.spacing
                columns: exportData.implicitWidth + exportFormat.implicitWidth + importData.implicitWidth
                         + 2 * columnSpacing <= width ? 4 : 2
                SettingButton {
                    id: exportData
                    objectName: "exportData"
                    text: qsTr("Export Data…")
                    enabled: !settings.transfer.busy
                    onClicked: settings.transfer.exportData(exportFormat.currentIndex === 1)
                }
                ComboBox {
                    id: exportFormat
                    objectName: "exportFormat"
                    //: Completes "Export Data…": the file format to export in
                    model: [qsTr("as JSON"), qsTr("as CSV files")]
                    Accessible.name: qsTr("Export format")
                    Accessible.description: exportFormat.displayText
                    // Plain text in place of the style's read-only text field,
                    // which a screen reader offers as a second, unnamed field.
                    contentItem: Text {
                        topPadding: 4
                        bottomPadding: 4
                        leftPadding: 4 - exportFormat.padding
                        rightPadding: 4 - exportFormat.padding
                        text: exportFormat.displayText
                        font: exportFormat.font
                        color: exportFormat.palette.buttonText
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    FocusRing { shown: exportFormat.visualFocus; radius: Theme.radiusSmall }
                }
                Item { Layout.fillWidth: true }
                SettingButton {
                    id: importData
                    objectName: "importData"
                    text: qsTr("Import Data…")
                    enabled: !settings.transfer.busy
                    onClicked: settings.transfer.importData()
                }
            }
            ProgressBar {
                objectName: "transferProgress"
                //: A screen reader's name for the progress bar of an export or import
                Accessible.name: qsTr("Data transfer")
                Layout.fillWidth: true
                visible: settings.transfer.busy
                value: settings.transfer.progress
            }
            Label {
                objectName: "transferStatus"
                Layout.fillWidth: true
                visible: text !== ""
                text: settings.transfer.status
                wrapMode: Text.Wrap
                elide: Text.ElideMiddle
                maximumLineCount: 2
                color: settings.transfer.failed ? "#d32f2f" : palette.windowText
            }
        }

        Item { Layout.fillHeight: true }
    }
}
