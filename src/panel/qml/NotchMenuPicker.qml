pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A compact pop-up menu over a few labelled values. Bind `selection` and
// handle `picked(value)` to store the choice; the menu then shows the
// bound value again, so a value the owner refused does not stick.
ComboBox {
    id: picker
    // [{ value: ..., label: "..." }, ...] in menu order, or a list model
    // whose rows have the roles named by valueRole and textRole
    property var options: []
    property var selection
    // What is chosen ("Reminder sound"); the screen reader hears it with the choice.
    property string label
    signal picked(var value)
    //: A screen reader's name for a menu: what is chosen (%1) and the choice (%2)
    Accessible.name: label !== "" ? qsTr("%1: %2").arg(label).arg(displayText) : displayText

    implicitHeight: 20
    font.pixelSize: Theme.captionSize
    model: options
    textRole: "label"
    valueRole: "value"
    // Read again whenever the options or their number change.
    currentIndex: picker.options && picker.count > 0 ? picker.indexOfValue(picker.selection) : -1
    displayText: currentIndex >= 0 ? currentText : ""
    onActivated: (index) => {
        picked(valueAt(index))
        currentIndex = Qt.binding(() => picker.options && picker.count > 0 ? picker.indexOfValue(picker.selection) : -1)
    }

    background: Rectangle { radius: Theme.radiusSmall; color: Theme.fillHover }
    FocusRing { shown: picker.visualFocus; radius: Theme.radiusSmall }
    contentItem: Text {
        leftPadding: 7
        text: picker.displayText
        font: picker.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: SymbolIcon {
        x: picker.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.up.chevron.down"
        size: 9
        color: Theme.textSecondary
    }
    delegate: ItemDelegate {
        id: item
        required property int index
        width: picker.width
        height: 22
        padding: 0
        leftPadding: 7
        text: picker.textAt(index)
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: item.text
            font: picker.font
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.radiusMenuItem
            color: item.highlighted ? Theme.fillHighlight : Theme.fillNone
        }
    }
    popup: Popup {
        y: picker.height + 2
        width: picker.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 3
        // Stays inside the panel; flips above when there is no room below.
        margins: 6
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radiusRow
            color: Theme.popup
            border.width: 1
            border.color: Theme.popupBorder
        }
    }
}
