pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import QtCharts

// One bar per day (or per hour) with a dashed goal rule across when there
// is a goal. A day's bar is coloured by the band it is in: each band is a
// stacked set that is zero on every other day, so a day carries exactly one
// colour. Bars are keyed by position, so days that share a label (the 9th
// of two months) stay apart: Qt Charts merges categories of equal text, so
// the axis counts positions and the labels are drawn here.
ChartView {
    id: chart
    // Day names along the bottom, in order.
    property var labels: []
    // [{ label: "met", color: ..., values: [one per day] }, ...]
    property var bands: []
    property real goal: 0
    // Round steps the value axis may use, smallest first.
    property var steps: [1, 2, 5, 10, 15, 20, 30, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000]
    // Every how many days a label is shown, from the first.
    property int labelEvery: 1
    property color goalColor: Theme.goalLine
    // The top of the axis when the caller sets it; marks then fall on a
    // round step, about four of them. 0: a round top chosen here.
    property real axisTop: 0
    // What the values count ("ml", "min"), written after each number on the axis.
    property string unit: ""
    // The axis goes no higher than this (0: no limit), so one outsized day
    // does not flatten the others; a bar cut there has its value written
    // over it.
    property real cap: 0
    // Each day's value as the label over a cut bar shows it; without them
    // the number and the unit.
    property var valueTexts: []
    // One line a screen reader hears for the chart ("This week: 12.4 l,
    // goal met on 5 days"); the values per bar follow in the description.
    property string summary
    // What each bar's label stands for in words ("Monday 7 December"),
    // where the drawn label is short; the drawn labels otherwise.
    property var longLabels: []

    // Each bar's words, as the description reads them.
    function valueText(day: int): string {
        const number = Number(Math.round(chart.totals[day])).toLocaleString(Qt.locale(), 'f', 0)
        //: A bar's value: the number (%1) and its unit (%2, "ml", "min")
        return chart.valueTexts[day] ?? (chart.unit ? qsTr("%1 %2").arg(number).arg(chart.unit) : number)
    }
    readonly property string valuesDescription: chart.labels.map(
        //: One bar of a chart as a screen reader hears it: its day or hour (%1) and its value (%2)
        (label, day) => qsTr("%1: %2").arg(chart.longLabels[day] ?? label).arg(valueText(day))).join(", ")

    // The chart is one stop for the keyboard and one object for a screen
    // reader, its bars read out in the description.
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: summary !== "" ? summary : qsTr("Chart")
    Accessible.description: valuesDescription
    Accessible.focusable: true
    FocusRing { shown: chart.activeFocus; radius: Theme.radiusRow }

    antialiasing: true
    backgroundColor: Theme.fillNone
    plotAreaColor: Theme.fillNone
    backgroundRoundness: 0
    dropShadowEnabled: false
    legend.visible: false
    animationOptions: ChartView.NoAnimation
    margins.top: 4
    margins.bottom: 14 // the day labels
    margins.left: 0
    margins.right: 0

    // Each day's height: its bands added up.
    readonly property var totals: labels.map((label, day) => bands.reduce((sum, band) => sum + (band.values[day] || 0), 0))

    // A round top above the goal and the biggest day (up to the cap), in at
    // most four steps.
    readonly property var yScale: {
        if (chart.axisTop > 0) {
            const rough = chart.axisTop / 4
            const power = Math.pow(10, Math.floor(Math.log10(rough)))
            const step = [1, 2, 2.5, 5, 10].map(m => m * power).find(s => s >= rough)
            return { max: chart.axisTop, ticks: 0, step: step }
        }
        let top = Math.max(goal, 1)
        for (const total of totals)
            top = Math.max(top, cap > 0 ? Math.min(total, Math.max(cap, goal)) : total)
        const largest = steps[steps.length - 1]
        const step = steps.find(s => top / s <= 4) || Math.ceil(top / (4 * largest)) * largest
        return { max: Math.ceil(top / step) * step, ticks: Math.ceil(top / step) + 1, step: 0 }
    }

    // The stacked set drawn for the band of this label, or null.
    function barSet(label: string): QtObject {
        for (let i = 0; i < bars.count; ++i) {
            if (bars.at(i).label === label)
                return bars.at(i)
        }
        return null
    }

    // Sets are made once per band and then changed in place, so a new day
    // or total does not rebuild the series.
    function showBands() {
        if (bars.count !== bands.length) {
            bars.clear()
            for (const band of bands)
                bars.append(band.label, band.values)
        }
        for (let i = 0; i < bands.length; ++i) {
            const set = bars.at(i)
            set.label = bands[i].label
            set.values = bands[i].values
            // Made opaque over the panel: Qt Charts would draw a
            // translucent colour dimmer than asked.
            set.color = Theme.flat(bands[i].color)
            set.borderColor = Theme.fillNone
        }
    }
    onBandsChanged: showBands()
    Component.onCompleted: showBands()

    // qmllint disable type property import
    // Qt Charts 6.4 describes two types under one C++ name, so qmllint
    // cannot tell what ValueAxis has; the engine can.
    StackedBarSeries {
        id: bars
        barWidth: 0.6
        axisX: BarCategoryAxis {
            categories: chart.labels.map((label, day) => String(day))
            labelsVisible: false
            gridVisible: false
            lineVisible: false
        }
        axisYRight: ValueAxis {
            min: 0
            max: chart.yScale.max
            tickType: chart.yScale.step > 0 ? ValueAxis.TicksDynamic : ValueAxis.TicksFixed
            tickAnchor: 0
            tickInterval: chart.yScale.step > 0 ? chart.yScale.step : 1
            tickCount: chart.yScale.step > 0 ? 5 : chart.yScale.ticks
            labelFormat: chart.unit ? "%d " + chart.unit : "%d"
            labelsColor: Theme.chartLabel
            labelsFont.pixelSize: Theme.chartLabelSize
            gridLineColor: Theme.chartGrid
            lineVisible: false
            minorGridVisible: false
        }
    }
    // qmllint enable type property import

    Shape {
        objectName: "goalRule"
        visible: chart.goal > 0
        x: chart.plotArea.x
        y: Math.round(chart.plotArea.y + chart.plotArea.height * (1 - chart.goal / chart.yScale.max))
        width: chart.plotArea.width
        height: 1
        ShapePath {
            strokeColor: chart.goalColor
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            fillColor: Theme.fillNone
            startX: 0; startY: 0.5
            PathLine { x: chart.plotArea.width; y: 0.5 }
        }
    }

    // Days taller than the axis: their value over the cut bar.
    Repeater {
        model: chart.labels.length
        Text {
            required property int index
            readonly property real slot: chart.plotArea.width / Math.max(chart.labels.length, 1)
            objectName: "cutLabel"
            visible: chart.totals[index] > chart.yScale.max
            x: chart.plotArea.x + (index + 0.5) * slot - width / 2
            y: chart.plotArea.y
            text: chart.valueText(index)
            Accessible.ignored: true
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.panel
            font.pixelSize: Theme.chartLabelSize
            font.weight: Font.DemiBold
        }
    }

    Repeater {
        model: chart.labels.length
        Text {
            required property int index
            readonly property real slot: chart.plotArea.width / Math.max(chart.labels.length, 1)
            objectName: "dayLabel"
            visible: index % chart.labelEvery === 0
            x: chart.plotArea.x + (index + 0.5) * slot - width / 2
            y: chart.plotArea.y + chart.plotArea.height + 3
            text: chart.labels[index]
            Accessible.ignored: true
            color: Theme.chartLabel
            font.pixelSize: Theme.chartLabelSize
        }
    }
}
