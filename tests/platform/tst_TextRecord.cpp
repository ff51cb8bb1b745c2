// The value lines of text records: what the writer puts down byte for
// byte, and the reader taking that form (with leading zeros, and a last line
// without its line end) and nothing else.

#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// A sequential device handing out at most a few bytes per read, so a read
// of the reader can end between any two bytes.
class TrickleDevice : public QIODevice {
public:
    // The device opens itself, so Source can hand it over ready to read. Unbuffered matters:
    // otherwise QIODevice would read ahead into a buffer of its own, and the reader's requests
    // would no longer meet the small steps directly.
    TrickleDevice(QByteArray bytes, qint64 step)
        : m_bytes(std::move(bytes))
        , m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // The base class's count is added because QIODevice may itself hold bytes already taken from
    // readData.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    // Hands out the smallest of what is asked for, the step and what is left. With five bytes and
    // a step of 2, successive reads give 2, 2 and 1 bytes; after that n is 0, so the end of the
    // data shows as an empty read and not as an error.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_step, m_bytes.size() - m_pos});
        std::memcpy(data, m_bytes.constData() + m_pos, static_cast<size_t>(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_pos = 0;
};

// The bytes as a whole buffer (step 0) or a few at a time.
std::unique_ptr<QIODevice> Source(const QByteArray& bytes, qint64 step)
{
    // Either device keeps its own QByteArray, so it does not depend on the caller's bytes staying
    // alive, and either one is returned open. Step 0 gives a random-access QBuffer, any larger
    // step a sequential device, so the tests that loop over steps cover both kinds.
    if (step > 0)
        return std::make_unique<TrickleDevice>(bytes, step);
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}
}

// Qt Test runs a slot once for each row its _data partner adds, with QFETCH picking the columns by
// name. The writer is held to literal bytes and the reader to handmade ones, so an error the two
// share cannot cancel out; sameValuesWhateverTheReads then joins them.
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
        // The smallest int is written as a difference because 2147483648 does not fit an int, so
        // its negation would not be an int literal.
        QVERIFY(writer.WriteNumber(-2147483647 - 1));
        QVERIFY(writer.WriteNumber(2147483647));
        // Each Greek letter is one byte here, a null string is written as an empty pair of quotes,
        // and each value ends with CR LF. The comparison is made while writer and buffer are still
        // open, so a writer that held bytes back until its destruction would fail it.
        QCOMPARE(bytes, QByteArray("\"\xC3\xF9\xED\xDF\xE1, 1\"\r\n\"\"\r\n0\r\n-2147483648\r\n2147483647\r\n"));
    }

    // A quote or a line break inside the text would be taken for the end of the value or of its
    // line, and the last row's letter has no byte in the code page.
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
        // The refusal has to come before the first byte goes out: even an opening quote left
        // behind would spoil the record for whatever is written next.
        QVERIFY(bytes.isEmpty());
    }

    void failedWriteReported()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // A buffer opened for reading only refuses the write, which stands in for a failing
        // device; the number itself is valid, so only the device can cause the error.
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
        // Kept in 32 bits this would wrap to 1410065408, an ordinary positive int, so a range
        // check made on the wrapped result would miss it. The 400 nines of the next row overflow
        // 64 bits as well.
        QTest::newRow("eleven digits") << QByteArray("10000000000") << false << 0;
        QTest::newRow("digits far past max") << QByteArray(400, '9') << false << 0;
        QTest::newRow("leading zero") << QByteArray("01") << true << 1;
        QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
        QTest::newRow("minus, leading zeros") << QByteArray("-007") << true << -7;
        // With 310 digits the value is still in range, so the count of digits alone cannot decide
        // what is too large; the row "past max after zeros" is the opposite case.
        QTest::newRow("max after many zeros") << QByteArray(300, '0') + "2147483647" << true << 2147483647;
        QTest::newRow("min after zeros") << QByteArray("-000002147483648") << true << (-2147483647 - 1);
        QTest::newRow("past max after zeros") << QByteArray("0002147483648") << false << 0;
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
        // A value no row expects: after a refused line it must still be there, which shows that
        // the reader leaves its output alone on failure.
        int32_t got = 12345;
        FileStatus st = reader.ReadNumber(got);
        QCOMPARE(bool(st), ok);
        QCOMPARE(got, ok ? value : 12345);
    }

    // Only the outer pair of quotes delimits the text. Blanks within it belong to the value, while
    // a blank after the closing quote makes the line invalid, and a lone quote cannot serve as
    // both opening and closing one.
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

    // Each row is broken in its first line, and the message must name that line and the kind of
    // break. A CR at the very end of the data counts as a stray break, not as a last line without
    // its end. The overlong row relies on 70000 being more than TextRecordReader::MaxLineBytes.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("line feed alone") << QByteArray("1\n2\r\n") << QStringLiteral("does not end with CR LF");
        QTest::newRow("carriage return alone") << QByteArray("1\r2\r\n") << QStringLiteral("stray line break");
        QTest::newRow("carriage return ending the data") << QByteArray("1\r") << QStringLiteral("stray line break");
        QTest::newRow("line feed alone ending the data") << QByteArray("1\n") << QStringLiteral("does not end with CR LF");
        QTest::newRow("nothing") << QByteArray() << QStringLiteral("data ends");
        QTest::newRow("overlong line") << QByteArray(70000, '1') + "\r\n" << QStringLiteral("too long");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        // A few bytes per device read put a read boundary between every CR
        // and LF, and after a CR that ends the data.
        for (qint64 step : {qint64(0), qint64(1), qint64(2), qint64(3)}) {
            std::unique_ptr<QIODevice> device = Source(bytes, step);
            TextRecordReader reader(*device);
            int32_t got = 0;
            FileStatus st = reader.ReadNumber(got);
            QVERIFY(!st);
            QVERIFY2(st.sMessage.startsWith(QStringLiteral("line 1:")), qPrintable(st.sMessage));
            QVERIFY2(st.sMessage.contains(why), qPrintable(st.sMessage));
            // Once failed, the reader stays failed.
            QVERIFY(!reader.ReadNumber(got));
            // A failed reader reports its end even where bytes remain, such as the second line of
            // "1\n2\r\n", so a loop that runs until AtEnd stops after an error.
            QVERIFY(reader.AtEnd());
        }
    }

    // The stated limit is the real one: a text line of exactly that many
    // bytes reads, and so does the line after it; one byte more is refused
    // as too long, with or without a line end.
    void lineLimit_data()
    {
        const qsizetype limit = TextRecordReader::MaxLineBytes;
        // The length counts both quotes but not the line end, so a line at the limit carries two
        // letters fewer than the limit.
        auto text = [](qsizetype lineBytes) { return '"' + QByteArray(lineBytes - 2, 'a') + '"'; };
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exactly the limit") << text(limit) + "\r\n7\r\n" << true;
        QTest::newRow("one byte past") << text(limit + 1) + "\r\n7\r\n" << false;
        // Here the line is both too long and wrongly ended, and the length is what must be
        // reported. Likewise the last row has no quotes at all, yet its error is the length.
        QTest::newRow("one past, line feed alone") << text(limit + 1) + "\n7\r\n" << false;
        QTest::newRow("one past, data ends") << text(limit + 1) << false;
        QTest::newRow("far past, no line end") << QByteArray(3 * limit, 'a') << false;
    }
    void lineLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        for (qint64 step : {qint64(0), qint64(1000), qint64(1)}) {
            std::unique_ptr<QIODevice> device = Source(bytes, step);
            TextRecordReader reader(*device);
            QString text;
            FileStatus st = reader.ReadString(text);
            QCOMPARE(bool(st), ok);
            if (!ok) {
                QVERIFY2(st.sMessage.contains(QStringLiteral("line 1: the line is too long")), qPrintable(st.sMessage));
                // A failed reader yields nothing more, so the rest is skipped and the next step
                // starts with a new device and reader.
                continue;
            }
            QCOMPARE(text, QString(TextRecordReader::MaxLineBytes - 2, u'a'));
            int32_t n = 0;
            // Reading the 7 shows that the longest line was consumed exactly up to its line end,
            // with nothing of the following line lost.
            QVERIFY(reader.ReadNumber(n));
            QCOMPARE(n, 7);
            QVERIFY(reader.AtEnd());
        }
    }

    // Many values of every length and kind read back the same whether the
    // device hands out everything at once, a few bytes per read, or is a
    // file.
    void sameValuesWhateverTheReads()
    {
        struct Value {
            bool bText;
            QString sText;
            int32_t nNumber;
        };
        std::vector<Value> values;
        QByteArray bytes;
        {
            // The inner scope ends the writer and its buffer before the bytes are read back, so
            // nothing can write to them any more.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TextRecordWriter writer(buffer);
            // None of these seven characters is a quote or a line break, and all must have a byte
            // in the code page, or WriteString would refuse the text.
            const QString letters = QStringLiteral("ΑαΩω,x ");
            for (int i = 0; i < 3000; ++i) {
                Value v{i % 3 == 0, {}, 0};
                if (v.bText) {
                    // Lengths run from 0 to 300: i = 0 gives an empty text, i = 3 gives 111
                    // characters. The 1000 texts take in every length in that range.
                    for (int k = 0; k < (i * 37) % 301; ++k)
                        v.sText += letters[(i + k) % letters.size()];
                    QVERIFY(writer.WriteString(v.sText));
                } else {
                    // Multiples of 7 give the two extremes, 7 the largest int and 14 the smallest.
                    // The others are spread over -100000 to 100000: i = 1 gives 7919 - 100000 =
                    // -92081.
                    v.nNumber = i % 7 == 0 ? (i % 2 ? 2147483647 : -2147483647 - 1) : (i * 7919) % 200001 - 100000;
                    QVERIFY(writer.WriteNumber(v.nNumber));
                }
                values.push_back(v);
            }
        }
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(bytes), bytes.size());
        // Writing left the position at the end of the file; without going back the reader would
        // find no data.
        QVERIFY(file.seek(0));

        // A failed check returns from this lambda only: the test is marked as failed, but the
        // remaining devices are still tried.
        auto readAll = [&](QIODevice& device) {
            TextRecordReader reader(device);
            for (const Value& v : values) {
                QString s;
                int32_t n = 0;
                if (v.bText) {
                    QVERIFY(reader.ReadString(s));
                    QCOMPARE(s, v.sText);
                } else {
                    QVERIFY(reader.ReadNumber(n));
                    QCOMPARE(n, v.nNumber);
                }
            }
            QVERIFY(reader.AtEnd());
            QCOMPARE(reader.LineNumber(), qint64(values.size()));
        };
        readAll(file);
        // Steps 1 to 3 part lines, and CR from LF, at many places, while 5000 bytes hold several
        // whole lines and usually end inside one.
        for (qint64 step : {qint64(0), qint64(1), qint64(2), qint64(3), qint64(7), qint64(5000)}) {
            std::unique_ptr<QIODevice> device = Source(bytes, step);
            readAll(*device);
        }
    }

    // A last line that ends with the data is a line like the others,
    // wherever the device's reads end; the line count allows for it.
    void lastLineWithoutLineEnd()
    {
        const QByteArray bytes("\"\"\r\n7\r\n1");
        for (qint64 step : {qint64(0), qint64(1), qint64(2)}) {
            std::unique_ptr<QIODevice> device = Source(bytes, step);
            TextRecordReader reader(*device);
            // The bound is checked on the random-access buffer only; for a sequential source no
            // value is required of it.
            if (step == 0)
                QCOMPARE(reader.LinesLeftAtMost(), 3);
            QString s;
            int32_t n = 0;
            QVERIFY(reader.ReadString(s));
            QVERIFY(reader.ReadNumber(n));
            QCOMPARE(n, 7);
            QVERIFY(reader.ReadNumber(n));
            QCOMPARE(n, 1);
            QVERIFY(reader.AtEnd());
        }
    }

    void readErrorReported()
    {
        QByteArray bytes("1\r\n");
        QBuffer buffer(&bytes);
        // A buffer opened for writing only makes the device's read fail. The message must say that
        // it cannot read, so that a device error is not mistaken for data that simply ends.
        buffer.open(QIODevice::WriteOnly);
        TextRecordReader reader(buffer);
        int32_t n = 0;
        FileStatus st = reader.ReadNumber(n);
        QVERIFY(!st);
        QVERIFY2(st.sMessage.startsWith(QStringLiteral("line 1: cannot read")), qPrintable(st.sMessage));
    }

    void linesAreCountedAndBounded()
    {
        QByteArray bytes("1\r\n\"\"\r\n-22\r\n");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        // An upper bound, not a count: three lines are there and 4 is reported, which leaves room
        // for a last line without a line end. Once the end is reached it must be 0.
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
        // LineNumber gives the lines already read, 3, but an error names the line being sought,
        // here the fourth.
        QVERIFY(st.sMessage.startsWith(QStringLiteral("line 4:")));
    }
};

QTEST_MAIN(tst_TextRecord)
#include "tst_TextRecord.moc"
