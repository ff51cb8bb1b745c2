// Typed numbers read in the Greek number format whatever the locale.

#include "platform/text/GreekNumber.h"

#include <QTest>

class tst_GreekNumber : public QObject {
    Q_OBJECT
private slots:
    void toInt32_data();
    void toInt32();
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
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("number then letters") << "12a" << 0;
    QTest::newRow("beyond 32 bits") << "99999999999" << 0;
}

void tst_GreekNumber::toInt32()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GreekTextToInt32(text), value);
}

QTEST_MAIN(tst_GreekNumber)
#include "tst_GreekNumber.moc"
