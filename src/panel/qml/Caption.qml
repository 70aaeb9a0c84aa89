import QtQuick

// A small dimmed label beside a control.
Text {
    font.pixelSize: Theme.captionSize
    color: Theme.textSecondary
}
