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

    // Where the cursor goes next: the piece's editor takes it when asked.
    property int focusRow: -1
    property int focusOffset: -1 // or, with -1, at focusX on its first or last line
    property real focusX: 0
    property bool focusFromBottom: false
    signal focusRequested()

    // Puts the cursor at a position in the note, in the piece that holds it.
    function placeCursor(position: int) {
        if (position < 0)
            return
        focusRow = pieces.rowAt(position)
        focusOffset = pieces.offsetAt(position)
        list.positionViewAtIndex(focusRow, ListView.Contain)
        focusRequested()
    }

    // The line above or below the cursor, in the next piece that way.
    function moveToPiece(row: int, x: real, fromBottom: bool) {
        focusRow = row
        focusOffset = -1
        focusX = x
        focusFromBottom = fromBottom
        list.positionViewAtIndex(row, fromBottom ? ListView.End : ListView.Beginning)
        focusRequested()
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
    }

    ListView {
        id: list
        objectName: "scratchpadPieces"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        model: pieces
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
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
            text: pieceText
            textFormat: TextEdit.PlainText
            onTextChanged: {
                // A large paste is cut into pieces at once; the cursor goes
                // to the end of what was pasted, in whichever piece that is.
                const cursor = pieces.notePosition(index, 0) + cursorPosition
                if (pieces.setPieceText(index, text))
                    view.placeCursor(cursor)
            }
            onCursorRectangleChanged: if (activeFocus) view.keepInSight(editor)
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
                    if (view.focusRow !== editor.index)
                        return
                    editor.forceActiveFocus()
                    editor.cursorPosition = view.focusOffset >= 0 ? view.focusOffset
                        : editor.positionAt(view.focusX, view.focusFromBottom ? editor.contentHeight - 1 : 1)
                }
            }

            Keys.onPressed: event => {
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
