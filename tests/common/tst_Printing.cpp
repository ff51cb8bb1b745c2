// The shell's print commands through the printer double: the canvas picture
// printed at its physical size, picTemp1 left holding it, the hourglass
// back before any message, and the messages for a missing printer and a
// refused job.

#include "TestMain.h"

#include "common/Printing.h"
#include "platform/desktop/ScriptedPrinter.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QTest>

namespace {
// Each pixel's colour follows from its place, so a picture that was shifted, cut elsewhere or
// scaled does not compare equal to the expected one. The pixel at x = 3, y = 2 gets red 3, green 2
// and blue 23 (3 * 7 + 2). The remainders keep every channel within a byte.
QImage Gradient(int nWidth, int nHeight)
{
    // Format_RGB32 holds a pixel in one 32-bit QRgb, which is what allows writing the rows through
    // a QRgb pointer. A new QImage starts with undefined pixels, so the loops must fill all of it.
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = qRgb(x % 256, y % 256, (x * 7 + y) % 256);
    }
    return picture;
}

// A message box that notes what the pointer had been told when it showed.
class PointerAtMessage : public ScriptedMessageBox {
public:
    explicit PointerAtMessage(const RecordingHourglass& pointer)
        : m_pointer(pointer)
    {
    }
    int Show(QWidget* pOwner, const QString& sPrompt, int nStyle, const QString& sTitle) override
    {
        // Copied before the base class answers, so the list shows the pointer as it stood when the
        // message came up. A second message would overwrite it.
        PointerCalls = m_pointer.Calls;
        return ScriptedMessageBox::Show(pOwner, sPrompt, nStyle, sTitle);
    }
    QStringList PointerCalls;

private:
    // Held by reference, so the hourglass has to stay in place for as long as the box can be
    // shown.
    const RecordingHourglass& m_pointer;
};

// The form must be declared first: members are built in the order of their declaration, and both
// references come from doubles installed in the form's services.
struct PrintWindow {
    explicit PrintWindow(ProgramKind kind = ProgramKind::Mosaic)
        : form(kind)
        , printer(InstallService<ScriptedPrinter>(form.Services().SystemPrinter))
        , pointer(InstallService<RecordingHourglass>(form.Services().WaitPointer))
    {
        auto box = std::make_unique<PointerAtMessage>(pointer);
        // The plain pointer is taken before the move. After it the services own the box and msg
        // only looks on.
        msg = box.get();
        form.Services().MsgBox = std::move(box);
    }
    TestMain form;
    ScriptedPrinter& printer;
    RecordingHourglass& pointer;
    PointerAtMessage* msg = nullptr;
};
}

class tst_Printing : public QObject {
    Q_OBJECT
private slots:
    void printsTheCanvasAtItsPhysicalSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("canvas-sized") << QSize(500, 300) << QSize(500, 300);
        // The picture box is larger than a canvas the size dialog shrank.
        QTest::newRow("canvas shrunk") << QSize(520, 330) << QSize(500, 300);
    }
    void printsTheCanvasAtItsPhysicalSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, canvas);
        PrintWindow w;
        w.form.G.CanvasSizeX = canvas.width();
        w.form.G.CanvasSizeY = canvas.height();
        // Set beforehand so the check at the end can tell that printing leaves the mark alone.
        w.form.G.Modified = true;
        w.form.picCanvas->Image = Gradient(picture.width(), picture.height());
        const QImage before = w.form.picCanvas->Image;
        // A 7 by 7 picture matches neither row's result, so the later check on picTemp1 passes
        // only if the command replaced it.
        w.form.picTemp1 = Gradient(7, 7);

        w.form.mnuFilePrint->trigger();

        QCOMPARE(w.printer.Jobs.size(), 1);
        const ScriptedPrinter::Job& job = w.printer.Jobs.first();
        const QImage want = before.copy(0, 0, canvas.width(), canvas.height());
        QCOMPARE(job.Picture, want);
        // The size goes by the canvas and not by the picture. At 96 pixels to the inch a pixel is
        // 1440 / 96 = 15 twips, so 500 by 300 pixels make 7500 by 4500.
        QCOMPARE(job.SizeTwips, QSizeF(canvas.width() * TwipsPerPixelX(), canvas.height() * TwipsPerPixelY()));
        QCOMPARE(job.Title, w.form.Program().ProgramTitle);
        QCOMPARE(w.form.picTemp1, want);
        QCOMPARE(w.form.picCanvas->Image, before);
        QVERIFY(w.form.G.Modified);
        QCOMPARE(w.pointer.Calls, QStringList({"Show", "Restore"}));
        QVERIFY(w.msg->Calls.isEmpty());
    }

    void saysWhenNothingIsPrinted_data()
    {
        QTest::addColumn<bool>("bNoPrinter");
        QTest::addColumn<QString>("sMessage");
        QTest::newRow("no printer") << true << "Δεν βρέθηκε εκτυπωτής.";
        QTest::newRow("job refused") << false << "Η εκτύπωση απέτυχε.";
    }
    void saysWhenNothingIsPrinted()
    {
        QFETCH(bool, bNoPrinter);
        QFETCH(QString, sMessage);
        PrintWindow w(ProgramKind::Motif);
        if (bNoPrinter)
            w.printer.Printers.clear();
        // Refusal is switched on in both rows. With the printer list empty as well, the message
        // about the missing printer has to win.
        w.printer.bRefuse = true;
        w.form.G.CanvasSizeX = 40;
        w.form.G.CanvasSizeY = 30;
        w.form.picCanvas->Image = Gradient(40, 30);

        FilePrint(w.form);

        QVERIFY(w.printer.Jobs.isEmpty());
        QCOMPARE(w.msg->Calls.size(), 1);
        QCOMPARE(w.msg->Calls[0].Prompt, sMessage);
        QCOMPARE(w.msg->Calls[0].Style, int(StyleExclamationOk));
        QCOMPARE(w.msg->Calls[0].Title, w.form.Program().ProgramTitle);
        // The box shows over the default pointer, not the hourglass.
        QCOMPARE(w.msg->PointerCalls, QStringList({"Show", "Restore"}));
        // The same list as at the moment of the message, so the pointer was not touched again
        // afterwards.
        QCOMPARE(w.pointer.Calls, QStringList({"Show", "Restore"}));
    }

    void setUpChoosesThePrinterForLaterPrints()
    {
        PrintWindow w(ProgramKind::Unit);
        w.printer.Printers = {"Default", "Other"};
        // One reply for each set-up below: the first picks "Other", the empty optional stands for
        // a cancelled dialog.
        w.printer.SetupReplies = {QString("Other"), std::nullopt};

        w.form.mnuFilePrintSetup->trigger();
        PrintPicture(w.form, Gradient(3, 2));
        w.form.mnuFilePrintSetup->trigger();  // cancelled
        PrintPicture(w.form, Gradient(3, 2));

        QCOMPARE(w.printer.SetupCount, 2);
        QCOMPARE(w.printer.Jobs.size(), 2);
        QCOMPARE(w.printer.Jobs[0].PrinterName, QString("Other"));
        // The cancelled set-up keeps the earlier choice and does not fall back to "Default".
        QCOMPARE(w.printer.Jobs[1].PrinterName, QString("Other"));
        QVERIFY(w.msg->Calls.isEmpty());
    }

    void setUpWithoutPrinterSaysSo()
    {
        PrintWindow w;
        w.printer.Printers.clear();

        ShowPrintSetup(w.form);

        // With no printer to choose from, the message takes the place of the set-up dialog, which
        // is not opened at all.
        QCOMPARE(w.printer.SetupCount, 0);
        QCOMPARE(w.msg->Calls.size(), 1);
        QCOMPARE(w.msg->Calls[0].Prompt, QString("Δεν βρέθηκε εκτυπωτής."));
    }
};

QTEST_MAIN(tst_Printing)
#include "tst_Printing.moc"
