/*
 * Tests colorFromHex and its QML entry. The function trims the text, drops one leading "#", reads
 * the rest as a hexadecimal number of up to 64 bits and keeps its low 24 bits as an opaque RGB
 * colour. Text it cannot read gives grey 0x888888.
 */
#include "shared/HexColor.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

TEST(HexColor, ReadsTextAsOpaqueRgb)
{
    struct Case {
        const char* in;
        QRgb out;
    } cases[] = {
        {"#5B8DEF", 0x5B8DEF},
        {"5b8def", 0x5B8DEF},
        {"  #27AE60\n", 0x27AE60},
        {"#FFF", 0x000FFF},               // a plain number, not CSS shorthand
        {"#1FF000000", 0x000000},         // only the low 24 bits count
        {"FFFFFFFFFFFFFFFF", 0xFFFFFF},   // 64 bits
        {"00000000000000000000EB5757", 0xEB5757},
        {"", 0x888888},
        {"#", 0x888888},
        {"##5B8DEF", 0x888888},           // only one "#" is dropped
        {"#5B8DEG", 0x888888},
        {"#5B 8DEF", 0x888888},
        {"-5B8DEF", 0x888888},
        {"FFFFFFFFFFFFFFFFF", 0x888888},  // more than 64 bits
    };
    for (const auto& c : cases) {
        const QColor color = vantrel::colorFromHex(QString::fromLatin1(c.in));
        // Comparing rgba() with alpha 255 also checks that every result is opaque, and the spec
        // check ensures the colour is plain RGB.
        EXPECT_EQ(color.rgba(), qRgba(qRed(c.out), qGreen(c.out), qBlue(c.out), 255)) << '"' << c.in << '"';
        EXPECT_EQ(color.spec(), QColor::Rgb);
    }
}

TEST(HexColor, IsAvailableToViews)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The leading space in the QML text shows that the view path trims as the C++ one does.
    component.setData("import QtQuick\nimport Vantrel\nQtObject { property color c: HexColor.parse(\" #9B51E0\") }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("c").value<QColor>(), QColor(0x9B, 0x51, 0xE0));
}

} // namespace
