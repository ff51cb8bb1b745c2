// Code page 1253 both ways: every assigned byte comes back as itself, the
// unassigned ones and characters outside the code page are refused.

#include "platform/text/CodePage1253.h"

#include <QTest>

#include <set>

// Checks EncodeCp1253 and DecodeCp1253 against each other and against known byte values. Both
// return an optional, and an empty optional is how they refuse input they cannot convert. Fixed
// samples pin down the actual codes, a run over all 256 byte values shows that the two functions
// are inverse, and a last group makes sure that foreign characters are refused.
class tst_CodePage1253 : public QObject {
    Q_OBJECT
private slots:
    void knownCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Az 09,\"") << QByteArray("Az 09,\"");
        QTest::newRow("capitals") << QStringLiteral("ΑΡΣΩ") << QByteArray("\xC1\xD1\xD3\xD9");
        QTest::newRow("small letters") << QStringLiteral("αωςΐΰ") << QByteArray("\xE1\xF9\xF2\xC0\xE0");
        QTest::newRow("accented") << QStringLiteral("ΆΈΉΊΌΎΏάώ") << QByteArray("\xA2\xB8\xB9\xBA\xBC\xBE\xBF\xDC\xFE");
        QTest::newRow("signs") << QStringLiteral("€…–—«»°±·") << QByteArray("\x80\x85\x96\x97\xAB\xBB\xB0\xB1\xB7");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void knownCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The expected value is wrapped in an optional, so the "empty" row demands an empty result
        // and not a refusal.
        QCOMPARE(EncodeCp1253(text), std::optional<QByteArray>(bytes));
        QCOMPARE(DecodeCp1253(bytes), std::optional<QString>(text));
    }

    void everyAssignedByteRoundTrips()
    {
        // 17 values are unassigned, which leaves 239 that must survive the round trip.
        const std::set<int> unassigned{0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                       0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
        std::set<char16_t> seen;
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            std::optional<QString> text = DecodeCp1253(one);
            if (unassigned.count(b)) {
                QVERIFY2(!text, qPrintable(QString::number(b, 16)));
                continue;
            }
            QVERIFY2(text && text->size() == 1, qPrintable(QString::number(b, 16)));
            // insert reports false for a character already seen, so two bytes decoding to the same
            // character fail here.
            QVERIFY(seen.insert(text->at(0).unicode()).second);
            QCOMPARE(EncodeCp1253(*text), std::optional<QByteArray>(one));
        }
    }

    void outsideTheCodePageRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("cyrillic") << QStringLiteral("Жa");
        QTest::newRow("latin with accent") << QStringLiteral("é");
        QTest::newRow("cjk") << QStringLiteral("名");
        // U+FFFD commonly stands for input that could not be decoded, so it must not turn into a
        // byte.
        QTest::newRow("replacement character") << QStringLiteral("\uFFFD");
    }
    void outsideTheCodePageRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!EncodeCp1253(text));
    }
};

QTEST_MAIN(tst_CodePage1253)
#include "tst_CodePage1253.moc"
