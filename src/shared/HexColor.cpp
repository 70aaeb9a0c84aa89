/*
 * Turns hex text into an opaque colour by accumulating the digits into a 64-bit value and keeping
 * its low three bytes as red, green and blue.
 */
#include "shared/HexColor.h"

#include <cstdint>

namespace vantrel {

QColor colorFromHex(QStringView text)
{
    constexpr std::uint64_t fallback = 0x888888;
    QStringView s = text.trimmed();
    if (s.startsWith(u'#'))
        s = s.mid(1);

    std::uint64_t value = s.isEmpty() ? fallback : 0;
    for (const QChar c : s) {
        const int digit = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                          : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                   : -1;
        // Not hexadecimal, or more than 64 bits: grey.
        if (digit < 0 || value > (UINT64_MAX >> 4)) {
            // One bad digit makes the whole text grey, even after valid ones.
            value = fallback;
            break;
        }
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    // "FF5B8DEF" gives red 0x5B, green 0x8D, blue 0xEF.
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

} // namespace vantrel
