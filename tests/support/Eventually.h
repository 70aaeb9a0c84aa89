#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QVariant>

#include <ostream>

// Waits, running the event loop, until a condition holds, and fails the
// test if it never does. (QTest's QTRY_ macros report to QTest, not here.)
#define EXPECT_EVENTUALLY(condition) \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << "never true: " #condition
#define ASSERT_EVENTUALLY(condition) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << "never true: " #condition

// The same for a value that must come to equal another; a failure prints
// the value as it last was and the one expected. A message may follow with <<.
#define EXPECT_EVENTUALLY_EQ(actual, expected) VANTREL_EVENTUALLY_EQ(EXPECT_EQ, actual, expected)
#define ASSERT_EVENTUALLY_EQ(actual, expected) VANTREL_EVENTUALLY_EQ(ASSERT_EQ, actual, expected)

#define VANTREL_EVENTUALLY_EQ(check, actual, expected)                                                              \
    switch (0)                                                                                                      \
    case 0:                                                                                                         \
    default:                                                                                                        \
        if (const auto vantrelExpected = vantrel::test::comparable(expected);                                       \
            QTest::qWaitFor([&] { return (actual) == vantrelExpected; }, 5000)) {                                   \
        } else                                                                                                      \
            check(actual, vantrelExpected) << "waited 5 s for " #actual " to equal " #expected ". "

namespace vantrel::test {
// Text expected as a literal is compared, and printed, as text.
inline QString comparable(const char* text)
{
    return QString::fromUtf8(text);
}
template <typename T>
const T& comparable(const T& value)
{
    return value;
}

// How the Qt values that tests compare print in failures.
template <typename T>
void printThroughQDebug(const T& value, std::ostream* os)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    *os << text.toStdString();
}
} // namespace vantrel::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
inline void PrintTo(const QDateTime& value, std::ostream* os)
{
    *os << value.toString(Qt::ISODateWithMs).toStdString();
}
inline void PrintTo(const QColor& value, std::ostream* os)
{
    *os << value.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QPoint& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
inline void PrintTo(const QSize& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
inline void PrintTo(const QSizeF& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
inline void PrintTo(const QRect& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
inline void PrintTo(const QRectF& value, std::ostream* os)
{
    vantrel::test::printThroughQDebug(value, os);
}
QT_END_NAMESPACE
