// Typed numbers read in the Greek number format whatever the locale.

#include "platform/text/GreekNumber.h"

#include <QTest>

// Qt Test runs each slot once for every row of the _data slot of the same name. The two readers
// differ in strictness: the one giving an integer answers 0 for text it cannot read, the plain
// decimal one reports the refusal.
class tst_GreekNumber : public QObject {
    Q_OBJECT
private slots:
    void toInt32_data();
    void toInt32();
    void plainDecimal_data();
    void plainDecimal();
    void numberText_data();
    void numberText();
};

void tst_GreekNumber::toInt32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("whole") << "300" << 300;
    QTest::newRow("decimal comma rounds up") << "9,6" << 10;
    QTest::newRow("half to even, down") << "2,5" << 2;
    QTest::newRow("half to even, up") << "3,5" << 4;
    QTest::newRow("negative") << "-7" << -7;
    // Blanks are allowed here, whereas ParsePlainDecimal() refuses " 5".
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "abc" << 0;
    // The digits in front are not salvaged: one bad character makes the whole text 0, not 12.
    QTest::newRow("number then letters") << "12a" << 0;
    // Above 2147483647 the result is 0, not the nearest limit.
    QTest::newRow("beyond 32 bits") << "99999999999" << 0;
}

void tst_GreekNumber::toInt32()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GreekTextToInt32(text), value);
}

void tst_GreekNumber::plainDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // In rows that are no number the value is only a filler, which plainDecimal() does not
    // compare.
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "120" << true << 120.0;
    QTest::newRow("signs") << "-7" << true << -7.0;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("decimal comma") << "0,5" << true << 0.5;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("comma last") << "5," << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("sign after digits") << "1-" << false << 0.0;
    // The full stop is refused in either role, as decimal point here and as thousands separator in
    // "1.000".
    QTest::newRow("full stop") << "1.5" << false << 0.0;
    QTest::newRow("grouping") << "1.000" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("blank") << " 5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
}

void tst_GreekNumber::plainDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    // No row expects -1, so a parse that succeeds without writing its result fails the comparison.
    double d = -1;
    QCOMPARE(ParsePlainDecimal(text, d), number);
    if (number)
        QCOMPARE(d, value);
}

void tst_GreekNumber::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1.0 << "1";
    QTest::newRow("decimal comma") << 1.5 << "1,5";
    QTest::newRow("below one") << 0.83 << "0,83";
    // Neither 0.3 nor 0.7 is exact in binary; the text must not show the stray digits.
    QTest::newRow("binary fraction shown short") << (-0.3 + 1) << "0,7";
    // Grouping would put in a full stop, which ParsePlainDecimal() does not accept back.
    QTest::newRow("no grouping") << 12345.25 << "12345,25";
    QTest::newRow("negative") << -2.25 << "-2,25";
    // Fifteen digits are what a double holds reliably; the zero before the comma is not one of
    // them.
    QTest::newRow("fifteen significant digits") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("zero") << 0.0 << "0";
}

void tst_GreekNumber::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(GreekNumberText(value), text);
}

QTEST_MAIN(tst_GreekNumber)
#include "tst_GreekNumber.moc"
