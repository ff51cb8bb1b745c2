// Shape records: the exact bytes a shape writes, reading them back, the
// paste offset, and records that must be refused without harm.

#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

// QTest passes a data column through the meta-type system, so the pointer type has to be declared
// before addColumn and QFETCH use it. The pointer is shared because column values are copied,
// which a unique_ptr does not allow.
Q_DECLARE_METATYPE(std::shared_ptr<cShape>)

namespace {
// Runs Store against a buffer in memory and returns what it wrote. If Store fails, the bytes
// written so far are dropped and the result is empty, so a failed write shows up as a mismatch in
// the byte comparisons.
QByteArray Stored(const cShape& shape)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TextRecordWriter writer(buffer);
    if (!shape.Store(writer))
        return {};
    return bytes;
}

// Reads a record back the way the file readers do: the tag, then Load on a
// new shape of that class.
std::unique_ptr<cShape> Loaded(const ShapeSettings& settings, QByteArray bytes, bool bMove, FileStatus* status = nullptr)
{
    // The buffer works on the parameter itself, which is why the bytes come in by value: they stay
    // alive and unshared for as long as the reader needs them.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextRecordReader reader(buffer);
    QString tag;
    if (!reader.ReadString(tag))
        return nullptr;
    // The tag alone picks the class. An unreadable or unknown tag returns null before Load runs
    // and leaves the caller's status untouched, so a filled-in status means that Load itself
    // refused the record.
    std::unique_ptr<cShape> shape = NewShapeOfType(tag, settings);
    if (!shape)
        return nullptr;
    FileStatus st = shape->Load(reader, bMove);
    if (status)
        *status = st;
    // A refused record gives null, and the shape it was being loaded into is destroyed here.
    // Callers need to test only the pointer.
    return st ? std::move(shape) : nullptr;
}

std::vector<ShapePoint> Shifted(std::vector<ShapePoint> v, int by)
{
    for (ShapePoint& p : v) {
        p.X += by;
        p.Y += by;
    }
    return v;
}
}

// QTest runs the private slots, and a slot ending in _data fills the rows for the slot of the same
// name. The helpers above take the settings as an argument because they stand outside the class.
class tst_ShapeRecords : public QObject {
    Q_OBJECT
    ShapeSettings settings;

    // Builds one shape of each class for an index from 0 to 6; any other index also gives the
    // polygon. Between them the samples cover negative coordinates, empty and Greek names, a name
    // with a comma, a name with leading spaces, and shapes created selected and unselected.
    std::shared_ptr<cShape> Sample(int which)
    {
        // Five entries in each list. The polyline and the polygon pass 4 with them, which is the
        // last index and not the count, so all five points are used.
        const std::vector<int32_t> xs{-5, 100, 30, 0, -2147};
        const std::vector<int32_t> ys{7, -100, 60, 0, 4};
        switch (which) {
        case 0: {
            auto s = std::make_shared<cPoint>(settings);
            s->Create(-3, 4, 2, RGB(10, 20, 30), true, QStringLiteral("σ1"));
            return s;
        }
        case 1: {
            auto s = std::make_shared<cLine>(settings);
            s->Create(1, 2, -3, -4, 6, RGB(255, 255, 255), true, QStringLiteral("a, b"));
            return s;
        }
        case 2: {
            auto s = std::make_shared<cPolyline>(settings);
            s->Create(xs, ys, 4, 1, 0, false, QString());
            return s;
        }
        case 3: {
            auto s = std::make_shared<cRectangle>(settings);
            s->Create(10, 20, 30, 40, 3, RGB(1, 0, 0), 7, RGB(0, 0, 255), false, QStringLiteral("  ορθογώνιο"));
            return s;
        }
        case 4: {
            auto s = std::make_shared<cEllipse>(settings);
            s->Create(100, 50, 40, 20, 2, 0, 1, RGB(0, 255, 0), false, QStringLiteral("έλλειψη"));
            return s;
        }
        case 5: {
            auto s = std::make_shared<cArc>(settings);
            // The first four numbers give a 60 by 60 box around 0, 0. The pairs 31, -1 and -29, 3
            // are two further points, so an arc has six points where a rectangle or ellipse has
            // four.
            s->Create(0, 0, 60, 60, 31, -1, -29, 3, 4, RGB(9, 9, 9), false, QStringLiteral("τόξο"));
            return s;
        }
        default: {
            auto s = std::make_shared<cPolygon>(settings);
            s->Create(xs, ys, 4, 5, RGB(1, 2, 3), 0, RGB(3, 2, 1), true, QStringLiteral("π"));
            return s;
        }
        }
    }

private slots:
    void segmentAsExactBytes()
    {
        cLine line(settings);
        // In the expected bytes the literal is split after \xE5, because a hex escape takes in
        // every hex digit that follows and would swallow the 1 of the name.
        line.Create(30, 60, 120, 90, 1, 0, false, QStringLiteral("ε1"));
        // ε is 0xE5, Α 0xC1 and Β 0xC2 in the Greek code page.
        QCOMPARE(Stored(line), QByteArray("\"cLine\"\r\n\"\xE5" "1\"\r\n30\r\n60\r\n\"\xC1\"\r\n120\r\n90\r\n\"\xC2\"\r\n1\r\n0\r\n"));
    }

    // Every layout field by field, in cp1253 and with CR LF after each line.
    void recordBytes_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<QByteArrayList>("lines");
        auto point = std::make_shared<cPoint>(settings);
        point->Create(-3, 4, 2, RGB(10, 20, 30), true, QStringLiteral("σ1"));
        // The colour is written as one decimal number with red in the lowest byte: 10 + 20 * 256 +
        // 30 * 65536 = 1971210.
        QTest::newRow("point") << std::shared_ptr<cShape>(point)
                               << QByteArrayList{"\"cPoint\"", "\"\xF3" "1\"", "-3", "4", "\"\xC1\"", "2", "1971210"};

        auto polyline = std::make_shared<cPolyline>(settings);
        polyline->Create(std::vector<int32_t>{5, -6}, std::vector<int32_t>{7, 8}, 1, 1, 0, false, QString());
        // The 1 after the empty name is the last index, so two points follow. A reader needs it
        // before the points to know how many to expect.
        QTest::newRow("polyline") << std::shared_ptr<cShape>(polyline)
                                  << QByteArrayList{"\"cPolyline\"", "\"\"", "1", "5", "7", "\"\xC1\"", "-6", "8",
                                                    "\"\xC2\"", "1", "0"};

        auto rect = std::make_shared<cRectangle>(settings);
        rect->Create(10, 20, 30, 40, 3, RGB(1, 0, 0), 7, RGB(0, 0, 255), false, QStringLiteral("  ορθ"));
        // Create takes a corner and a size, but the record holds four corners: 10 + 30 gives the
        // right edge 40, and 20 + 40 gives the bottom edge 60. Width, line colour, fill style and
        // fill colour come last, and blue 255 becomes 255 * 65536 = 16711680.
        QTest::newRow("rectangle") << std::shared_ptr<cShape>(rect)
                                   << QByteArrayList{"\"cRectangle\"", "\"  \xEF\xF1\xE8\"", "10", "20", "\"\xC1\"",
                                                     "40", "20", "\"\xC2\"", "40", "60", "\"\xC3\"", "10", "60",
                                                     "\"\xC4\"", "3", "1", "7", "16711680"};

        auto ellipse = std::make_shared<cEllipse>(settings);
        ellipse->Create(100, 50, 40, 20, 2, 0, 1, RGB(0, 255, 0), false, QStringLiteral("ε"));
        // Here Create takes the centre and the size. Half of 40 and half of 20 on either side of
        // 100, 50 give the corners 80, 40 and 120, 60.
        QTest::newRow("ellipse") << std::shared_ptr<cShape>(ellipse)
                                 << QByteArrayList{"\"cEllipse\"", "\"\xE5\"", "80", "40", "\"\xC1\"", "120", "40",
                                                   "\"\xC2\"", "120", "60", "\"\xC3\"", "80", "60", "\"\xC4\"", "2",
                                                   "0", "1", "65280"};

        auto arc = std::make_shared<cArc>(settings);
        arc->Create(0, 0, 60, 60, 31, -1, -29, 3, 4, RGB(9, 9, 9), false, QStringLiteral("τ"));
        // The four box corners come first, 30 either side of the centre, then the two further
        // points just as they were passed in. An arc has no fill lines, so the record ends with
        // the width and the colour.
        QTest::newRow("arc") << std::shared_ptr<cShape>(arc)
                             << QByteArrayList{"\"cArc\"", "\"\xF4\"", "-30", "-30", "\"\xC1\"", "30", "-30",
                                               "\"\xC2\"", "30", "30", "\"\xC3\"", "-30", "30", "\"\xC4\"", "31",
                                               "-1", "\"\xC5\"", "-29", "3", "\"\xC6\"", "4", "592137"};

        auto polygon = std::make_shared<cPolygon>(settings);
        polygon->Create(std::vector<int32_t>{0, 10, 0}, std::vector<int32_t>{0, 0, 10}, 2, 2, RGB(255, 0, 0), 1,
                        RGB(0, 255, 0), true, QStringLiteral("π"));
        // A polygon has the last index of a polyline and the two fill lines of a rectangle. The
        // first point is not repeated at the end: last index 2 means exactly three points.
        QTest::newRow("polygon") << std::shared_ptr<cShape>(polygon)
                                 << QByteArrayList{"\"cPolygon\"", "\"\xF0\"", "2", "0", "0", "\"\xC1\"", "10", "0",
                                                   "\"\xC2\"", "0", "10", "\"\xC3\"", "2", "255", "1", "65280"};
    }
    void recordBytes()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(QByteArrayList, lines);
        // join puts CR LF between the lines only, so the one after the last line is added
        // separately.
        QCOMPARE(Stored(*shape), lines.join("\r\n") + "\r\n");
    }

    void roundTrip_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<int>("lines");
        const char* names[] = {"point", "line", "polyline", "rectangle", "ellipse", "arc", "polygon"};
        // Each point takes three lines: x, y and its letter. Tag, name, width and colour add four,
        // a last index one more, and fill style and colour two more. So the rectangle has 4 + 4 *
        // 3 + 2 = 18 lines, the arc 4 + 6 * 3 = 22, and the five-point polyline 5 + 5 * 3 = 20.
        const int lines[] = {7, 10, 3 * 4 + 8, 18, 18, 22, 3 * 4 + 10};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << Sample(i) << lines[i];
    }
    void roundTrip()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(int, lines);
        // Blanks the first point's letter, so that the trip also covers an empty point name and
        // not just the letters given by Create.
        shape->SetNames(0, QString());
        const QByteArray bytes = Stored(*shape);
        QCOMPARE(bytes.count("\r\n"), lines);
        QVERIFY(bytes.endsWith("\r\n"));

        std::unique_ptr<cShape> back = Loaded(settings, bytes, false);
        QVERIFY(back);
        QCOMPARE(back->IsTypeOf(), shape->IsTypeOf());
        QCOMPARE(back->GetPoints(), shape->GetPoints());
        QCOMPARE(back->Name(), shape->Name());
        QCOMPARE(back->GetDrawWidth(), shape->GetDrawWidth());
        QCOMPARE(back->GetDrawColor(), shape->GetDrawColor());
        QCOMPARE(back->GetFillStyle(), shape->GetFillStyle());
        QCOMPARE(back->GetFillColor(), shape->GetFillColor());
        for (int32_t i = 0; i < shape->PointCount(); ++i) {
            QString a, b;
            shape->GetNames(i, a);
            back->GetNames(i, b);
            QCOMPARE(b, a);
        }
        // Selection is not part of the record. Three of the samples were created selected, and
        // they too must come back unselected.
        QVERIFY(!back->Selected());
        QCOMPARE(back->GetPreviewPoints().size(), shape->GetPoints().size());
        // Writing what was read gives the same bytes.
        QCOMPARE(Stored(*back), bytes);

        // The same bytes are loaded a second time as a paste, which must move each point by the
        // offset on both axes and change nothing in the record itself.
        std::unique_ptr<cShape> pasted = Loaded(settings, bytes, true);
        QVERIFY(pasted);
        QCOMPARE(pasted->GetPoints(), Shifted(shape->GetPoints(), GetPasteOffset()));
    }

    // A drawing's worth of records in one file, read in turn by one reader
    // as the file readers do: each record comes back exactly as it was
    // stored, wherever the reader's reads of the file begin and end.
    void manyRecordsInOneFile()
    {
        std::vector<std::shared_ptr<cShape>> shapes;
        for (int i = 0; i < 7; ++i)
            shapes.push_back(Sample(i));
        std::vector<int32_t> xs, ys;
        for (int32_t v = 0; v < 40; ++v) {
            xs.push_back(v * 13 - 200);
            ys.push_back(1000 - v * v);
        }
        auto longPolyline = std::make_shared<cPolyline>(settings);
        // The 40 points make a record much longer than those of the samples. The result is checked
        // because a refused Create would leave the test without its long record.
        QCOMPARE(longPolyline->Create(xs, ys, 39, 2, RGB(5, 6, 7), false, QStringLiteral("πολλά")), ShapeResult::Ok);
        shapes.push_back(longPolyline);

        QTemporaryFile file;
        QVERIFY(file.open());
        std::vector<QByteArray> records;
        // Cycles through the eight shapes, 250 times each. Every record is kept in memory as well,
        // to compare with what is read back later.
        for (int round = 0; round < 2000; ++round) {
            records.push_back(Stored(*shapes[round % shapes.size()]));
            QCOMPARE(file.write(records.back()), records.back().size());
        }
        // Guards the test itself: in a small file the records might never meet the border between
        // two reads. The seek is needed because the same open file was just written and stands at
        // its end.
        QVERIFY(file.size() > 100 * 1024);
        QVERIFY(file.seek(0));

        TextRecordReader reader(file);
        for (const QByteArray& record : records) {
            QString tag;
            QVERIFY(reader.ReadString(tag));
            std::unique_ptr<cShape> shape = NewShapeOfType(tag, settings);
            QVERIFY(shape);
            // Load must consume exactly its own lines. One line too many or too few and the next
            // ReadString would not find a tag, so a miscount in one class shows up at the record
            // after it.
            FileStatus st = shape->Load(reader, false);
            QVERIFY2(st, qPrintable(st.sMessage));
            QCOMPARE(Stored(*shape), record);
        }
        QVERIFY(reader.AtEnd());
    }

    void lineCounts()
    {
        const std::vector<int32_t> xs{0, 1, 2, 3, 4};
        cPolyline polyline(settings);
        // The lists hold five entries but the last index is 1, so just two points may be stored: 5
        // + 2 * 3 = 11 lines. The polygon below uses all five: 7 + 5 * 3 = 22.
        polyline.Create(xs, xs, 1, 1, 0, false, QString());
        QCOMPARE(Stored(polyline).count("\r\n"), 11);
        cPolygon polygon(settings);
        polygon.Create(xs, xs, 4, 1, 0, 0, 0, false, QString());
        QCOMPARE(Stored(polygon).count("\r\n"), 22);
    }

    void pasteOffsetOnEveryArcEntry()
    {
        // Pins the offset to a number. The round trip compares with GetPasteOffset() and would not
        // notice if that value changed.
        QCOMPARE(GetPasteOffset(), 15);
        std::shared_ptr<cShape> arc = Sample(5);
        std::unique_ptr<cShape> pasted = Loaded(settings, Stored(*arc), true);
        QVERIFY(pasted);
        // The four box corners and the two further points must all move together, otherwise the
        // pasted arc would have another form than the copied one.
        QCOMPARE(pasted->GetPoints().size(), size_t(6));
        for (size_t i = 0; i < 6; ++i) {
            QCOMPARE(pasted->GetPoints()[i].X, arc->GetPoints()[i].X + 15);
            QCOMPARE(pasted->GetPoints()[i].Y, arc->GetPoints()[i].Y + 15);
        }
    }

    void negativeCoordinatesWithMinus()
    {
        cPoint point(settings);
        point.Create(-30, -1, 1, 0, false, QString());
        QVERIFY(Stored(point).contains("\r\n-30\r\n-1\r\n"));
    }

    void unstorableNameIsAWriteFailure()
    {
        cPoint point(settings);
        // This character does not exist in the Greek code page. Store has to fail rather than
        // write a substitute, because a replaced letter would be lost without notice when the file
        // is read back.
        point.Create(0, 0, 1, 0, false, QStringLiteral("名"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TextRecordWriter writer(buffer);
        QVERIFY(!point.Store(writer));
        QVERIFY(!bytes.contains('?'));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("record");
        // A correct segment up to its second point letter, with just the width and the colour left
        // to add. Each row using it therefore fails in those last two lines and nowhere earlier.
        const QByteArray line = "\"cLine\"\r\n\"\"\r\n30\r\n60\r\n\"\xC1\"\r\n120\r\n90\r\n\"\xC2\"\r\n";
        QTest::newRow("end of data mid-record") << QByteArray(line + "1\r\n");
        QTest::newRow("a non-number") << QByteArray(line + "x\r\n0\r\n");
        QTest::newRow("a number with a plus") << QByteArray(line + "+1\r\n0\r\n");
        // 4294967296 is 2^32, which a plain conversion to 32 bits would turn into 0, a valid
        // colour.
        QTest::newRow("a number past 32 bits") << QByteArray(line + "1\r\n4294967296\r\n");
        QTest::newRow("name without quotes") << QByteArray("\"cPoint\"\r\nname\r\n0\r\n0\r\n\"\"\r\n1\r\n0\r\n");
        // 1073741825 is 2^30 + 1, the first value above the limit, although it still fits in 32
        // bits.
        QTest::newRow("coordinate past 2^30")
            << QByteArray("\"cPoint\"\r\n\"\"\r\n1073741825\r\n0\r\n\"\"\r\n1\r\n0\r\n");
        QTest::newRow("LastIndex -1") << QByteArray("\"cPolyline\"\r\n\"\"\r\n-1\r\n1\r\n0\r\n");
        // The number of points is the last index plus one, which no longer fits in 32 bits here.
        // The record offers two points, so the index has to be refused without trusting it for a
        // size.
        QTest::newRow("LastIndex 2147483647")
            << QByteArray("\"cPolyline\"\r\n\"\"\r\n2147483647\r\n0\r\n0\r\n\"\"\r\n0\r\n0\r\n\"\"\r\n1\r\n0\r\n");
        // Last index 3 promises four points, but two are present, followed by the four closing
        // lines.
        QTest::newRow("LastIndex beyond the lines left")
            << QByteArray("\"cPolygon\"\r\n\"\"\r\n3\r\n0\r\n0\r\n\"\"\r\n0\r\n0\r\n\"\"\r\n1\r\n0\r\n0\r\n0\r\n");
    }
    void malformed()
    {
        QFETCH(QByteArray, record);
        FileStatus status;
        QVERIFY(!Loaded(settings, record, false, &status));
        // The status and its message are set only after the tag was accepted, so these checks also
        // prove that the refusal came from Load, with the place in the file named.
        QVERIFY(!status.bOk);
        QVERIFY(status.sMessage.startsWith(QStringLiteral("line ")));
    }

    void refusedRecordLeavesTheShapeAlone()
    {
        cLine line(settings);
        line.Create(1, 2, 3, 4, 2, RGB(5, 5, 5), true, QStringLiteral("μένει"));
        // The record starts at the name because Load is called after the tag has been read. It
        // breaks off after the second x, when a new name and a whole first point have already been
        // read; none of that may reach the shape.
        QByteArray bytes("\"άλλο\"\r\n7\r\n8\r\n\"Χ\"\r\n9\r\n");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextRecordReader reader(buffer);
        QVERIFY(!line.Load(reader, false));
        QCOMPARE(line.Name(), QStringLiteral("μένει"));
        QCOMPARE(line.GetPoints(), (std::vector<ShapePoint>{{1, 2}, {3, 4}}));
        QVERIFY(line.Selected());
    }

    void pasteBeyondTheRangeRefused()
    {
        // 1073741820 is 2^30 - 4 and loads as it stands. Pasting adds 15, giving 2^30 + 11, so the
        // range has to be checked after the offset is applied as well.
        QByteArray record("\"cPoint\"\r\n\"\"\r\n1073741820\r\n0\r\n\"\"\r\n1\r\n0\r\n");
        QVERIFY(Loaded(settings, record, false));
        QVERIFY(!Loaded(settings, record, true));
    }
};

QTEST_MAIN(tst_ShapeRecords)
#include "tst_ShapeRecords.moc"
