#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

namespace vantrel::test {

// WCAG 2 relative luminance of an opaque colour.
inline double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` drawn at `alpha` over the opaque `under`.
inline QColor over(const QColor& top, double alpha, const QColor& under)
{
    auto mix = [&](double t, double u) { return t * alpha + u * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), under.redF())), float(mix(top.greenF(), under.greenF())),
                            float(mix(top.blueF(), under.blueF())));
}

// A text as drawn: its colour and what lies behind it, both opaque.
struct DrawnText {
    QQuickItem* item = nullptr;
    QString text;
    double ratio = 0;
};

// Every text shown under `root` (Text, TextInput, TextEdit; enabled, not an
// icon glyph) with its contrast against what is behind it: the panel's
// black, under the fills of the rectangles and control backgrounds it sits
// on, each at the opacity it is drawn with. `skip` leaves out a subtree.
inline std::vector<DrawnText> drawnTexts(QQuickItem* root, const std::function<bool(QQuickItem*)>& skip = {})
{
    std::vector<DrawnText> found;
    std::function<void(QQuickItem*, QColor, double)> walk = [&](QQuickItem* item, QColor behind, double opacity) {
        if (!item->isVisible() || item->opacity() <= 0 || (skip && skip(item)))
            return;
        opacity *= item->opacity();
        auto fill = [&](QQuickItem* rect) {
            if (!rect || !rect->inherits("QQuickRectangle") || !rect->isVisible())
                return;
            const QColor c = rect->property("color").value<QColor>();
            behind = over(c, c.alphaF() * opacity * rect->opacity(), behind);
        };
        if (item->inherits("QQuickRectangle"))
            fill(item);
        else
            fill(item->property("background").value<QQuickItem*>());
        const bool isText =
            item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        const bool isIcon = QString::fromLatin1(item->metaObject()->className()).startsWith(u"SymbolIcon");
        const QString text = item->property("text").toString();
        if (isText && !isIcon && item->isEnabled() && !text.trimmed().isEmpty()) {
            const QColor c = item->property("color").value<QColor>();
            found.push_back({item, text, contrastRatio(over(c, c.alphaF() * opacity, behind), behind)});
        }
        for (QQuickItem* child : item->childItems())
            walk(child, behind, opacity);
    };
    walk(root, QColor(Qt::black), 1.0);
    return found;
}

// The texts under `root` below WCAG AA's 4.5:1, as "“text” (name) 3.1:1" lines.
inline QStringList hardToRead(QQuickItem* root, const std::function<bool(QQuickItem*)>& skip = {})
{
    QStringList lines;
    for (const DrawnText& t : drawnTexts(root, skip))
        if (t.ratio < 4.5)
            lines << QStringLiteral("“%1” (%2) %3:1").arg(t.text, t.item->objectName()).arg(t.ratio, 0, 'f', 2);
    return lines;
}

} // namespace vantrel::test
