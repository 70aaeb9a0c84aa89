pragma ComponentBehavior: Bound
import QtQuick

// One line of text whose digits all take the width of the widest digit, so
// a running clock stands still whatever figures the font draws; other
// characters keep their own width.
Row {
    id: tabular
    property string text
    property font font
    property color color: Theme.text
    // So the line can sit on another text's baseline.
    baselineOffset: metrics.ascent
    // Read as the whole text, not a character at a time.
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    readonly property real digitWidth: {
        metrics.font // measured again when the font changes
        let widest = 0
        for (const digit of "0123456789")
            widest = Math.max(widest, metrics.advanceWidth(digit))
        return Math.ceil(widest)
    }

    FontMetrics {
        id: metrics
        font: tabular.font
    }

    Repeater {
        // By position, so a tick changes texts rather than making new items.
        model: tabular.text.length
        Text {
            required property int index
            readonly property string character: tabular.text.charAt(index)
            width: character >= "0" && character <= "9" ? tabular.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            text: character
            Accessible.ignored: true
            font: tabular.font
            color: tabular.color
        }
    }
}
