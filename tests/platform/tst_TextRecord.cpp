// The value lines of text records: what the writer puts down byte for
// byte, and the reader taking exactly that form and nothing else.

#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"

#include <QBuffer>
#include <QTest>

class tst_TextRecord : public QObject {
    Q_OBJECT
private slots:
    void writerBytes()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TextRecordWriter writer(buffer);
        QVERIFY(writer.WriteString(QStringLiteral("Γωνία, 1")));
        QVERIFY(writer.WriteString(QString()));
        QVERIFY(writer.WriteNumber(0));
        QVERIFY(writer.WriteNumber(-2147483647 - 1));
        QVERIFY(writer.WriteNumber(2147483647));
        QCOMPARE(bytes, QByteArray("\"\xC3\xF9\xED\xDF\xE1, 1\"\r\n\"\"\r\n0\r\n-2147483648\r\n2147483647\r\n"));
    }

    void writerRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a quote") << QStringLiteral("a\"b");
        QTest::newRow("a line feed") << QStringLiteral("a\nb");
        QTest::newRow("a carriage return") << QStringLiteral("a\rb");
        QTest::newRow("outside the code page") << QStringLiteral("Ж");
    }
    void writerRefuses()
    {
        QFETCH(QString, text);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TextRecordWriter writer(buffer);
        FileStatus st = writer.WriteString(text);
        QVERIFY(!st);
        QVERIFY(!st.sMessage.isEmpty());
        QVERIFY(bytes.isEmpty());
    }

    void failedWriteReported()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordWriter writer(buffer);
        QVERIFY(!writer.WriteNumber(1));
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << QByteArray("0") << true << 0;
        QTest::newRow("-1") << QByteArray("-1") << true << -1;
        QTest::newRow("max") << QByteArray("2147483647") << true << 2147483647;
        QTest::newRow("min") << QByteArray("-2147483648") << true << (-2147483647 - 1);
        QTest::newRow("past max") << QByteArray("2147483648") << false << 0;
        QTest::newRow("past min") << QByteArray("-2147483649") << false << 0;
        QTest::newRow("eleven digits") << QByteArray("10000000000") << false << 0;
        QTest::newRow("leading zero") << QByteArray("01") << false << 0;
        QTest::newRow("minus zero") << QByteArray("-0") << false << 0;
        QTest::newRow("plus") << QByteArray("+1") << false << 0;
        QTest::newRow("leading blank") << QByteArray(" 1") << false << 0;
        QTest::newRow("trailing blank") << QByteArray("1 ") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("minus alone") << QByteArray("-") << false << 0;
        QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
        QTest::newRow("quoted") << QByteArray("\"1\"") << false << 0;
    }
    void numbers()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(int, value);
        QByteArray bytes = line + "\r\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        int32_t got = 12345;
        FileStatus st = reader.ReadNumber(got);
        QCOMPARE(bool(st), ok);
        QCOMPARE(got, ok ? value : 12345);
    }

    void strings_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value");
        QTest::newRow("greek") << QByteArray("\"\xC1\xE1\"") << true << QStringLiteral("Αα");
        QTest::newRow("empty") << QByteArray("\"\"") << true << QString();
        QTest::newRow("blanks and comma kept") << QByteArray("\"  a, b \"") << true << QStringLiteral("  a, b ");
        QTest::newRow("no quotes") << QByteArray("abc") << false << QString();
        QTest::newRow("one quote") << QByteArray("\"") << false << QString();
        QTest::newRow("open end") << QByteArray("\"abc") << false << QString();
        QTest::newRow("quote inside") << QByteArray("\"a\"b\"") << false << QString();
        QTest::newRow("text after") << QByteArray("\"a\" ") << false << QString();
        QTest::newRow("unassigned byte") << QByteArray("\"\xFF\"") << false << QString();
    }
    void strings()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        QByteArray bytes = line + "\r\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        QString got = QStringLiteral("kept");
        QCOMPARE(bool(reader.ReadString(got)), ok);
        QCOMPARE(got, ok ? value : QStringLiteral("kept"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("line feed alone") << QByteArray("1\n2\r\n");
        QTest::newRow("carriage return alone") << QByteArray("1\r2\r\n");
        QTest::newRow("no end at all") << QByteArray("1");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("overlong line") << QByteArray(70000, '1') + "\r\n";
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        int32_t got = 0;
        FileStatus st = reader.ReadNumber(got);
        QVERIFY(!st);
        QVERIFY(st.sMessage.startsWith(QStringLiteral("line 1:")));
        // Once failed, the reader stays failed.
        QVERIFY(!reader.ReadNumber(got));
        QVERIFY(reader.AtEnd());
    }

    void linesAreCountedAndBounded()
    {
        QByteArray bytes("1\r\n\"\"\r\n-22\r\n");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        QCOMPARE(reader.LinesLeftAtMost(), 4);
        int32_t n = 0;
        QString s;
        QVERIFY(reader.ReadNumber(n));
        QVERIFY(reader.ReadString(s));
        QVERIFY(reader.ReadNumber(n));
        QCOMPARE(n, -22);
        QCOMPARE(reader.LineNumber(), 3);
        QVERIFY(reader.AtEnd());
        QCOMPARE(reader.LinesLeftAtMost(), 0);
        FileStatus st = reader.ReadNumber(n);
        QVERIFY(!st);
        QVERIFY(st.sMessage.startsWith(QStringLiteral("line 4:")));
    }
};

QTEST_MAIN(tst_TextRecord)
#include "tst_TextRecord.moc"
