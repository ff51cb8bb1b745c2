// Mosaic's clipboard watch against the real X11 clipboard of a private
// Xvfb: a picture another program (xclip) puts there enables Paste, menu
// item and button 9, within a few ticks; text in its place disables both.
// Pictures cross both ways: what Mosaic cuts, xclip reads back as PNG with
// the same pixels; a PNG xclip offers pastes into Mosaic.

#include "../support/XvfbChild.h"
#include "PictureFixture.h"

#include "common/ToolSelection.h"
#include "platform/ui/ScriptedMessageBox.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QToolBar>

namespace {
constexpr char kChildDisplay[] = "MOSAIC_CLIPBOARD_TEST_DISPLAY";

QByteArray Png(const QImage& picture = Blank(5, 3, Qt::blue))
{
    return Encoded(picture, "PNG");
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

    void cutPictureIsReadByAnotherProgram()
    {
        auto form = StartMosaic(false);
        const QImage picture = Traceable(500, 300);
        form->picCanvas->Image = picture;
        SelectWithTool(*form, {100, 100}, {150, 140});
        form->mnuEditCut->trigger();

        const QImage read = QImage::fromData(ReadWithXclip("image/png"));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.copy(100, 100, 50, 40));
    }

    void anotherProgramsPicturePastes()
    {
        auto form = StartMosaic(false);
        const QImage offered = Traceable(60, 30).mirrored(true, false);
        QVERIFY(OfferWithXclip("image/png", Png(offered)));
        // A picture this process put there earlier is no longer ours.
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(form->mnuEditPaste->isEnabled(), 10000);

        form->mnuEditPaste->trigger();
        QCOMPARE(FrameOf(*form), QRect(0, 0, 60, 30));
        QCOMPARE(form->picCanvas->Image.copy(0, 0, 60, 30), offered);
        QCOMPARE(form->G.CurrentTool, 1);
    }

    // Past the decoder's own limit of 128 MB: the picture is measured, the
    // canvas enlarged on Yes and the whole picture pasted.
    void largePictureOfAnotherProgramPastesWhole()
    {
        auto form = StartMosaic(false);
        auto& msg = InstallService<ScriptedMessageBox>(form->Services().MsgBox);
        msg.Answers = {AnswerYes};
        const QImage offered = Traceable(6000, 6000);
        QVERIFY(OfferWithXclip("image/png", Png(offered)));
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(form->mnuEditPaste->isEnabled(), 10000);

        form->mnuEditPaste->trigger();
        QCOMPARE(msg.Calls.size(), 1);
        QCOMPARE(msg.Calls[0].Style, int(StyleQuestionYesNo));
        QCOMPARE(QSize(form->G.CanvasSizeX, form->G.CanvasSizeY), QSize(6000, 6000));
        QCOMPARE(FrameOf(*form), QRect(0, 0, 6000, 6000));
        QVERIFY(form->picCanvas->Image == offered);
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateXvfb<QApplication, tst_ClipboardXvfb>(argc, argv, kChildDisplay, {"xclip"});
}

#include "tst_ClipboardXvfb.moc"
