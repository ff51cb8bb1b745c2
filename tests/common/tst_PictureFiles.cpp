// Picture files: the size probe that refuses a large picture before its
// pixels are decoded, unreadable headers, and the 24-bit bitmap written and
// read back.

#include "common/core/BitmapFile.h"
#include "common/core/PictureFile.h"
#include "tests/support/PictureArt.h"
#include "tests/support/RandomPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

#include <cstring>

using PictureArt::FromArt;
using PictureArt::ToArt;
using Outcome = PictureRead::Outcome;

Q_DECLARE_METATYPE(PictureRead::Outcome)

namespace {
const QSize kLimit(500, 500);

QByteArray LE16(int v)
{
    QByteArray bytes;
    bytes.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return bytes;
}

uint32_t ReadLE32(const QByteArray& bytes, int nOffset)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData()) + nOffset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadLE16(const QByteArray& bytes, int nOffset)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData()) + nOffset;
    return uint16_t(p[0] | p[1] << 8);
}

QByteArray Bitmap(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const FileStatus status = WriteBitmapFile(buffer, image);
    return status.bOk ? buffer.data() : QByteArray();
}

// The 54 header bytes of a 24-bit bitmap of that size, and no pixels.
QByteArray BitmapHeader(int nWidth, int nHeight)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    const auto put32 = [&](int nOffset, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[nOffset + i] = char((v >> (8 * i)) & 0xFF);
    };
    const uint64_t nData = ((uint64_t(nWidth) * 3 + 3) & ~uint64_t(3)) * uint64_t(nHeight);
    put32(2, uint32_t(54 + nData));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(nWidth));
    put32(22, uint32_t(nHeight));
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, uint32_t(nData));
    return bytes;
}

// A GIF of one colour table (red, black) whose screen and image are that
// size; with pixels only for 1 x 1 (one red pixel), else the header ends
// where the compressed pixels would start.
QByteArray Gif(int nWidth, int nHeight)
{
    QByteArray bytes = "GIF89a" + LE16(nWidth) + LE16(nHeight) + QByteArray("\x80\x00\x00", 3) +
                       QByteArray("\xFF\x00\x00\x00\x00\x00", 6) + ',' + LE16(0) + LE16(0) + LE16(nWidth) +
                       LE16(nHeight) + QByteArray(1, '\0');
    if (nWidth == 1 && nHeight == 1)
        bytes += QByteArray("\x02\x02\x44\x01\x00;", 6);
    return bytes;
}

// A 4 x 3 bitmap of 8-bit run-length codes over the colours red, green
// and blue (indices 0 to 2).
QByteArray RunLengthBitmap(const QByteArray& codes)
{
    QByteArray bytes = BitmapHeader(4, 3);
    bytes[10] = char(54 + 12);
    bytes[28] = 8;
    bytes[30] = 1;
    bytes[46] = 3;
    bytes.append(QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00", 12));
    return bytes + codes;
}

QByteArray Jpeg(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    return writer.write(image) ? buffer.data() : QByteArray();
}

// A JPEG cut right after its scan header: everything about the picture is
// there, none of its compressed pixels.
QByteArray JpegHeaderOnly(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray bytes = Jpeg(image);
    const qsizetype nScan = bytes.indexOf("\xFF\xDA");
    if (nScan < 0)
        return {};
    // The segment's length is big-endian and counts its own two bytes.
    const int nLength = (uint8_t(bytes[nScan + 2]) << 8) | uint8_t(bytes[nScan + 3]);
    return bytes.left(nScan + 2 + nLength);
}

PictureRead Read(const QByteArray& bytes, QSize limit = kLimit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPicture(buffer, limit, qRgb(255, 255, 255));
}

PictureRead ReadBack(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadBitmapFile(buffer);
}
}

class tst_PictureFiles : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void tooLargeRefusedFromTheHeader_data();
    void tooLargeRefusedFromTheHeader();
    void unreadable_data();
    void unreadable();
    void runLengthSkipsShowTheBackground_data();
    void runLengthSkipsShowTheBackground();
    void bitmapWrittenAndReadBack_data();
    void bitmapWrittenAndReadBack();
    void bitmapOfAnotherFormat();
    void bitmapWriteFailures();
    void bitmapOfAPart();
    void undoPictureBeyondTheReadersLimit();
    void ownBitmapTopDown();
    void ownBitmapUnreadable_data();
    void ownBitmapUnreadable();
};

void tst_PictureFiles::accepted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bitmap at the limit") << Bitmap(RandomPicture(500, 500)) << QSize(500, 500);
    QTest::newRow("bitmap 3x2") << Bitmap(FromArt({"rgb", "y#."})) << QSize(3, 2);
    QTest::newRow("gif 1x1") << Gif(1, 1) << QSize(1, 1);
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QTest::newRow("jpeg 8x4") << Jpeg(red) << QSize(8, 4);
}

void tst_PictureFiles::accepted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const PictureRead read = Read(bytes);
    QVERIFY2(read.Loaded(), qPrintable(read.Message));
    QCOMPARE(read.Size, size);
    QCOMPARE(read.Image.size(), size);
    QCOMPARE(read.Image.format(), QImage::Format_RGB32);
    // Every kind gives the same top-left pixel it was made with.
    const QRgb topLeft = reinterpret_cast<const QRgb*>(read.Image.constScanLine(0))[0];
    if (size == QSize(3, 2)) {
        COMPARE_ART(ToArt(read.Image), QStringList({"rgb", "y#."}));
    } else if (size != QSize(500, 500)) {
        QVERIFY(qRed(topLeft) > 240 && qGreen(topLeft) < 16 && qBlue(topLeft) < 16);
    }
}

void tst_PictureFiles::tooLargeRefusedFromTheHeader_data()
{
    // No file here carries its pixels: a decode would fail, so a refusal
    // that names the size shows the header alone was read.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bitmap 501x10") << BitmapHeader(501, 10) << QSize(501, 10);
    QTest::newRow("bitmap 10x501") << BitmapHeader(10, 501) << QSize(10, 501);
    QTest::newRow("gif 501x10") << Gif(501, 10) << QSize(501, 10);
    QTest::newRow("jpeg 501x10") << JpegHeaderOnly(501, 10) << QSize(501, 10);
    // Pixels of this size would take 40 GB: the probe takes none.
    QTest::newRow("bitmap 100000x100000") << BitmapHeader(100000, 100000) << QSize(100000, 100000);
    QTest::newRow("gif 65535x65535") << Gif(65535, 65535) << QSize(65535, 65535);
}

void tst_PictureFiles::tooLargeRefusedFromTheHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    const PictureRead read = Read(bytes);
    QCOMPARE(read.Result, Outcome::TooLarge);
    QCOMPARE(read.Size, size);
    QVERIFY(read.Image.isNull());
}

void tst_PictureFiles::unreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("no picture in here\r\n");
    QTest::newRow("bitmap header cut short") << BitmapHeader(20, 20).left(20);
    QTest::newRow("gif header cut short") << Gif(20, 20).left(8);
    QTest::newRow("bitmap without its pixels") << BitmapHeader(20, 20);
    QTest::newRow("bitmap without its last row") << Bitmap(RandomPicture(7, 5)).chopped(24);
    // Runs of two red, then of one green, then the data ends.
    QTest::newRow("run-length codes cut short") << RunLengthBitmap(QByteArray("\x02\x00\x00\x00\x01", 5));
    QTest::newRow("run-length pixels cut short") << RunLengthBitmap(QByteArray("\x00\x04\x00\x01", 4));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    FromArt({"rg"}).save(&png, "PNG");
    QTest::newRow("a picture of another kind") << png.data();
}

void tst_PictureFiles::unreadable()
{
    QFETCH(QByteArray, bytes);
    const PictureRead read = Read(bytes);
    QCOMPARE(read.Result, Outcome::Unreadable);
    QVERIFY(read.Image.isNull());
}

void tst_PictureFiles::runLengthSkipsShowTheBackground_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QStringList>("art"); // '.' white: the background
    QTest::newRow("rows ended early, then the picture")
        << QByteArray("\x02\x00\x00\x00\x01\x01\x00\x00\x00\x01", 10) << QStringList{"....", "g...", "rr.."};
    QTest::newRow("a jump") << QByteArray("\x01\x02\x00\x02\x02\x01\x01\x01\x00\x01", 10)
                            << QStringList{"....", "...g", "b..."};
    QTest::newRow("every pixel") << QByteArray("\x04\x00\x00\x00\x04\x01\x00\x00\x04\x02\x00\x01", 12)
                                 << QStringList{"bbbb", "gggg", "rrrr"};
}

void tst_PictureFiles::runLengthSkipsShowTheBackground()
{
    QFETCH(QByteArray, codes);
    QFETCH(QStringList, art);
    const PictureRead read = Read(RunLengthBitmap(codes));
    QVERIFY2(read.Loaded(), qPrintable(read.Message));
    COMPARE_ART(ToArt(read.Image), art);
}

void tst_PictureFiles::bitmapWrittenAndReadBack_data()
{
    QTest::addColumn<QImage>("image");
    // Widths that leave 0 to 3 padding bytes a row and every remainder of
    // the four-pixel packing.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(4, 1), QSize(5, 3), QSize(6, 2), QSize(7, 4),
                             QSize(67, 9)})
        QTest::addRow("%dx%d", size.width(), size.height()) << RandomPicture(size.width(), size.height());
}

void tst_PictureFiles::bitmapWrittenAndReadBack()
{
    QFETCH(QImage, image);
    const QByteArray bytes = Bitmap(image);
    const int nRowBytes = (image.width() * 3 + 3) & ~3;
    QCOMPARE(bytes.size(), 54 + nRowBytes * image.height());

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(ReadLE32(bytes, 2), uint32_t(bytes.size()));
    QCOMPARE(ReadLE32(bytes, 10), 54u);
    QCOMPARE(ReadLE32(bytes, 14), 40u);
    QCOMPARE(ReadLE32(bytes, 18), uint32_t(image.width()));
    QCOMPARE(ReadLE32(bytes, 22), uint32_t(image.height())); // positive: bottom-up
    QCOMPARE(ReadLE16(bytes, 26), uint16_t(1));
    QCOMPARE(ReadLE16(bytes, 28), uint16_t(24));
    QCOMPARE(ReadLE32(bytes, 30), 0u);
    QCOMPARE(ReadLE32(bytes, 34), uint32_t(nRowBytes * image.height()));
    // The first row stored is the bottom one, blue first; padding is zero.
    const QRgb bottomLeft = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1))[0];
    QCOMPARE(uint8_t(bytes[54]), uint8_t(qBlue(bottomLeft)));
    QCOMPARE(uint8_t(bytes[55]), uint8_t(qGreen(bottomLeft)));
    QCOMPARE(uint8_t(bytes[56]), uint8_t(qRed(bottomLeft)));
    for (int i = image.width() * 3; i < nRowBytes; ++i)
        QCOMPARE(bytes[54 + i], '\0');

    const PictureRead own = ReadBack(bytes);
    QVERIFY2(own.Loaded(), qPrintable(own.Message));
    QCOMPARE(own.Image, image);
    // A standard bitmap reader sees the same pixels.
    QCOMPARE(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), image);
    const PictureRead opened = Read(bytes, QSize(100, 100));
    QVERIFY(opened.Loaded());
    QCOMPARE(opened.Image, image);
}

void tst_PictureFiles::bitmapOfAnotherFormat()
{
    // 24-bit, premultiplied and indexed pictures are written with their
    // colours, never their raw pixel bytes.
    const QImage source = FromArt({"rgb.", "y#rg"});
    for (const QImage::Format format :
         {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888, QImage::Format_Indexed8}) {
        const QByteArray bytes = Bitmap(source.convertToFormat(format));
        QCOMPARE(ReadLE16(bytes, 28), uint16_t(24));
        COMPARE_ART(ToArt(ReadBack(bytes).Image), ToArt(source));
    }
}

void tst_PictureFiles::bitmapWriteFailures()
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    const FileStatus refused = WriteBitmapFile(readOnly, FromArt({"r"}));
    QVERIFY(!refused.bOk);
    QVERIFY(!refused.sMessage.isEmpty());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!WriteBitmapFile(buffer, QImage()).bOk);
    QVERIFY(buffer.data().isEmpty());
}

void tst_PictureFiles::bitmapOfAPart()
{
    // A part away from the corner, of widths that pad their rows: the same
    // file as the part copied out and written whole.
    const QImage image = RandomPicture(11, 7);
    for (const QRect& part : {QRect(2, 1, 5, 4), QRect(0, 0, 11, 7), QRect(10, 6, 1, 1), QRect(3, 0, 6, 7)}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteBitmapFile(buffer, image, part).bOk);
        QCOMPARE(buffer.data(), Bitmap(image.copy(part)));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!WriteBitmapFile(buffer, image, QRect(5, 5, 7, 2)).bOk);
    QVERIFY(buffer.data().isEmpty());
}

void tst_PictureFiles::undoPictureBeyondTheReadersLimit()
{
    // With the image reader's allocation limit at 1 MB, a picture of 1.4 MB
    // is beyond it, as a 10000 x 10000 canvas is beyond the default: the
    // undo picture still reads back whole.
    const int nOldLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QImage image = RandomPicture(700, 500);
    const QByteArray bytes = Bitmap(image);
    QVERIFY(QImage::fromData(bytes, "BMP").isNull());
    const PictureRead undo = ReadBack(bytes);
    QImageReader::setAllocationLimit(nOldLimit);
    QVERIFY(undo.Loaded());
    QCOMPARE(undo.Image, image);
}

void tst_PictureFiles::ownBitmapTopDown()
{
    QByteArray bytes = Bitmap(FromArt({"rgb", "y#."}));
    // The same rows with a negative height are stored top row first.
    const int32_t nMinusTwo = -2;
    std::memcpy(bytes.data() + 22, &nMinusTwo, 4);
    COMPARE_ART(ToArt(ReadBack(bytes).Image), QStringList({"y#.", "rgb"}));
}

void tst_PictureFiles::ownBitmapUnreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Bitmap(FromArt({"rgb", "y#."}));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << good.left(40);
    QTest::newRow("last row missing") << good.left(good.size() - 1);
    QByteArray bits32 = good;
    bits32[28] = 32;
    QTest::newRow("32 bits a pixel") << bits32;
    QByteArray compressed = good;
    compressed[30] = 1;
    QTest::newRow("compressed") << compressed;
    QTest::newRow("not a bitmap") << QByteArray("XM").append(good.mid(2));
    QTest::newRow("zero width") << BitmapHeader(0, 5);
    // 40 GB announced by 54 bytes: refused before any memory is taken.
    QTest::newRow("size the file cannot hold") << BitmapHeader(100000, 100000);
    // Sizes whose byte counts overflow any 32-bit and even a signed 64-bit
    // product: refused all the same.
    QTest::newRow("widest and tallest") << BitmapHeader(INT32_MAX, INT32_MAX);
    QTest::newRow("widest and tallest, top-down") << BitmapHeader(INT32_MAX, -INT32_MAX);
    QTest::newRow("one row of the widest") << BitmapHeader(INT32_MAX, 1);
}

void tst_PictureFiles::ownBitmapUnreadable()
{
    QFETCH(QByteArray, bytes);
    const PictureRead read = ReadBack(bytes);
    QCOMPARE(read.Result, Outcome::Unreadable);
    QVERIFY(!read.Message.isEmpty());
}

QTEST_GUILESS_MAIN(tst_PictureFiles)
#include "tst_PictureFiles.moc"
