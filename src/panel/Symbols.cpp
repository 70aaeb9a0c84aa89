/*
 * Maps symbol names to single glyph characters through one hash table that both lookups share.
 * glyph turns any name into a one-character string, falling back to a fixed glyph when the name is
 * absent, so a view never gets an empty string. knows tells a caller whether a name is really in
 * the table, which glyph alone cannot, since every miss draws the same fallback. The table is a
 * function-local static, built on first use and never changed afterwards.
 */
#include "panel/Symbols.h"

#include <QHash>

namespace vantrel {

namespace {

// Returns the same static table on every call; C++ builds a function-local static once, even when
// first reached from several threads, and nothing writes to it afterwards.
const QHash<QString, char16_t>& table()
{
    // Each value is a single UTF-16 code unit, which is why glyph can build its string from one
    // QChar; a glyph that needs a surrogate pair could not be stored with this value type. Adding
    // a symbol means adding a line here, after which glyph and knows both see it.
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
        {QStringLiteral("plus"), 0xe145},                       // add
        {QStringLiteral("play.fill"), 0xe037},                  // play_arrow
        {QStringLiteral("stop.fill"), 0xe047},                  // stop
        {QStringLiteral("bolt.fill"), 0xea0b},                  // bolt
        {QStringLiteral("bell"), 0xe7f4},                       // notifications
        // The habit icons.
        {QStringLiteral("figure.walk"), 0xe536},                // directions_walk
        {QStringLiteral("figure.run"), 0xe566},                 // directions_run
        {QStringLiteral("dumbbell"), 0xeb43},                   // fitness_center
        {QStringLiteral("book"), 0xe865},                       // book
        {QStringLiteral("pencil"), 0xe3c9},                     // edit
        {QStringLiteral("brain.head.profile"), 0xea4a},         // psychology
        {QStringLiteral("leaf"), 0xea35},                       // eco
        {QStringLiteral("moon"), 0xe51c},                       // dark_mode
        {QStringLiteral("sunrise"), 0xe1c6},                    // wb_twilight
        {QStringLiteral("bed.double"), 0xe53a},                 // hotel
        {QStringLiteral("heart"), 0xe87d},                      // favorite
        {QStringLiteral("pills"), 0xf033},                      // medication
        {QStringLiteral("cup.and.saucer"), 0xe541},             // local_cafe
        {QStringLiteral("music.note"), 0xe405},                 // music_note
        {QStringLiteral("paintbrush"), 0xe3ae},                 // brush
        {QStringLiteral("camera"), 0xe412},                     // photo_camera
        {QStringLiteral("phone"), 0xe0cd},                      // phone
        {QStringLiteral("bicycle"), 0xe52f},                    // directions_bike
        {QStringLiteral("sparkles"), 0xe65f},                   // auto_awesome
        {QStringLiteral("star"), 0xe838},                       // star
        {QStringLiteral("app"), 0xe5c3},                        // apps
        {QStringLiteral("chevron.left"), 0xe5cb},               // chevron_left
        {QStringLiteral("chevron.right"), 0xe5cc},              // chevron_right
    };
    return glyphs;
}

// Drawn for any name the table lacks, including an empty name.
constexpr char16_t unknownGlyph = 0xe061; // fiber_manual_record

} // namespace

// Uses the table lookup with the fallback as its default, so the returned string always has a
// length of exactly one, whether the name is known or not.
QString Symbols::glyph(const QString& name)
{
    return QString(QChar(table().value(name, unknownGlyph)));
}

// Unlike glyph, this separates a known name from an unknown one, so a caller can check a name
// before relying on its drawing.
bool Symbols::knows(const QString& name)
{
    return table().contains(name);
}

} // namespace vantrel
