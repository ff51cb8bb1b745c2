// The Qt clipboard on the X11 clipboard of a private Xvfb, exchanging
// pictures with another program (xclip): a picture xclip offers is offered
// and taken pixel for pixel, one we put is read by xclip as image/png, and
// text in its place offers no picture. The test re-runs itself as a child
// on the server, so that Qt's clipboard there is the X11 one.

#include "../support/XvfbChild.h"

#include "platform/desktop/QtClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {
// Set in the child: the display it runs on, empty when the test cannot run.
constexpr char kChildDisplay[] = "QTCLIPBOARD_TEST_DISPLAY";

// Six colours, none repeated, so a flip or a channel swap shows.
QImage SmallPicture()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    const QRgb colours[6] = {0xff0000, 0x00ff00, 0x0000ff, 0x102030, 0xfffffe, 0x010203};
    for (int y = 0; y < 2; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < 3; ++x)
            row[x] = 0xff000000 | colours[y * 3 + x];
    }
    return picture;
}

// Noise that does not compress: far more than one X request holds, so the
// transfer goes in increments.
QImage LargePicture()
{
    QImage picture(700, 500, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = 0xff000000 | (seed >> 8);
        }
    }
    return picture;
}
}

class tst_QtClipboard : public QObject {
    Q_OBJECT
private:
    QtClipboard m_clip;
    int m_nOffers = 0;

    // The picture as a caller takes it: measured, then decoded at that size.
    std::optional<QImage> Take()
    {
        const std::optional<QSize> size = m_clip.PictureSize();
        return size ? m_clip.TakePicture(*size) : std::nullopt;
    }
    void Offer(const QByteArray& sType, const QByteArray& sBytes) { QVERIFY(OfferWithXclip(sType, sBytes)); }
    void OfferText()
    {
        // xclip claims the clipboard from a process of its own that may
        // send its claim late, after an earlier owner still answers: each
        // offer's text is its own, and only its answer shows the claim done.
        const QString sText = QStringLiteral("no picture here %1").arg(++m_nOffers);
        Offer({}, sText.toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), sText, 10000);
        QVERIFY(!m_clip.OffersPicture());
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable(kChildDisplay).isEmpty())
            QSKIP("Xvfb or xclip is not installed");
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        // A fresh server: nobody owns the clipboard.
        QVERIFY(!m_clip.OffersPicture());
        QVERIFY(!Take());
    }
    // Every case starts from a clipboard known to hold no picture, so a
    // picture offered afterwards is the new one and not the last case's.
    void init() { OfferText(); }

    void anotherProgramsPictureIsTaken_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");  // null: offered but unreadable
        QTest::newRow("png") << QByteArray("image/png") << Encoded(SmallPicture(), "PNG") << SmallPicture();
        QTest::newRow("bmp") << QByteArray("image/bmp") << Encoded(SmallPicture(), "BMP") << SmallPicture();
        QTest::newRow("large png") << QByteArray("image/png") << Encoded(LargePicture(), "PNG") << LargePicture();
        QTest::newRow("damaged png") << QByteArray("image/png") << Encoded(SmallPicture(), "PNG").left(30)
                                     << QImage();
    }
    void anotherProgramsPictureIsTaken()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        Offer(type, bytes);
        QTRY_VERIFY_WITH_TIMEOUT(m_clip.OffersPicture(), 10000);
        const std::optional<QImage> taken = Take();
        if (expected.isNull()) {
            QVERIFY(!taken);
            return;
        }
        QVERIFY(taken);
        QCOMPARE(taken->format(), QImage::Format_RGB32);
        QCOMPARE(*taken, expected);
    }

    void ourPictureIsReadByAnotherProgram_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("small") << SmallPicture();
        QTest::newRow("large") << LargePicture();
    }
    void ourPictureIsReadByAnotherProgram()
    {
        QFETCH(QImage, picture);
        m_clip.PutPicture(picture);
        QVERIFY(m_clip.OffersPicture());
        QCOMPARE(Take(), std::optional<QImage>(picture));

        // The clipboard is served from our event loop while xclip reads,
        // so wait by polling, never by blocking.
        QProcess xclip;
        xclip.start("xclip", {"-selection", "clipboard", "-o", "-t", "image/png"});
        QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 20000);
        QCOMPARE(xclip.exitCode(), 0);
        const QImage read = QImage::fromData(xclip.readAllStandardOutput(), "PNG");
        QVERIFY(!read.isNull());
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }

    void textInPlaceOfOurPictureOffersNone()
    {
        m_clip.PutPicture(SmallPicture());
        QVERIFY(m_clip.OffersPicture());
        OfferText();
        QVERIFY(!Take());
    }

    // With no input event since another program took the clipboard, our
    // idea of the server's time lags behind the clipboard's last change,
    // and a plain claim of the clipboard is refused.
    void putRightAfterAnotherProgramTookTheClipboard()
    {
        for (int nRound = 0; nRound < 5; ++nRound) {
            m_clip.PutPicture(SmallPicture());
            QVERIFY(m_clip.OffersPicture());
            OfferText();
        }
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateXvfb<QGuiApplication, tst_QtClipboard>(argc, argv, kChildDisplay, {"xclip"});
}

#include "tst_QtClipboard.moc"
