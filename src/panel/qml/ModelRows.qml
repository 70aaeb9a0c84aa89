pragma ComponentBehavior: Bound
import QtQuick

// A list model's rows as plain values, { role: value } for each role named,
// for what takes arrays (a chart). A binding that reads `rows` follows rows
// coming, going and changing in place.
Instantiator {
    id: source
    property list<string> roles
    readonly property var rows: {
        const out = []
        for (let i = 0; i < source.count; ++i) {
            const row = source.objectAt(i) as ModelRow
            if (!row)
                continue
            const values = {}
            for (const role of source.roles)
                values[role] = row.model[role]
            out.push(values)
        }
        return out
    }

    component ModelRow: QtObject {
        required property var model
    }
    delegate: ModelRow {}
}
