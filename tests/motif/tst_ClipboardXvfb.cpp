// Motif's cell paste against the real X11 clipboard of a private Xvfb: a
// picture another program (xclip) offers at a size other than the motif's
// is refused from its header, however large, and never decoded.

#include "MotifFixture.h"
#include "platform/desktop/QtClipboard.h"
#include "tests/support/RandomPicture.h"
#include "tests/support/XvfbChild.h"

#include <QClipboard>

namespace {
constexpr char kChildDisplay[] = "MOTIF_CLIPBOARD_TEST_DISPLAY";

// Under the address sanitizer freed memory stays held for a while, so the
// memory the process holds tells nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
}

class tst_ClipboardXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable(kChildDisplay).isEmpty())
            QSKIP("Xvfb or xclip is not installed");
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    }

    // 6000 x 6000 pixels take 144 MB, past the decoder's own limit.
    void largePictureOfAnotherSizeIsRefusedUndecoded()
    {
        MotifWindow w;
        w.form->Services().SystemClipboard = std::make_unique<QtClipboard>();
        QVERIFY(w.Open(RandomPicture(30, 20)));
        w.Click(5, 5);
        const QImage canvas = w.Canvas();
        QImage offered(6000, 6000, QImage::Format_RGB32);
        offered.fill(Qt::red);
        QVERIFY(OfferWithXclip("image/png", Encoded(offered, "PNG")));
        offered = QImage();
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w->mnuEditPaste->isEnabled(), 10000);

        const qint64 nBefore = ResidentBytes();
        w->mnuEditPaste->trigger();
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Ο Clipboard περιέχει εικόνα διαφορετικών διαστάσεων!");
        QCOMPARE(w.msg.Calls[0].Style, int(StyleExclamationOk));
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->G.Modified);
        if (!kAddressSanitizer)
            QVERIFY2(ResidentBytes() - nBefore < 48 * 1024 * 1024,
                     qPrintable(QString("%1 MB more").arg((ResidentBytes() - nBefore) >> 20)));
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateXvfb<QApplication, tst_ClipboardXvfb>(argc, argv, kChildDisplay, {"xclip"});
}

#include "tst_ClipboardXvfb.moc"
