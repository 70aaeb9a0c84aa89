#include "panel/Symbols.h"

#include <QHash>

namespace vantrel {

namespace {

const QHash<QString, char16_t>& table()
{
    static const QHash<QString, char16_t> glyphs{
        {QStringLiteral("square.and.pencil"), 0xe745},          // edit_note
        {QStringLiteral("doc.on.clipboard"), 0xe14f},           // content_paste
        {QStringLiteral("timer"), 0xe425},                      // timer
        {QStringLiteral("calendar.day.timeline.left"), 0xeb85}, // view_timeline
        {QStringLiteral("display"), 0xe30c},                    // desktop_windows
        {QStringLiteral("drop"), 0xe798},                       // water_drop
        {QStringLiteral("fork.knife"), 0xe56c},                 // restaurant
        {QStringLiteral("wind"), 0xefd8},                       // air
        {QStringLiteral("checkmark.circle"), 0xe86c},           // check_circle
        {QStringLiteral("speaker.wave.2"), 0xe050},             // volume_up
        {QStringLiteral("checkmark"), 0xe5ca},                  // check
        {QStringLiteral("gearshape"), 0xe8b8},                  // settings
        {QStringLiteral("xmark"), 0xe5cd},                      // close
        {QStringLiteral("magnifyingglass"), 0xe8b6},            // search
        {QStringLiteral("text.alignleft"), 0xe236},             // format_align_left
        {QStringLiteral("link"), 0xe157},                       // link
        {QStringLiteral("doc"), 0xe24d},                        // insert_drive_file
        {QStringLiteral("doc.on.doc"), 0xe14d},                 // content_copy
        {QStringLiteral("arrow.uturn.backward"), 0xe166},       // undo
        {QStringLiteral("flame.fill"), 0xef55},                 // local_fire_department
        {QStringLiteral("chevron.up.chevron.down"), 0xe5d7},    // unfold_more
    };
    return glyphs;
}

constexpr char16_t unknownGlyph = 0xe061; // fiber_manual_record

} // namespace

QString Symbols::glyph(const QString& name)
{
    return QString(QChar(table().value(name, unknownGlyph)));
}

bool Symbols::knows(const QString& name)
{
    return table().contains(name);
}

} // namespace vantrel
