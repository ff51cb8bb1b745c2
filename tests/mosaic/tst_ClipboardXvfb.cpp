// Mosaic's clipboard watch against the real X11 clipboard of a private
// Xvfb: a picture another program (xclip) puts there enables Paste, menu
// item and button 9, within a few ticks; text in its place disables both.

#include "../support/XvfbChild.h"
#include "MosaicFixture.h"

#include "common/ToolSelection.h"

#include <QAction>
#include <QBuffer>
#include <QToolBar>

namespace {
constexpr char kChildDisplay[] = "MOSAIC_CLIPBOARD_TEST_DISPLAY";

QByteArray Png()
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool PasteEnabled(frmMain& form)
{
    return form.mnuEditPaste->isEnabled() && ToolbarButton(form.tlbOptions, 9)->isEnabled();
}
bool PasteDisabled(frmMain& form)
{
    return !form.mnuEditPaste->isEnabled() && !ToolbarButton(form.tlbOptions, 9)->isEnabled();
}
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

    void pasteFollowsAnotherProgramsPicture()
    {
        auto form = StartMosaic(false);
        QVERIFY(OfferWithXclip({}, "no picture here"));
        QTRY_VERIFY_WITH_TIMEOUT(PasteDisabled(*form), 10000);
        QVERIFY(OfferWithXclip("image/png", Png()));
        QTRY_VERIFY_WITH_TIMEOUT(PasteEnabled(*form), 10000);
        QVERIFY(OfferWithXclip({}, "no picture here"));
        QTRY_VERIFY_WITH_TIMEOUT(PasteDisabled(*form), 10000);
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateXvfb<QApplication, tst_ClipboardXvfb>(argc, argv, kChildDisplay, {"xclip"});
}

#include "tst_ClipboardXvfb.moc"
