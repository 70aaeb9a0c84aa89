import QtQuick

// A small dimmed label beside a control, read out with its words.
Text {
    font.pixelSize: Theme.captionSize
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
