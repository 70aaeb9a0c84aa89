pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vantrel
import Vantrel.Features

// The note: a plain multi-line editor over a faint rounded background. It
// is shown in pieces (NotePieces), an editor each, so that only the pieces
// on screen are laid out and drawn whatever the size or shape of the note;
// the cursor keys, Backspace and Delete carry on across the pieces.
Item {
    id: view
    property ScratchpadStore store
    property NotchCoordinator coordinator

    // Where the cursor goes next: the piece's editor takes it when asked,
    // or, when the list makes that editor only later, once it is made.
    property int focusRow: -1
    property int focusOffset: -1 // or, with -1, at focusX on its first or last line
    property real focusX: 0
    property bool focusFromBottom: false
    property bool focusPending: false
    signal focusRequested()

    // Puts the cursor at a position in the note, in the piece that holds it.
    function placeCursor(position: int) {
        if (position < 0)
            return
        requestFocus(pieces.rowAt(position), pieces.offsetAt(position), 0, false)
        list.positionViewAtIndex(focusRow, ListView.Contain)
        focusRequested()
    }

    // The line above or below the cursor, in the next piece that way.
    function moveToPiece(row: int, x: real, fromBottom: bool) {
        requestFocus(row, -1, x, fromBottom)
        list.positionViewAtIndex(row, fromBottom ? ListView.End : ListView.Beginning)
        focusRequested()
    }

    function requestFocus(row: int, offset: int, x: real, fromBottom: bool) {
        focusRow = row
        focusOffset = offset
        focusX = x
        focusFromBottom = fromBottom
        focusPending = true
        // Until the editor takes the cursor, keys go nowhere rather than
        // into the editor it is leaving.
        list.forceActiveFocus()
    }

    function takeFocus(editor: TextArea) {
        focusPending = false
        editor.forceActiveFocus()
        editor.cursorPosition = focusOffset >= 0 ? focusOffset
            : editor.positionAt(focusX, focusFromBottom ? editor.contentHeight - 1 : 1)
    }

    // Ready to type, as when the panel is opened to write in it.
    function focusForTyping() {
        placeCursor(2147483647)
    }

    function keepInSight(editor: TextArea) {
        const top = editor.y + editor.cursorRectangle.y
        const bottom = top + editor.cursorRectangle.height
        if (top < list.contentY)
            list.contentY = top
        else if (bottom > list.contentY + list.height)
            list.contentY = bottom - list.height
    }

    NotePieces {
        id: pieces
        store: view.store
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.fillSurface
        // Around the whole note, whichever piece has the cursor.
        FocusRing {
            shown: list.activeFocus
            radius: Theme.radiusCard
        }
    }

    // Leaves the note for the control before or after it. Tab moves the
    // focus here rather than typing a tab: the note fills its tab, and a
    // keyboard would otherwise have no way out of it.
    function leaveNote(forward: bool) {
        const next = list.nextItemInFocusChain(forward)
        if (next && next !== list)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    ListView {
        id: list
        objectName: "scratchpadPieces"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        model: pieces
        boundsBehavior: Flickable.StopAtBounds
        // The list holds the keyboard only while an editor is being made
        // (see requestFocus); its own key navigation would move the view.
        keyNavigationEnabled: false
        // No current piece: a view gives its current item the focus when it
        // gets it, and Tab would bring the cursor back to the first piece.
        currentIndex: -1
        // The note is one stop in the tab order, however many pieces it is
        // shown in: coming to it by Tab puts the cursor at its end.
        activeFocusOnTab: true
        Accessible.role: Accessible.Pane
        //: A screen reader's name for the note, as the tab is called
        Accessible.name: qsTr("Scratchpad")
        onActiveFocusChanged: {
            if (activeFocus && !view.focusPending && view.Window.activeFocusItem === list)
                view.focusForTyping()
        }
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the note")
        }
        // A click below the note puts the cursor at its end.
        TapHandler {
            onTapped: point => {
                if (!list.itemAt(point.position.x + list.contentX, point.position.y + list.contentY))
                    view.placeCursor(2147483647)
            }
        }

        delegate: TextArea {
            id: editor
            required property int index
            required property string pieceText
            readonly property bool lastPiece: index === list.count - 1
            objectName: "scratchpadEditor"
            width: ListView.view.width
            // The list is the tab stop (see above), not each piece.
            activeFocusOnTab: false
            Accessible.name: qsTr("Scratchpad note")
            textFormat: TextEdit.PlainText
            onTextChanged: {
                if (applying)
                    return
                // A large paste is cut into pieces at once; the cursor goes
                // to the end of what was pasted, in whichever piece that is.
                const cursor = pieces.notePosition(index, 0) + cursorPosition
                if (pieces.setPieceText(index, text))
                    view.placeCursor(cursor)
            }
            onCursorRectangleChanged: if (activeFocus && !applying) view.keepInSight(editor)

            // The piece changed elsewhere (a line added from outside): the
            // text is replaced, and the cursor and selection stay on the
            // characters they were on, moved by what was inserted or removed
            // before them. A binding would put the cursor back at the start.
            property bool applying: false
            onPieceTextChanged: applyPieceText()
            function applyPieceText() {
                const before = text
                if (before === pieceText)
                    return
                const after = pieceText
                let head = 0
                const shorter = Math.min(before.length, after.length)
                while (head < shorter && before[head] === after[head])
                    ++head
                let tail = 0
                while (tail < shorter - head && before[before.length - 1 - tail] === after[after.length - 1 - tail])
                    ++tail
                const moved = position => position <= head ? position
                    : position >= before.length - tail ? position + after.length - before.length
                    : after.length - tail
                const cursor = moved(cursorPosition)
                const anchor = moved(cursorPosition === selectionStart ? selectionEnd : selectionStart)
                applying = true
                text = after
                applying = false
                cursorPosition = anchor
                moveCursorSelection(cursor, TextEdit.SelectCharacters)
            }
            Component.onCompleted: {
                applying = true
                text = pieceText
                applying = false
                if (view.focusPending && view.focusRow === index)
                    view.takeFocus(editor)
            }
            color: Theme.text
            selectionColor: Theme.selection
            selectedTextColor: Theme.text
            font.pixelSize: Theme.editorSize
            wrapMode: TextEdit.Wrap
            padding: 0
            background: null
            selectByMouse: true

            Connections {
                target: view
                function onFocusRequested() {
                    if (view.focusPending && view.focusRow === editor.index)
                        view.takeFocus(editor)
                }
            }

            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
                        && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                    view.leaveNote(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
                    event.accepted = true
                    return
                }
                if (event.modifiers & Qt.ShiftModifier || selectionStart !== selectionEnd)
                    return
                const atStart = cursorPosition === 0
                const atEnd = cursorPosition === length
                const here = pieces.notePosition(index, cursorPosition)
                let to = -2
                if (event.key === Qt.Key_Home && event.modifiers & Qt.ControlModifier)
                    to = 0
                else if (event.key === Qt.Key_End && event.modifiers & Qt.ControlModifier)
                    to = 2147483647
                else if (event.key === Qt.Key_Backspace && atStart && index > 0)
                    to = pieces.removeBefore(index)
                else if (event.key === Qt.Key_Delete && atEnd && !lastPiece)
                    to = pieces.removeAfter(index)
                else if (event.key === Qt.Key_Left && atStart && index > 0)
                    to = here - 1
                else if (event.key === Qt.Key_Right && atEnd && !lastPiece)
                    to = here + 1
                else if (event.key === Qt.Key_Up && index > 0 && cursorRectangle.y < cursorRectangle.height / 2) {
                    view.moveToPiece(index - 1, cursorRectangle.x, true)
                    event.accepted = true
                } else if (event.key === Qt.Key_Down && !lastPiece
                           && cursorRectangle.y + 1.5 * cursorRectangle.height > contentHeight) {
                    view.moveToPiece(index + 1, cursorRectangle.x, false)
                    event.accepted = true
                }
                if (to !== -2) {
                    view.placeCursor(to)
                    event.accepted = true
                }
            }
        }
    }
}
