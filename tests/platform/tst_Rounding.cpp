/*
 * Checks that rounding to a whole number sends halves to the even neighbour, and that values
 * beyond the 32-bit or 16-bit result stop at its nearest limit.
 */
#include "platform/text/Rounding.h"

#include <QTest>

#include <limits>

class tst_Rounding : public QObject {
    Q_OBJECT
private slots:
    void halvesGoToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("9.6") << 9.6 << 10;
        QTest::newRow("-0.4") << -0.4 << 0;
        QTest::newRow("huge") << 1e12 << std::numeric_limits<int32_t>::max();
        // Not-a-number has no nearest limit to stop at, so it gives 0.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void halvesGoToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }
    void sixteenBitsSaturate()
    {
        QCOMPARE(RoundHalfEven16(40000.0), int16_t(32767));
        QCOMPARE(RoundHalfEven16(-40000.0), int16_t(-32768));
        // A tie just inside the range: 32766 is the even neighbour, so the limit 32767 is not
        // reached.
        QCOMPARE(RoundHalfEven16(32766.5), int16_t(32766));
    }
};

QTEST_APPLESS_MAIN(tst_Rounding)
#include "tst_Rounding.moc"
