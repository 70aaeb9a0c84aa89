pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantrel
import Vantrel.Features

// The profile: body data, activity, goal and pace, with a live preview of
// the budget (or what is wrong with each field in its place), a hint about
// the numbers as a whole, and a reset that asks twice.
Column {
    id: setup
    property CaloriesStore store
    // Back to the day; after saving, cancelling or a reset.
    signal done()
    property bool confirmReset: false

    spacing: 10

    ProfileForm {
        id: form
        store: setup.store
    }

    // Puts the cursor in the first field that keeps the profile from being
    // saved, its text selected to be typed over.
    function focusFirstProblem() {
        const field = ({ age: ageField, height: form.imperial ? heightFtField : heightCmField,
                         weight: weightField, goal: goalField })[form.firstProblem]
        if (!field)
            return
        field.forceActiveFocus()
        field.selectAll()
    }

    component Field: TextField {
        id: field
        // What is wrong with what it holds; empty when nothing is.
        property string problem
        Accessible.description: problem
        horizontalAlignment: TextInput.AlignHCenter
        topPadding: 4
        bottomPadding: 4
        leftPadding: 4
        rightPadding: 4
        color: Theme.text
        font.pixelSize: Theme.bodySize
        selectByMouse: true
        background: Rectangle {
            radius: Theme.radiusSegment
            color: Theme.fillField
            border.width: field.problem !== "" ? 1 : 0
            border.color: Theme.orange
            FocusRing {
                shown: field.activeFocus
                radius: Theme.radiusSegment
            }
        }
    }
    // What is wrong with one field.
    component Problem: Text {
        visible: text !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        color: Theme.tint(Theme.orange, 0.9)
        font.pixelSize: Theme.captionSize
    }
    component RowLabel: Text {
        // Room for the longest label of the person's language.
        Layout.preferredWidth: Math.max(52, implicitWidth)
        color: Theme.textSecondary
        font.pixelSize: Theme.bodySize
    }
    component Unit: Text {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textTertiary
        font.pixelSize: Theme.bodySize
    }
    component Stat: Column {
        property string title
        property string value
        property string name
        Text {
            text: parent.title
            Accessible.role: Accessible.StaticText
            //: A figure of the preview for a screen reader; %1 its heading, %2 its value ("1786 kcal")
            Accessible.name: qsTr("%1: %2").arg(parent.title).arg(parent.value)
            color: Theme.textTertiary
            font.pixelSize: 10
        }
        TabularText {
            Accessible.ignored: true
            objectName: parent.name
            text: parent.value
            font: Qt.font({ pixelSize: 14, weight: Font.DemiBold })
        }
    }

    RowLayout {
        width: parent.width
        Text {
            objectName: "setupTitle"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: form.existing ? qsTr("Edit your profile") : qsTr("Set up your calorie budget")
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Item { Layout.fillWidth: true }
        NotchSegmentedPicker {
            objectName: "unitPicker"
            Accessible.name: qsTr("Units")
            //: Metric units: kilograms and centimetres
            options: [{ value: false, label: qsTr("kg · cm") },
                      //: Imperial units: pounds and feet
                      { value: true, label: qsTr("lb · ft") }]
            selection: form.imperial
            onActivated: (value) => form.imperial = value
        }
    }

    GridLayout {
        columns: 4
        columnSpacing: 10
        rowSpacing: 8

        //: Sex, for the energy a body uses at rest
        RowLabel { text: qsTr("Sex") }
        NotchSegmentedPicker {
            objectName: "sexPicker"
            Accessible.name: qsTr("Sex")
            options: [{ value: "male", label: qsTr("Male") }, { value: "female", label: qsTr("Female") }]
            selection: form.sex
            onActivated: (value) => form.sex = value
        }
        RowLabel { text: qsTr("Age") }
        Field {
            id: ageField
            objectName: "ageField"
            Accessible.name: qsTr("Age in years")
            Layout.preferredWidth: 50
            problem: form.ageProblem
            text: form.age
            onTextEdited: form.age = text
        }

        RowLabel { text: qsTr("Height") }
        Row {
            spacing: 4
            Field {
                id: heightFtField
                objectName: "heightFtField"
                Accessible.name: qsTr("Height, feet")
                visible: form.imperial
                width: 40
                problem: form.heightProblem
                text: form.heightFt
                onTextEdited: form.heightFt = text
            }
            //: Feet, after the first height field
            Unit { text: qsTr("ft"); visible: form.imperial }
            Field {
                objectName: "heightInField"
                Accessible.name: qsTr("Height, inches")
                visible: form.imperial
                width: 40
                problem: form.heightProblem
                text: form.heightIn
                onTextEdited: form.heightIn = text
            }
            //: Inches, after the second height field
            Unit { text: qsTr("in"); visible: form.imperial }
            Field {
                id: heightCmField
                objectName: "heightCmField"
                Accessible.name: qsTr("Height in cm")
                visible: !form.imperial
                width: 56
                problem: form.heightProblem
                text: form.heightCm
                onTextEdited: form.heightCm = text
            }
            //: Centimetres, after the height field
            Unit { text: qsTr("cm"); visible: !form.imperial }
        }
        //: How active the person is in a usual week
        RowLabel { text: qsTr("Activity") }
        NotchMenuPicker {
            objectName: "activityPicker"
            //: %1 is the level chosen, such as "Moderate"
            Accessible.name: qsTr("Activity: %1").arg(displayText)
            Layout.preferredWidth: 130
            options: form.activityOptions
            selection: form.activity
            onPicked: (value) => form.activity = value
        }

        //: The body weight now
        RowLabel { text: qsTr("Weight") }
        Row {
            spacing: 4
            Field {
                id: weightField
                objectName: "weightField"
                Accessible.name: form.imperial ? qsTr("Weight in lb") : qsTr("Weight in kg")
                width: 56
                problem: form.weightProblem
                text: form.weight
                onTextEdited: form.weight = text
            }
            //: Pounds, after a weight field
            Unit { text: form.imperial ? qsTr("lb")
                                       //: Kilograms, after a weight field
                                       : qsTr("kg") }
        }
        //: The goal weight
        RowLabel { text: qsTr("Goal") }
        Row {
            spacing: 4
            Field {
                id: goalField
                objectName: "goalField"
                Accessible.name: form.imperial ? qsTr("Goal weight in lb") : qsTr("Goal weight in kg")
                width: 56
                problem: form.goalProblem
                text: form.goal
                onTextEdited: form.goal = text
            }
            //: Pounds, after a weight field
            Unit { text: form.imperial ? qsTr("lb")
                                       //: Kilograms, after a weight field
                                       : qsTr("kg") }
        }

        //: How fast to lose or gain weight
        RowLabel { text: qsTr("Pace") }
        NotchMenuPicker {
            objectName: "pacePicker"
            //: %1 is the pace chosen, such as "Lose 0.5 kg/wk"
            Accessible.name: qsTr("Pace: %1").arg(displayText)
            // Room for "Lose 0.5 kg/wk" in the longer languages too.
            Layout.preferredWidth: 190
            options: form.paceOptions
            selection: form.pace
            onPicked: (value) => form.pace = value
        }
    }

    // The preview, or in its place what is wrong with each field, in the
    // form's order. One fixed height for either, so neither the fields nor
    // the buttons move while the person types.
    Item {
        width: parent.width
        height: 60
        Row {
            visible: form.canSave
            spacing: 16
            Stat {
                //: The energy that keeps the weight as it is
                title: qsTr("Maintenance")
                name: "maintenance"
                //: An energy in kilocalories: "1786 kcal"
                value: qsTr("%1 kcal").arg(form.maintenance)
            }
            Stat {
                //: The energy to eat each day for the pace chosen
                title: qsTr("Daily budget")
                name: "budget"
                //: An energy in kilocalories: "1786 kcal"
                value: qsTr("%1 kcal").arg(form.budget)
            }
            Stat {
                //: The weight between now and the goal
                title: qsTr("To goal")
                name: "toGoal"
                value: form.toGoal
            }
        }
        Column {
            objectName: "problems"
            visible: !form.canSave
            width: parent.width
            spacing: 1
            Problem { objectName: "ageProblem"; text: form.ageProblem }
            Problem { objectName: "heightProblem"; text: form.heightProblem }
            Problem { objectName: "weightProblem"; text: form.weightProblem }
            Problem { objectName: "goalProblem"; text: form.goalProblem }
        }
    }

    Text {
        objectName: "hint"
        visible: text !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        width: parent.width
        wrapMode: Text.Wrap
        text: form.hint
        color: Theme.tint(Theme.orange, 0.9)
        font.pixelSize: Theme.captionSize
    }

    Row {
        spacing: Theme.spacingMedium
        NotchButton {
            id: startOver
            objectName: "startOver"
            visible: form.existing
            role: "secondary"
            text: setup.confirmReset ? qsTr("Delete all calorie data") : qsTr("Start over")
            contentItem: Text {
                text: startOver.text
                font: startOver.font
                color: setup.confirmReset ? Theme.orange : Theme.text
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: {
                if (!setup.confirmReset) {
                    setup.confirmReset = true
                    return
                }
                setup.store.resetAll()
                setup.confirmReset = false
                form.reload()
                setup.done()
            }
        }
        Text {
            objectName: "confirmNote"
            visible: form.existing && setup.confirmReset
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Press again to confirm")
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            color: Theme.textTertiary
            font.pixelSize: Theme.captionSize
        }
        NotchButton {
            objectName: "cancel"
            visible: form.existing
            role: "secondary"
            text: qsTr("Cancel")
            onClicked: setup.done()
        }
        NotchButton {
            objectName: "saveProfile"
            role: "primary"
            text: form.existing ? qsTr("Save") : qsTr("Start tracking")
            // Pressed with a field wrong, it takes the person to the first one.
            onClicked: {
                if (!form.canSave)
                    setup.focusFirstProblem()
                else if (form.save())
                    setup.done()
            }
        }
    }
}
