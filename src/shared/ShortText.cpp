#include "shared/ShortText.h"

namespace vantrel {

QString shortLine(QStringView text, qsizetype max)
{
    const bool cut = text.size() > max;
    qsizetype length = cut ? max : text.size();
    // Never half of a surrogate pair, nor a mark without its letter.
    while (cut && length > 0 && (text[length].isLowSurrogate() || text[length].isMark()))
        --length;
    QString line = text.left(length).toString();
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    if (cut)
        line += u'…';
    return line;
}

} // namespace vantrel
