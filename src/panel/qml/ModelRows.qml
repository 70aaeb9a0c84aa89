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
            // Read untyped: cast to a type declared in this file, the rows
            // come out null (Qt 6.4).
            const row = source.objectAt(i)
            if (!row)
                continue
            const values = {}
            for (const role of source.roles)
                values[role] = row.model[role]
            out.push(values)
        }
        return out
    }

    delegate: QtObject {
        required property var model
    }
}
