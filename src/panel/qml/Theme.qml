pragma Singleton
import QtQuick

// The panel's look in one place: every view and control takes its colours,
// spacing, corner radii and fonts from here. The panel is black, so almost
// everything is white at some opacity; each level below is one role.
QtObject {
    // Set from the desktop's contrast choice: texts become white, and
    // fills and lines strong enough to see a control's edge.
    property bool highContrast: false

    // Surfaces.
    readonly property color panel: "black"
    // Menus and tooltips.
    readonly property color popup: "#262626"

    // Text and symbols, strongest first. Every text role keeps at least
    // 4.5:1 against the panel and the row and control fills it sits on;
    // textDisabled is only for what is switched off.
    readonly property color text: "white"
    readonly property color textOnLight: "black"
    readonly property color textHover: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.95)
    readonly property color textStrong: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.8)
    readonly property color textSoft: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.7)
    readonly property color textSecondary: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.6)
    readonly property color textIdle: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.55)
    readonly property color textTertiary: highContrast ? "white" : Qt.rgba(1, 1, 1, 0.55)
    readonly property color textFaint: highContrast ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(1, 1, 1, 0.5)
    readonly property color placeholder: highContrast ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(1, 1, 1, 0.5)
    readonly property color textDisabled: highContrast ? Qt.rgba(1, 1, 1, 0.6) : Qt.rgba(1, 1, 1, 0.3)
    readonly property color selection: highContrast ? Qt.rgba(1, 1, 1, 0.45) : Qt.rgba(1, 1, 1, 0.3)

    // Translucent fills behind controls and rows, strongest first.
    readonly property color fillSolid: "white"
    readonly property color fillSwitchOn: highContrast ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.45)
    readonly property color fillHighlight: highContrast ? Qt.rgba(1, 1, 1, 0.35) : Qt.rgba(1, 1, 1, 0.18)
    readonly property color fillTrack: highContrast ? Qt.rgba(1, 1, 1, 0.35) : Qt.rgba(1, 1, 1, 0.15)
    readonly property color fillControl: highContrast ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(1, 1, 1, 0.12)
    readonly property color fillHover: highContrast ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(1, 1, 1, 0.1)
    readonly property color fillField: highContrast ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.08)
    readonly property color fillBar: highContrast ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(1, 1, 1, 0.07)
    readonly property color fillSurface: highContrast ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(1, 1, 1, 0.06)
    readonly property color fillRow: highContrast ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.05)
    readonly property color fillListRow: highContrast ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.04)
    // Clear white rather than clear black, so a fill that fades to nothing
    // does not pass through grey.
    readonly property color fillNone: Qt.rgba(1, 1, 1, 0)

    // Lines.
    readonly property color border: highContrast ? Qt.rgba(1, 1, 1, 0.6) : Qt.rgba(1, 1, 1, 0.08)
    readonly property color popupBorder: highContrast ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.12)
    readonly property color gridLine: highContrast ? Qt.rgba(1, 1, 1, 0.35) : Qt.rgba(1, 1, 1, 0.1)
    readonly property color goalLine: highContrast ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(1, 1, 1, 0.4)

    // The keyboard focus ring: a blue no control fill or accent uses,
    // 7:1 against the panel.
    readonly property color focus: "#5AB0FF"

    // Accents.
    readonly property color green: "#34C759"
    readonly property color orange: "#FF9500"
    readonly property color notice: highContrast ? Qt.rgba(1, 0.8, 0.4, 1) : Qt.rgba(1, 0.8, 0.4, 0.7)
    readonly property color waterTop: Qt.rgba(0.35, 0.7, 1.0, 1)
    readonly property color waterBottom: Qt.rgba(0.15, 0.45, 0.95, 1)

    // Chart text and lines. Qt Charts draws a translucent colour at about
    // the square of its opacity, so these are the panel's greys made opaque.
    readonly property color chartLabel: flat(textTertiary)
    readonly property color chartGrid: flat(gridLine)

    // A translucent colour as it shows on the panel, made opaque.
    function flat(base: color): color {
        return Qt.rgba(base.r * base.a, base.g * base.a, base.b * base.a, 1)
    }

    // A colour at another opacity.
    function tint(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }

    // Spacing, smallest first.
    readonly property int spacingHair: 2
    readonly property int spacingSmall: 4
    readonly property int spacing: 6
    readonly property int spacingMedium: 8
    readonly property int spacingWide: 10
    readonly property int spacingLarge: 12
    readonly property int spacingSection: 16
    readonly property int spacingColumns: 20
    // Between the sheet's edges and its header and tab view.
    readonly property int panelPadding: 16

    // Corner radii; capsules use half their height.
    readonly property int radiusTrack: 2
    readonly property int radiusMenuItem: 4
    readonly property int radiusSmall: 5
    readonly property int radiusRow: 6
    readonly property int radiusSegment: 7
    readonly property int radiusControl: 8
    readonly property int radiusPicker: 9
    readonly property int radiusField: 10
    readonly property int radiusCard: 12

    // Font sizes in pixels.
    readonly property int chartLabelSize: 10
    readonly property int captionSize: 11
    readonly property int bodySize: 12
    readonly property int fieldSize: 13
    readonly property int editorSize: 14
    readonly property int totalSize: 34
    readonly property int clockSize: 56

    // The large figures: a running clock (drawn with TabularText, so its
    // digits keep their places) and a day's total. The fixed-width family
    // is for short numbers in the settings window.
    readonly property font clockFont: Qt.font({ pixelSize: clockSize, weight: Font.Light })
    readonly property font totalFont: Qt.font({ pixelSize: totalSize, weight: Font.Light })
    readonly property string fixedWidthFamily: "DejaVu Sans Mono"
}
