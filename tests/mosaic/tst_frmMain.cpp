// Mosaic's main window after start-up: its toolbars and menus, the eraser
// widths, the grid toggle and the unit measure, the canvas cursor, the
// edit commands' enabled state, the clipboard watch and New.

#include "MosaicFixture.h"

#include "common/ClipboardWatch.h"
#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "mosaic/Selection.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {
// Gives one "name=text" string per entry, with "-" for a separator, so a whole menu can be
// compared in order. An entry that opens a submenu is listed under the name of its QMenu, not of
// its action.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << (item->isSeparator() ? QString("-")
                                         : (item->menu() ? item->menu()->objectName() : item->objectName()) + "="
                                             + item->text());
    return captions;
}

// Buttons are numbered from 1 and separators take a number too; the loop ends at the first number
// for which ToolbarButton returns null.
QStringList ToolTips(QToolBar* tlb)
{
    QStringList tips;
    for (int n = 1; ToolbarButton(tlb, n); ++n) {
        const QAction* button = ToolbarButton(tlb, n);
        tips << (button->isSeparator() ? QString("-") : button->toolTip());
    }
    return tips;
}

// trigger() does nothing on a disabled action, so the enabled check turns a silent miss into a
// test failure.
void Click(QAction* item)
{
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    item->trigger();
}

// The cursor a tool shows: picture k of imgCursors, 0 for the arrow.
int CursorPicture(frmMain& form)
{
    const QCursor cursor = form.picCanvas->cursor();
    if (cursor.shape() != Qt::BitmapCursor)
        return 0;
    // Cursors are matched by their pixels. The result is one more than the index, which keeps 0
    // free for the arrow: a match at index 8 gives 9.
    for (size_t k = 0; k < form.imgCursors.size(); ++k)
        if (cursor.pixmap().toImage() == form.imgCursors[k].pixmap().toImage())
            return static_cast<int>(k) + 1;
    // A bitmap cursor that matches no picture gives -1, which no test expects, so it cannot pass
    // for the arrow.
    return -1;
}
}

// Every test function starts a fresh window through StartMosaic, so tests may change tools,
// globals and clipboard without restoring them.
class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void freshStart()
    {
        auto form = StartMosaic();
        QCOMPARE(form->windowTitle(), QString("untitled - Pelvion"));
        QCOMPARE(form->G.CurrentTool, 2);
        // Buttons 1 to 12 are the tools, and exactly the one matching CurrentTool may be pressed.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(ToolbarButton(form->tlbTools, n)->isChecked(), n == 2);
        // Picture numbers do not follow tool numbers: tool 2 shows picture 9, as in the table of
        // canvasCursor_data.
        QCOMPARE(CursorPicture(*form), 9);
        QVERIFY(!ToolbarButton(form->tlbTools, 18)->isChecked());
        QVERIFY(!form->mnuViewGrid->isChecked());
        QVERIFY(!form->G.ShowGrid);
        for (QAction* item : form->mnuSizeSizeUnit->actions())
            QCOMPARE(item->isChecked(), item == form->mnuSizeSizeUnitOff);
        QVERIFY(!form->mnuEditUndo->isEnabled());
        QVERIFY(!form->mnuEditCut->isEnabled());
        QVERIFY(!form->mnuEditCopy->isEnabled());
        QVERIFY(!form->mnuEditPaste->isEnabled());
        // Select All is the one edit command checked here that needs neither a selection nor a
        // clipboard picture nor an earlier edit.
        QVERIFY(form->mnuEditSelectAll->isEnabled());
        for (int n : {7, 8, 9})
            QVERIFY(!ToolbarButton(form->tlbOptions, n)->isEnabled());
        for (int n : {14, 15, 16})
            QVERIFY(!ToolbarButton(form->tlbTools, n)->isEnabled());
        QVERIFY(form->tlbSubOptions->isHidden());

        const MosaicGlobals& g = form->G;
        QCOMPARE(QSize(g.CanvasSizeX, g.CanvasSizeY), QSize(500, 300));
        QCOMPARE(QSize(g.GridSizeX, g.GridSizeY), QSize(20, 20));
        QCOMPARE(form->picCanvas->Image.size(), QSize(500, 300));
        // One pixel from the middle of the 500 x 300 picture stands for the whole blank canvas.
        QCOMPARE(form->picCanvas->Image.pixel(250, 150), form->CanvasBackColor().rgb());
        QCOMPARE(g.DefaultExtension, QString("bmp"));
        QCOMPARE(g.DocumentFolder, QDir::homePath());
        QCOMPARE(g.EraserWidth, 4);
        QCOMPARE(g.EraserColor, RGB(255, 255, 255));
        QCOMPARE(g.OutlineColor, RGB(0, 0, 0));
        QCOMPARE(g.FillColor, RGB(255, 255, 255));
        // The scale has a value even while UseUnits is false; unitMeasure relies on the two being
        // independent.
        QCOMPARE(g.UnitScale, 1.0);
        QVERIFY(!g.UseUnits && !g.Modified && !g.HasSelection);

        // The first three panels hold three spaces rather than an empty text; the last two repeat
        // the grid and canvas sizes checked above.
        const QStringList panels{"   ", "   ", "   ", "Πλέγμα: 20X20", "Καμβάς: 500X300"};
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(StatusPanel(form->staBar, n)->text(), panels[n - 1]);

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The position is given in twips from the screen's own origin, which need not be (0, 0)
        // with several monitors. At 96 dpi a pixel is 15 twips, so 500 twips are about 33 pixels.
        QCOMPARE(form->pos(), QPoint(screen.x() + TwipsToPixelsX(500), screen.y() + TwipsToPixelsY(500)));
        QVERIFY(form->Watch->timPulse->isActive());
        // The interval is in milliseconds; pasteFollowsTheClipboard waits up to 2000, which leaves
        // room for ten pulses.
        QCOMPARE(form->Watch->timPulse->interval(), 200);
    }

    void toolbarsAndMenus()
    {
        auto form = StartMosaic();
        // The order also fixes the button numbers used elsewhere: with separators at 4 and 6, cut,
        // copy and paste are 7, 8 and 9.
        QCOMPARE(ToolTips(form->tlbOptions),
                 QStringList({"Νέο Αρχείο", "'Ανοιγμα Αρχείου", "Αποθήκευση Αρχείου", "-", "Εκτύπωση", "-",
                              "Αποκοπή", "Αντιγραφή", "Επικόλληση", "-", "Βοήθεια"}));
        // Separators at 13 and 17 put the two reflections and the turn at 14 to 16 and the grid
        // toggle at 18.
        QCOMPARE(ToolTips(form->tlbTools),
                 QStringList({"Επιλογή Ορθογώνιας Επιφάνειας", "Μολύβι Σχεδίασης", "Ευθύγραμμο Τμήμα",
                              "Ανοιχτή Πολυγωνική Γραμμή", "Τετράγωνο, Ορθογώνιο Παραλληλόγραμμο",
                              "Κύκλος, Έλλειψη", "Τόξο Κύκλου", "Πολύγωνο", "Κανονικό Πολύγωνο", "Γόμα",
                              "Γέμισμα Κλειστής Επιφάνειας", "'Αντληση Χρώματος", "-", "Κάθετη Ανάκλαση",
                              "Οριζόντια Ανάκλαση", "Περιστροφή 90 μοιρών", "-", "Πλέγμα (Εμφάνιση/Απόκρυψη)"}));
        // One group 1 to 12, plain 14 to 16, a check button 18.
        for (int n : {14, 15, 16})
            QVERIFY(!ToolbarButton(form->tlbTools, n)->isCheckable());
        QVERIFY(ToolbarButton(form->tlbTools, 18)->isCheckable());
        QCOMPARE(ToolbarButton(form->tlbTools, 1)->actionGroup(), ToolbarButton(form->tlbTools, 12)->actionGroup());
        // The grid button must stay out of the tools' group, or pressing it would release the
        // current tool.
        QVERIFY(!ToolbarButton(form->tlbTools, 18)->actionGroup());

        // All four width buttons share one tool tip, so only the data they carry tells them apart.
        QCOMPARE(ToolTips(form->tlbSubOptions), QStringList(4, "Πάχος Σβηστήρα"));
        QStringList tags;
        for (int n = 1; n <= 4; ++n)
            tags << ToolbarButton(form->tlbSubOptions, n)->data().toString();
        // The eraser widths travel as text in each action's data; button n stands for 2 to the
        // power n, so button 3 is 8.
        QCOMPARE(tags, QStringList({"2", "4", "8", "16"}));

        QStringList menus;
        // Each entry of the menu bar must open a menu, since its name is read from that menu.
        for (const QAction* menu : form->menuBar()->actions())
            menus << menu->menu()->objectName() + "=" + menu->text();
        QCOMPARE(menus, QStringList({"mnuFile=Αρχείο", "mnuEdit=Επεξεργασία", "mnuView=Προβολή", "mnuSize=Επιλογή",
                                     "mnuHelp=Βοήθεια"}));
        QCOMPARE(Captions(form->mnuFile),
                 QStringList({"mnuFileNew=Νέο", "mnuFileOpen='Ανοιγμα ...", "-", "mnuFileSave=Αποθήκευση",
                              "mnuFileSaveAs=Αποθήκευση  Ως...", "-", "mnuFilePrint=Εκτύπωση",
                              "mnuFilePrintSetup=Αρχικοποίηση Εκτύπωσης...", "-", "mnuFileExit=Έξοδος"}));
        QCOMPARE(Captions(form->mnuEdit),
                 QStringList({"mnuEditUndo=Αναίρεση", "-", "mnuEditCut=Αποκοπή", "mnuEditCopy=Αντιγραφή",
                              "mnuEditPaste=Επικόλληση", "-", "mnuEditSelectAll=Επιλογή Ολων"}));
        QCOMPARE(Captions(form->mnuView), QStringList({"mnuViewGrid=Πλέγμα"}));
        // The unit entry shows up under its submenu's name here; its own entries are compared
        // next.
        QCOMPARE(Captions(form->mnuSize), QStringList({"mnuSizeGrid=Πλέγμα ...", "mnuSizeCanvas=Καμβάς ...",
                                                       "mnuSizeSizeUnit=Μοναδιαία Μέτρηση"}));
        QCOMPARE(Captions(form->mnuSizeSizeUnit),
                 QStringList({"mnuSizeSizeUnit100X=100X", "mnuSizeSizeUnit10X=10X", "mnuSizeSizeUnit1X=1X",
                              "mnuSizeSizeUnit010X=0,10X", "mnuSizeSizeUnitOff=Χωρίς"}));
        QCOMPARE(Captions(form->mnuHelp),
                 QStringList({"mnuHelpIndex=Pelvion ...", "mnuHelpAbout=Πληροφορίες για ..."}));
        // findChildren searches recursively, and the failure message names the entry that has a
        // shortcut.
        for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
            for (const QAction* item : menu->actions())
                QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
    }

    void eraserWidths()
    {
        auto form = StartMosaic();
        QToolBar* sub = form->tlbSubOptions;
        Click(ToolbarButton(form->tlbTools, 10));
        QVERIFY(sub->isVisible());
        // Button 2 is pressed at first because it carries 4, the EraserWidth a fresh window starts
        // with.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(ToolbarButton(sub, n)->isChecked(), n == 2);
        // At the left edge, no higher than 6270 twips and below tlbTools,
        // 360 twips wide.
        QCOMPARE(sub->x(), 0);
        // The bar needs both conditions: a minimum height on the form, and a place clear of
        // tlbTools however tall that toolbar turns out. At 96 dpi, 6270 twips are 418 pixels.
        QVERIFY(sub->y() >= TwipsToPixelsY(6270));
        QVERIFY(sub->y() > form->tlbTools->geometry().bottom());
        QCOMPARE(sub->width(), TwipsToPixelsX(360));

        Click(ToolbarButton(sub, 4));
        QCOMPARE(form->G.EraserWidth, 16);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(ToolbarButton(sub, n)->isChecked(), n == 4);
        // Pressing the pressed width keeps it.
        Click(ToolbarButton(sub, 4));
        QVERIFY(ToolbarButton(sub, 4)->isChecked());
        QCOMPARE(form->G.EraserWidth, 16);

        // Leaving the eraser only hides the bar; coming back must show width button 4 still
        // pressed, not the start-up choice.
        Click(ToolbarButton(form->tlbTools, 3));
        QVERIFY(sub->isHidden());
        Click(ToolbarButton(form->tlbTools, 10));
        QVERIFY(sub->isVisible());
        QVERIFY(ToolbarButton(sub, 4)->isChecked());
        Click(ToolbarButton(sub, 1));
        QCOMPARE(form->G.EraserWidth, 2);
    }

    void canvasCursor_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("picture");  // 0: the default arrow
        // Indexed by tool number minus one: tool 1 shows picture 2 and tool 10 picture 1, while
        // tools 11 and 12 keep the arrow.
        const int pictures[] = {2, 9, 4, 3, 8, 5, 10, 6, 7, 1, 0, 0};
        for (int tool = 1; tool <= 12; ++tool)
            QTest::addRow("tool %d", tool) << tool << pictures[tool - 1];
    }
    void canvasCursor()
    {
        QFETCH(int, tool);
        QFETCH(int, picture);
        auto form = StartMosaic();
        Click(ToolbarButton(form->tlbTools, tool));
        QCOMPARE(form->G.CurrentTool, tool);
        QCOMPARE(CursorPicture(*form), picture);
        // Only the picture cursors have the hot spot (8, 8), so the arrow rows skip this check.
        if (picture)
            QCOMPARE(form->picCanvas->cursor().hotSpot(), QPoint(8, 8));
        // The grid toggle and the selection commands keep the tool.
        Click(ToolbarButton(form->tlbTools, 18));
        QCOMPARE(form->G.CurrentTool, tool);
        QCOMPARE(CursorPicture(*form), picture);
    }

    // The four clicks go button on, menu off, menu on, button off, so each control switches the
    // grid both ways and the other one has to follow each time.
    void gridToggleInStep()
    {
        auto form = StartMosaic();
        QAction* button = ToolbarButton(form->tlbTools, 18);
        Click(button);
        QVERIFY(form->G.ShowGrid);
        QVERIFY(form->mnuViewGrid->isChecked());
        Click(form->mnuViewGrid);
        QVERIFY(!form->G.ShowGrid);
        QVERIFY(!button->isChecked());
        Click(form->mnuViewGrid);
        QVERIFY(form->G.ShowGrid);
        QVERIFY(button->isChecked());
        Click(button);
        QVERIFY(!form->G.ShowGrid);
        QVERIFY(!form->mnuViewGrid->isChecked());
    }

    void unitMeasure_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("useUnits");
        QTest::addColumn<double>("scale");
        QTest::newRow("100X") << "mnuSizeSizeUnit100X" << true << 100.0;
        QTest::newRow("10X") << "mnuSizeSizeUnit10X" << true << 10.0;
        QTest::newRow("1X") << "mnuSizeSizeUnit1X" << true << 1.0;
        QTest::newRow("0,10X") << "mnuSizeSizeUnit010X" << true << 0.1;
        // Switching units off clears UseUnits only; the expected 10 is the scale chosen by the
        // first click of the test.
        QTest::newRow("off keeps the scale") << "mnuSizeSizeUnitOff" << false << 10.0;
    }
    void unitMeasure()
    {
        QFETCH(QString, item);
        QFETCH(bool, useUnits);
        QFETCH(double, scale);
        auto form = StartMosaic();
        // Starting from 10X gives the off row a scale other than the start-up 1.0, so a reset
        // would be noticed.
        Click(form->mnuSizeSizeUnit10X);
        auto* chosen = form->findChild<QAction*>(item);
        // Twice: a second click on the checked item leaves it checked.
        Click(chosen);
        Click(chosen);
        QCOMPARE(form->G.UseUnits, useUnits);
        QCOMPARE(form->G.UnitScale, scale);
        // Exactly one entry may be checked, and after the second click it is still the chosen one.
        for (QAction* other : form->mnuSizeSizeUnit->actions())
            QCOMPARE(other->isChecked(), other == chosen);
    }

    void toolChoiceHidesTheSelection()
    {
        auto form = StartMosaic();
        // The selection is set from code with no mouse involved, and its square frame lets button
        // 16 be tested along with the others.
        SetSelection(*form, 10, 10, 40, 40);
        UpdateEditCommands(*form);
        QVERIFY(form->mnuEditCut->isEnabled());
        QVERIFY(ToolbarButton(form->tlbTools, 16)->isEnabled());
        // No UpdateEditCommands call follows this click: choosing a tool must itself drop the
        // selection and refresh the commands.
        Click(ToolbarButton(form->tlbTools, 5));
        QVERIFY(!form->G.HasSelection);
        QVERIFY(!form->shpSelect.Visible);
        QVERIFY(!form->mnuEditCut->isEnabled());
        QVERIFY(!form->mnuEditCopy->isEnabled());
        for (int n : {7, 8})
            QVERIFY(!ToolbarButton(form->tlbOptions, n)->isEnabled());
        for (int n : {14, 15, 16})
            QVERIFY(!ToolbarButton(form->tlbTools, n)->isEnabled());
    }

    void quarterTurnOnlyForASquareFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("turn");
        QTest::newRow("square") << QSize(400, 400) << true;
        QTest::newRow("wide") << QSize(500, 300) << false;
        // A difference of one pixel is enough to refuse the turn, so the test for a square allows
        // no tolerance.
        QTest::newRow("one pixel off") << QSize(40, 41) << false;
    }
    void quarterTurnOnlyForASquareFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(bool, turn);
        auto form = StartMosaic();
        SetSelection(*form, 0, 0, frame.width(), frame.height());
        UpdateEditCommands(*form);
        // The reflections keep the frame's size, so they are available for every shape; only the
        // turn would swap width and height.
        QVERIFY(ToolbarButton(form->tlbTools, 14)->isEnabled());
        QVERIFY(ToolbarButton(form->tlbTools, 15)->isEnabled());
        QCOMPARE(ToolbarButton(form->tlbTools, 16)->isEnabled(), turn);
    }

    void pasteFollowsTheClipboard()
    {
        auto form = StartMosaic();
        QAction* button = ToolbarButton(form->tlbOptions, 9);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Nothing tells the form about the change; the timer of the watch has to find it, so the
        // check below keeps the event loop running until it does.
        form.Clip->Picture = picture;
        QTRY_VERIFY_WITH_TIMEOUT(form->mnuEditPaste->isEnabled() && button->isEnabled(), 2000);
        // An empty optional stands for a clipboard without a picture, and the same timer must turn
        // paste off again.
        form.Clip->Picture.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!form->mnuEditPaste->isEnabled() && !button->isEnabled(), 2000);
        // The watch asks for formats only.
        QCOMPARE(form.Clip->Decodes, 0);
        // The edit commands ask the clipboard themselves.
        form.Clip->Picture = picture;
        UpdateEditCommands(*form);
        // Checked at once, without running the event loop, so the timer cannot have enabled paste
        // and the credit goes to UpdateEditCommands.
        QVERIFY(form->mnuEditPaste->isEnabled() && button->isEnabled());
    }

    void closingRemovesTheUndoFile()
    {
        auto form = StartMosaic();
        CanvasDriver canvas(*form);
        // A press and release on one point with the start-up tool is enough to write the undo
        // file.
        canvas.Press(10, 10);
        canvas.Release(10, 10);
        const QString sPath = UndoFilePath(*form);
        QVERIFY(sPath.endsWith("/mosaic.und"));
        // The file must be seen to exist before closing, or its absence afterwards would prove
        // nothing.
        QVERIFY(QFile::exists(sPath));
        QVERIFY(form->close());
        QVERIFY(!QFile::exists(sPath));
    }

    void fileNew_data()
    {
        QTest::addColumn<int>("answer");  // to the save question
        QTest::addColumn<bool>("cleared");
        // Answering No discards the changes and goes on with New; Cancel must leave document,
        // selection and undo state as they were.
        QTest::newRow("No clears") << int(AnswerNo) << true;
        QTest::newRow("Cancel keeps") << int(AnswerCancel) << false;
    }
    void fileNew()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        auto form = StartMosaic();
        // The scripted box replaces the real one before New runs: it gives the prepared answer
        // instead of waiting for a user, and records its calls for counting.
        auto& msg = InstallService<ScriptedMessageBox>(form->Services().MsgBox);
        msg.Answers = {answer};
        form->G.CanvasSizeX = 120;
        form->G.CanvasSizeY = 80;
        form->CalculateSize();
        // Red differs from the blank colour, so the pixel test below can tell a cleared canvas
        // from a kept one.
        form->picCanvas->Image.fill(Qt::red);
        form->G.FileName = "tiles";
        form->G.DocumentPath = "/pictures/tiles.bmp";
        form->G.Modified = true;
        // Undo is switched on by hand, without an edit, just to see whether New switches it off.
        form->mnuEditUndo->setEnabled(true);
        SetSelection(*form, 1, 1, 20, 20);
        // The name and modified flag were set directly, so the caption is brought up to date here;
        // the Cancel row expects to find it unchanged.
        UpdateCaption(*form);

        Click(form->mnuFileNew);
        QCOMPARE(msg.Calls.size(), 1);
        // The size is 120 x 80 in both rows: New blanks the canvas but does not go back to the
        // start-up 500 x 300.
        QCOMPARE(form->picCanvas->Image.size(), QSize(120, 80));
        const QRgb expected = cleared ? form->CanvasBackColor().rgb() : qRgb(255, 0, 0);
        QCOMPARE(form->picCanvas->Image.pixel(60, 40), expected);
        QCOMPARE(form->mnuEditUndo->isEnabled(), !cleared);
        QCOMPARE(form->G.HasSelection, !cleared);
        QCOMPARE(form->windowTitle(), cleared ? QString("untitled - Pelvion") : QString("tiles - Pelvion (modified)"));
        QCOMPARE(form->G.DocumentPath.isEmpty(), cleared);
        QCOMPARE(form->G.CurrentTool, 2);

        // Unmodified: no question at all.
        msg.Calls.clear();
        // In the Cancel row the document is still tiles at this point, so this New, from the
        // toolbar, is the one that clears its name from the caption.
        form->G.Modified = false;
        Click(ToolbarButton(form->tlbOptions, 1));
        QCOMPARE(msg.Calls.size(), 0);
        QCOMPARE(form->windowTitle(), QString("untitled - Pelvion"));
    }
};

// As the Q_OBJECT class is defined in this source file, the moc output is included after it.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
