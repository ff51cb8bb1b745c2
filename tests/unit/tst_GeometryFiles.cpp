// Unit's geometry files, bitmap export and new drawing through the real
// window: save and open again, the extension rules of Save As and Open,
// the overwrite question, the bitmap of the drawing alone, the files a
// reader refuses or reads in part, Undo after Open, and New.

#include "DrawingFixture.h"

#include "common/StatusBar.h"
#include "platform/ui/ScriptedCommonDialog.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace {
using Points = std::vector<ShapePoint>;

// The trailing slash matters: tests append bare file names to this, and the refusal messages are
// compared against the same joined path. Where the window reports a folder, the tests run this
// through QDir::cleanPath, which drops the slash.
const QString kFixtures = QStringLiteral(TEST_DATA_DIR "/geometry/");
// The header by itself: canvas width and height, then the horizontal and vertical grid step, each
// ended by CR LF. A drawing without shapes is saved as exactly these bytes.
const QByteArray kStartUpDrawing("700\r\n400\r\n30\r\n30\r\n");

// Opens without the Text flag so that CR LF reaches the comparisons unchanged. A file that cannot
// be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly truncates. QVERIFY and QCOMPARE return from
// this helper alone: after a failure here the calling test is marked as failed but runs on.
void WriteBytes(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Unit's window with a scripted file dialog and a folder to save into.
struct FilesWindow : DrawingWindow {
    // The base class has built the form before dlg is initialised from it, and dir exists before
    // the body hands its path to the form.
    FilesWindow()
        : dlg(InstallService<ScriptedCommonDialog>(form->Services().dlgCommon))
    {
        form->G.DocumentFolder = dir.path();
    }
    QString Path(const QString& sName) const { return dir.path() + "/" + sName; }
    // Queues the dialog's reply first, because FileSaveAs asks for the path during the call. The
    // result is 6 when the drawing was saved as a geometry file and 7 when it still counts as
    // unsaved: refused, failed, or exported as a bitmap.
    int SaveAs(const QString& sPath)
    {
        dlg.Replies << sPath;
        return FileSaveAs(*form);
    }
    // Goes through the toolbar rather than the loader, so a modified drawing first raises the
    // question about unsaved changes. Tests with such a drawing must queue an answer in
    // msg.Answers beforehand. Nothing is returned; the outcome is read from the form and the
    // recorded messages.
    void Open(const QString& sPath)
    {
        dlg.Replies << sPath;
        ToolbarButton(form->tlbOptions, 2)->trigger();
    }
    // A segment and a rectangle, the rectangle selected.
    void DrawTwo()
    {
        DrawSegment(10, 20, 110, 70);
        // Button 5 picks the rectangle tool, and the drag runs between two opposite corners.
        ToolbarButton(form->tlbTools, 5)->trigger();
        CanvasDriver(*form).Drag(200, 100, 260, 160);
    }

    // The folder and all that was saved in it are removed when the window goes out of scope, so no
    // test leaves files for the next.
    QTemporaryDir dir;
    ScriptedCommonDialog& dlg;
};

// What a saved drawing keeps of a shape: its record, less the selection.
QString Describe(const cShape& shape)
{
    // Builds one line per shape: class, name, each vertex as "x,y label", then line width, line
    // colour, fill style and fill colour. In "cRectangle Σ3 100,20 Α ... 3 65280 2 16711680" the
    // width is 3, the colour 65280, the fill style 2 and the fill colour 16711680.
    QStringList parts{shape.IsTypeOf(), shape.Name()};
    for (int i = 0; i < shape.PointCount(); ++i) {
        QString sLabel;
        shape.GetNames(i, sLabel);
        // The label is filled in last, so a percent sign with a digit inside it cannot be taken
        // for a placeholder.
        parts << QString("%1,%2 %3").arg(shape.GetPoints()[size_t(i)].X).arg(shape.GetPoints()[size_t(i)].Y).arg(sLabel);
    }
    parts << QString::number(shape.GetDrawWidth()) << QString::number(shape.GetDrawColor())
          << QString::number(shape.GetFillStyle()) << QString::number(shape.GetFillColor());
    return parts.join(' ');
}

// Keeps the order of the shape list, so comparing two results also checks that saving and opening
// did not reorder the shapes.
QStringList Describe(const frmMain& form)
{
    QStringList shapes;
    for (const auto& shape : form.G.Shapes)
        shapes << Describe(*shape);
    return shapes;
}

// tests/data/geometry/all-classes.vqx, nine shapes of every class, with
// line n (from 1) replaced by sLine.
QByteArray AllClassesWithLine(int nLine, const QByteArray& sLine)
{
    QByteArrayList lines = FileBytes(kFixtures + "all-classes.vqx").split('\n');
    lines[nLine - 1] = sLine + '\r';
    return lines.join('\n');
}

// The shapes of tests/data/geometry/plan.vqx, in its order.
const QStringList kPlanShapes{
    "cPoint σ1 40,50 Α 2 255 0 0",
    "cLine ε2 30,60 Α 120,90 Β 1 0 0 0",
    "cRectangle Σ3 100,20 Α 160,20 Β 160,80 Γ 100,80 Δ 3 65280 2 16711680",
    "cPolygon π4 200,200 Α 260,200 Β 230,150 Γ 1 0 1 255",
};
}

// Qt Test runs the slots in this order and calls a slot ending in _data to supply the rows of its
// namesake. Every test builds its own FilesWindow, so none depends on what an earlier one left.
class tst_GeometryFiles : public QObject {
    Q_OBJECT
private slots:
    void saveAndOpenAgain();
    void startUpDrawingIsFourLines();
    void saveAsByExtension_data();
    void saveAsByExtension();
    void bitmapExportIsTheDrawingAlone();
    void closeQuestionYesWithBitmapKeepsTheWindow();
    void overwriteRefusedWritesNothing();
    void writeFailures_data();
    void writeFailures();
    void openRefusesOtherTypes();
    void unknownTags_data();
    void unknownTags();
    void cutShortLastRecord();
    void valuesKeptAsRead_data();
    void valuesKeptAsRead();
    void lastLineWithoutLineEnd();
    void signsAndBlanksRefused_data();
    void signsAndBlanksRefused();
    void refusedFiles_data();
    void refusedFiles();
    void undoAfterOpenBringsTheUndoCopy();
    void newDrawing();
};

// Saves three shapes, clears the window with New and opens the file again, so whatever is found
// afterwards must have come from the file.
void tst_GeometryFiles::saveAndOpenAgain()
{
    FilesWindow w;
    w.DrawTwo();
    w.DrawSegment(300, 300, 330, 340);
    // 640 and 40 differ from the start-up values 700 and 30, while the other two sizes keep
    // theirs. A size that was not saved, or a width and height swapped, would show up below.
    w.form->G.CanvasSizeX = 640;
    w.form->G.GridSizeY = 40;
    const QStringList drawing = Describe(*w.form);

    QCOMPARE(w.SaveAs(w.Path("plan.vqx")), 6);
    QCOMPARE(w.dlg.Calls.last().Filter, QString("Geometry Files (*.vqx)|*.vqx|Pictures (*.bmp)| *.bmp"));
    QCOMPARE(w.dlg.Calls.last().FileName, QString("Ανώνυμο"));
    QCOMPARE(w.dlg.Calls.last().Flags, 0x80004);
    QCOMPARE(w.form->windowTitle(), QString("plan - Kardela"));
    QCOMPARE(w.form->G.DocumentPath, w.Path("plan.vqx"));

    // Button 1 is New. The save has just cleared the modified state, so no question comes up,
    // which the check for an empty message list further down confirms.
    ToolbarButton(w.form->tlbOptions, 1)->trigger();
    QVERIFY(w.form->G.Shapes.empty());
    w.Open(w.Path("plan.vqx"));
    QCOMPARE(w.dlg.Calls.last().Filter, QString("Geometry Files (*.vqx)|*.vqx"));
    QCOMPARE(w.dlg.Calls.last().FileName, QString());
    QCOMPARE(w.dlg.Calls.last().InitDir, w.dir.path());
    QCOMPARE(Describe(*w.form), drawing);
    // The selection is not part of the file: shapes come back unselected whatever was selected
    // when saving.
    QVERIFY(w.Selected().isEmpty());
    // The counter is set again from the file: New had put it to 0, and three shapes were read.
    QCOMPARE(w.form->G.ShapeCounter, 3);
    QCOMPARE(w.form->G.CanvasSizeX, 640);
    QCOMPARE(w.form->G.CanvasSizeY, 400);
    QCOMPARE(w.form->G.GridSizeX, 30);
    QCOMPARE(w.form->G.GridSizeY, 40);
    QCOMPARE(StatusPanel(w.form->staBar, 4)->text(), QString("Πλέγμα: 30X40"));
    QCOMPARE(StatusPanel(w.form->staBar, 5)->text(), QString("Καμβάς: 640X400"));
    // The canvas bitmap must be recreated in the size from the file; changing the two size fields
    // alone would leave it at 700 by 400.
    QCOMPARE(w.form->picCanvas->Image.size(), QSize(640, 400));
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.form->windowTitle(), QString("plan - Kardela"));
    QCOMPARE(w.form->G.DocumentPath, w.Path("plan.vqx"));
    QVERIFY(w.msg.Calls.isEmpty());

    // A hand-written file reads the same way.
    w.Open(kFixtures + "plan.vqx");
    QCOMPARE(Describe(*w.form), kPlanShapes);
    QCOMPARE(w.form->G.ShapeCounter, 4);
    QCOMPARE(w.form->G.FileName, QString("plan"));
    QCOMPARE(w.form->G.DocumentFolder, QDir::cleanPath(kFixtures));
}

// Saving is allowed with no shapes at all and writes the header only.
void tst_GeometryFiles::startUpDrawingIsFourLines()
{
    FilesWindow w;
    QCOMPARE(w.SaveAs(w.Path("empty.vqx")), 6);
    QCOMPARE(FileBytes(w.Path("empty.vqx")), kStartUpDrawing);
}

void tst_GeometryFiles::saveAsByExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("written");  // empty: nothing written
    QTest::addColumn<QString>("message");
    // The extension is matched without regard to case but written in lower case: choosing
    // "Plan.VQX" creates "Plan.vqx", while the base name keeps its capital.
    QTest::newRow("upper-case extension") << "Plan.VQX" << 6 << "Plan.vqx" << "";
    // Without a dot the extension is empty, and the message shows it as a pair of quotes with
    // nothing between. No default extension is added.
    QTest::newRow("no extension") << "plan" << 7 << "" << "Μη επιτρεπτός τύπος αρχείου ''";
    QTest::newRow("other extension") << "plan.Txt" << 7 << "" << "Μη επιτρεπτός τύπος αρχείου 'Txt'";
}

void tst_GeometryFiles::saveAsByExtension()
{
    QFETCH(QString, chosen);
    QFETCH(int, result);
    QFETCH(QString, written);
    QFETCH(QString, message);
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    QCOMPARE(w.SaveAs(w.Path(chosen)), result);
    // Compares the whole folder listing, so a refused save that left any ordinary file behind, or
    // a save that wrote under a second name, fails here.
    QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), written.isEmpty() ? QStringList() : QStringList{written});
    if (message.isEmpty()) {
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w.form->windowTitle(), QString("Plan - Kardela"));
        QVERIFY(!w.form->G.Modified);
    } else {
        QCOMPARE(w.Prompts(), QStringList{message});
        QCOMPARE(w.msg.Calls.first().Style, 48);
        QCOMPARE(w.msg.Calls.first().Title, QString("Kardela"));
        // A refused type must leave the document as it was: still unnamed, in the same folder and
        // modified.
        QCOMPARE(w.form->G.FileName, QString("Ανώνυμο"));
        QCOMPARE(w.form->G.DocumentFolder, w.dir.path());
        QVERIFY(w.form->G.Modified);
    }
}

// Turns on everything the export has to leave out, exports, then turns it all off on the screen
// and expects the two pictures to be equal.
void tst_GeometryFiles::bitmapExportIsTheDrawingAlone()
{
    FilesWindow w;
    w.DrawTwo();
    w.form->mnuEditSelectAll->trigger();
    w.form->mnuViewNameObjects->trigger();
    w.form->mnuViewNamePoints->trigger();
    QCOMPARE(w.SaveAs(w.Path("plan.vqx")), 6);
    // Drawn after the save so that the drawing is modified again; otherwise the later check that
    // the export does not clear Modified would prove nothing.
    w.DrawSegment(300, 300, 330, 340);
    WriteBytes(w.Path("plan.bmp"), "an older picture");
    const QString sCaption = w.form->windowTitle();
    const QImage shown = w.form->picCanvas->Image;

    // The result is 7 although the picture is written: a bitmap cannot be opened again as a
    // drawing, so the caption, document path and modified state stay those of plan.vqx.
    QCOMPARE(w.SaveAs(w.Path("plan.bmp")), 7);
    QVERIFY(w.msg.Calls.isEmpty());
    QCOMPARE(w.form->windowTitle(), sCaption);
    QCOMPARE(w.form->G.FileName, QString("plan"));
    QCOMPARE(w.form->G.DocumentPath, w.Path("plan.vqx"));
    QVERIFY(w.form->G.Modified);
    QCOMPARE(w.form->picCanvas->Image, shown);

    const QByteArray bytes = FileBytes(w.Path("plan.bmp"));
    QVERIFY(bytes.startsWith("BM"));
    // Offset 28 is the 14-byte file header plus 14 bytes into the info header, where the BMP
    // format keeps the colour depth.
    QCOMPARE(int(bytes[28]), 24);  // bits per pixel
    QImage exported;
    QVERIFY(exported.loadFromData(bytes, "BMP"));
    QCOMPARE(exported.size(), QSize(700, 400));
    // The canvas without grid, names and marks is the exported picture.
    QVERIFY(exported.convertToFormat(QImage::Format_RGB32) != shown);
    // These menu entries are toggles. The names were switched on at the start, so a second trigger
    // switches them off; the grid was on and goes off with its first.
    w.form->mnuViewGrid->trigger();
    w.form->mnuViewNameObjects->trigger();
    w.form->mnuViewNamePoints->trigger();
    w.Select({});
    w.form->RepaintCanvas();
    // Both sides need the same pixel format, because QImage equality also compares formats; after
    // the conversion only the pixels decide.
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), w.form->picCanvas->Image);
}

// Answering Yes to the closing question leads to the file dialog. Choosing a bitmap there yields 7
// from the save, so the close is called off: the picture exists, but the drawing itself would have
// been lost.
void tst_GeometryFiles::closeQuestionYesWithBitmapKeepsTheWindow()
{
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    w.msg.Answers << 6;
    w.dlg.Replies << w.Path("plan.bmp");
    QVERIFY(!w.form->close());
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.Prompts(), QStringList{"Να αποθηκευθούν οι αλλαγές στο αρχείο 'Ανώνυμο' ?"});
    QVERIFY(QFileInfo(w.Path("plan.bmp")).isFile());
    QVERIFY(w.form->G.Modified);
}

void tst_GeometryFiles::overwriteRefusedWritesNothing()
{
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    QCOMPARE(w.SaveAs(w.Path("plan.vqx")), 6);
    WriteBytes(w.Path("other.vqx"), "someone else's drawing");
    w.DrawSegment(300, 300, 330, 340);

    // 7 is the answer No to the overwrite question. SaveAs then returns 7 as well, and the caption
    // still names plan.
    w.msg.Answers << 7;
    QCOMPARE(w.SaveAs(w.Path("other.vqx")), 7);
    QCOMPARE(w.Prompts(), QStringList{"Το αρχείο ' " + w.Path("other.vqx") + "' υπάρχει. Να αντικατασταθεί?"});
    QCOMPARE(w.msg.Calls.first().Style, 36);
    QCOMPARE(FileBytes(w.Path("other.vqx")), QByteArray("someone else's drawing"));
    QCOMPARE(w.form->windowTitle(), QString("plan - Kardela (modified)"));

    // Save goes to the drawing's own file, without a question.
    QCOMPARE(FileSave(*w.form), 6);
    QCOMPARE(w.msg.Calls.size(), 1);
    QCOMPARE(FileBytes(w.Path("other.vqx")), QByteArray("someone else's drawing"));
    // The literal is split because a hex escape takes in every hex digit that follows; written in
    // one piece, the 2 would become part of the escape.
    QVERIFY(FileBytes(w.Path("plan.vqx")).contains("\"\xe5" "2\""));  // "ε2" in the Greek code page

    // Yes replaces it.
    w.msg.Answers << 6;
    QCOMPARE(w.SaveAs(w.Path("other.vqx")), 6);
    // The files are equal because the drawing has not changed since the last save and the format
    // does not record the file's own name.
    QCOMPARE(FileBytes(w.Path("other.vqx")), FileBytes(w.Path("plan.vqx")));
    QCOMPARE(w.form->windowTitle(), QString("other - Kardela"));
}

void tst_GeometryFiles::writeFailures_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("geometry file") << "plan.vqx";
    QTest::newRow("bitmap") << "plan.bmp";
}

// Provokes the failure in a different way for each format: a shape name that cannot be encoded for
// the geometry file, and a folder standing at the target path for the bitmap. Both must give the
// same message and leave the document unnamed and modified.
void tst_GeometryFiles::writeFailures()
{
    QFETCH(QString, chosen);
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    if (chosen.endsWith(".vqx"))
        w.form->G.Shapes.front()->Name(QString::fromUtf8("点"));  // no Greek code page letter
    else
        QVERIFY(QDir().mkpath(w.Path(chosen)));  // a folder cannot be replaced by a file
    QCOMPARE(w.SaveAs(w.Path(chosen)), 7);
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να γράψω το αρχείο '" + w.Path(chosen) + "'"});
    QCOMPARE(w.msg.Calls.first().Style, 48);
    QVERIFY(w.form->G.Modified);
    QCOMPARE(w.form->G.FileName, QString("Ανώνυμο"));
    QCOMPARE(w.form->windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
    // QDir::Files leaves out folders, so the one made for the bitmap row does not count. An empty
    // list shows that no partly written file stayed behind under an ordinary name.
    QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList());
}

void tst_GeometryFiles::openRefusesOtherTypes()
{
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    SetModified(*w.form, false);
    // The content is a valid drawing, so the extension is the only ground for refusing it.
    WriteBytes(w.Path("x.bmp"), kStartUpDrawing);
    w.Open(w.Path("x.bmp"));
    QCOMPARE(w.Prompts(), QStringList{"Μη επιτρεπτός τύπος αρχείου 'bmp'"});
    QCOMPARE(w.msg.Calls.first().Style, 48);
    QCOMPARE(w.Names(), QStringList{"ε1"});
    QCOMPARE(w.form->windowTitle(), QString("Ανώνυμο - Kardela"));
    QCOMPARE(w.form->G.DocumentFolder, w.dir.path());
}

void tst_GeometryFiles::unknownTags_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("tag");
    QTest::newRow("cSquare") << "unknown-tag.vqx" << "cSquare";
    // Tags are matched with case: "cpoint" is as unknown as "cSquare", although "cPoint" is a
    // class the reader knows.
    QTest::newRow("cpoint in lower case") << "lower-case-tag.vqx" << "cpoint";
}

// An unknown tag does not undo the opening. The first three shapes are kept, the counter follows
// them, and the window takes the file's name and counts as unmodified.
void tst_GeometryFiles::unknownTags()
{
    QFETCH(QString, file);
    QFETCH(QString, tag);
    FilesWindow w;
    w.Open(kFixtures + file);
    QCOMPARE(Describe(*w.form), kPlanShapes.mid(0, 3));
    QCOMPARE(w.Prompts(), QStringList{"Άγνωστο αντικείμενο '" + tag + "'"});
    QCOMPARE(w.msg.Calls.first().Style, 48);
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.form->G.ShapeCounter, 3);
    QCOMPARE(w.form->windowTitle(), QFileInfo(file).completeBaseName() + " - Kardela");
}

// A record that ends too early is dropped whole: three complete shapes remain and no half-filled
// polygon is added.
void tst_GeometryFiles::cutShortLastRecord()
{
    FilesWindow w;
    w.Open(kFixtures + "cut-short.vqx");
    QCOMPARE(Describe(*w.form), kPlanShapes.mid(0, 3));
    // The drawing is not whole: the user is told so.
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να διαβάσω το αρχείο '" + kFixtures + "cut-short.vqx'"});
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.form->windowTitle(), QString("cut-short - Kardela"));
}

// Every value the record form reads opens with the whole drawing, leaves
// the drawing attributes alone and is written back as it stood (a number
// with leading zeros without them).
void tst_GeometryFiles::valuesKeptAsRead_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("saved");
    // Saved as read unless a saved form is given.
    auto row = [](const char* sName, int nLine, const QByteArray& value, const QByteArray& saved = {}) {
        QTest::newRow(sName) << nLine << value << (saved.isNull() ? value : saved);
    };
    row("segment width 8", 20, "8");
    row("segment width 0", 20, "0");
    row("ellipse width 1000000", 86, "1000000");
    row("point width -3", 10, "-3");
    // 16777216 is one more than 0xFFFFFF, the largest 24-bit colour. It must come back whole,
    // neither cut to 24 bits nor refused.
    row("segment colour 0x1000000", 21, "16777216");
    row("point colour -1", 11, "-1");
    row("rectangle fill colour -2", 53, "-2");
    row("rectangle fill style 9", 52, "9");
    row("polygon fill style -1", 126, "-1");
    row("canvas width 0640", 1, "0640", "640");
    row("coordinate 007", 14, "007", "7");
    // Numbers are written from their parsed value, not from the original text, so "-0" comes back
    // as "0" just as "007" comes back as "7".
    row("coordinate -0", 15, "-0", "0");
    row("LastIndex 0002", 24, "0002", "2");
}

void tst_GeometryFiles::valuesKeptAsRead()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, saved);
    FilesWindow w;
    WriteBytes(w.Path("edited.vqx"), AllClassesWithLine(line, value));
    // Loads without the dialog, so no extension check or question about unsaved changes is
    // involved.
    QVERIFY(LoadDrawingFile(*w.form, w.Path("edited.vqx")));
    QCOMPARE(w.Prompts(), QStringList());
    QCOMPARE(w.Names(), (QStringList{"σ1", "ε2", "πε3", "Σ4", "Σ5", "κ6", "τ7", "π8", "π9"}));
    // Shapes carry their own width and fill. Reading a segment of width 8 or a rectangle of fill
    // style 9 must not change the attributes the window uses for the next shape.
    QCOMPARE(w.form->G.LineWidth, 1);
    QCOMPARE(w.form->G.FillStyle, 0);
    QVERIFY(SaveDrawingFile(*w.form, w.Path("saved.vqx")));
    QCOMPARE(FileBytes(w.Path("saved.vqx")), AllClassesWithLine(line, saved));
}

// A hand edit that leaves the last line without its CR LF loses nothing;
// saving puts the line end back.
void tst_GeometryFiles::lastLineWithoutLineEnd()
{
    FilesWindow w;
    const QByteArray whole = FileBytes(kFixtures + "all-classes.vqx");
    // Two bytes are cut, the CR and the LF of the last line; the number before them must still be
    // accepted as a full line.
    WriteBytes(w.Path("edited.vqx"), whole.chopped(2));
    QVERIFY(LoadDrawingFile(*w.form, w.Path("edited.vqx")));
    QCOMPARE(w.Prompts(), QStringList());
    QCOMPARE(w.form->G.Shapes.size(), size_t{9});
    QVERIFY(SaveDrawingFile(*w.form, w.Path("saved.vqx")));
    QCOMPARE(FileBytes(w.Path("saved.vqx")), whole);
}

// A sign other than minus or a blank is no number: reading stops at that
// record, the shapes before it stay, and the user is told.
void tst_GeometryFiles::signsAndBlanksRefused_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("value");
    // The reader is stricter than QString::toInt, which would accept a plus sign and surrounding
    // blanks. Swapping in a plain toInt would make these rows fail.
    QTest::newRow("+5 as the rectangle's x") << 38 << QByteArray("+5");
    QTest::newRow("' 5' as the rectangle's x") << 38 << QByteArray(" 5");
    QTest::newRow("'5 ' as the rectangle's width") << 50 << QByteArray("5 ");
}

void tst_GeometryFiles::signsAndBlanksRefused()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    FilesWindow w;
    WriteBytes(w.Path("edited.vqx"), AllClassesWithLine(line, value));
    // The result is true even though reading stopped early: it tells that a drawing was opened,
    // not that it is complete. The message is what reports the loss.
    QVERIFY(LoadDrawingFile(*w.form, w.Path("edited.vqx")));
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να διαβάσω το αρχείο '" + w.Path("edited.vqx") + "'"});
    QCOMPARE(w.Names(), (QStringList{"σ1", "ε2", "πε3"}));
    QVERIFY(!w.form->G.Modified);
}

void tst_GeometryFiles::refusedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("grid of 0") << "zero-grid.vqx";
    QTest::newRow("canvas of 801") << "oversized-canvas.vqx";
    QTest::newRow("letters in a size") << "letters-in-header.vqx";
    QTest::newRow("three header lines") << "short-header.vqx";
    QTest::newRow("no such file") << "missing.vqx";
}

// Unlike a bad shape record, a bad header or a missing file must leave the current drawing
// untouched. The header therefore has to be read and checked in full before shapes, sizes, counter
// or document names are replaced.
void tst_GeometryFiles::refusedFiles()
{
    QFETCH(QString, file);
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    w.msg.Answers << 7;  // the unsaved changes are not saved first
    w.Open(kFixtures + file);
    // The order counts: the question about the current drawing comes before the file is read, so
    // it is asked even when the file then proves unreadable.
    QCOMPARE(w.Prompts(), (QStringList{"Να αποθηκευθούν οι αλλαγές στο αρχείο 'Ανώνυμο' ?",
                                       "Δεν μπορώ να διαβάσω το αρχείο '" + kFixtures + file + "'"}));
    QCOMPARE(w.msg.Calls.last().Style, 48);
    QCOMPARE(w.Names(), QStringList{"ε1"});
    QCOMPARE(w.form->G.ShapeCounter, 1);
    QCOMPARE(w.form->G.CanvasSizeX, 700);
    QCOMPARE(w.form->G.GridSizeX, 30);
    // Answering No does not clear Modified by itself; as the opening failed, the changes are still
    // there and still unsaved.
    QVERIFY(w.form->G.Modified);
    QCOMPARE(w.form->windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
    QCOMPARE(w.form->G.DocumentFolder, w.dir.path());
    QVERIFY(w.form->G.DocumentPath.isEmpty());
}

// Open neither renews nor clears the undo copy. That copy dates from before the second segment, so
// Undo brings back ε1 alone. The canvas stays at 500, not the 700 it had when ε1 was drawn, and
// the name stays plan: Undo swaps the shapes, not the sizes or the document.
void tst_GeometryFiles::undoAfterOpenBringsTheUndoCopy()
{
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    w.DrawSegment(300, 300, 330, 340);
    w.msg.Answers << 7;
    w.Open(kFixtures + "plan.vqx");
    QVERIFY(w.form->mnuEditUndo->isEnabled());
    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Names(), QStringList{"ε1"});
    QCOMPARE(w.form->G.CanvasSizeX, 500);
    QVERIFY(w.form->G.Modified);
    QCOMPARE(w.form->windowTitle(), QString("plan - Kardela (modified)"));
}

void tst_GeometryFiles::newDrawing()
{
    FilesWindow w;
    w.DrawSegment(10, 20, 110, 70);
    w.form->mnuEditCopy->trigger();
    w.msg.Answers << 7;
    w.Open(kFixtures + "plan.vqx");
    // Drops the question raised by Open, so that the next check sees only the one asked by New.
    w.msg.Calls.clear();
    // The fifth shape, after the four from the file. It makes the drawing modified, without which
    // New would ask nothing.
    w.DrawSegment(300, 300, 330, 340);
    ToolbarButton(w.form->tlbTools, 2)->trigger();

    // 2 is the answer Cancel: New is abandoned and all five shapes stay.
    w.msg.Answers << 2;
    w.form->mnuFileNew->trigger();
    QCOMPARE(w.form->G.Shapes.size(), size_t{5});
    QCOMPARE(w.Prompts(), QStringList{"Να αποθηκευθούν οι αλλαγές στο αρχείο 'plan' ?"});

    w.msg.Answers << 7;
    w.form->mnuFileNew->trigger();
    QVERIFY(w.form->G.Shapes.empty());
    QCOMPARE(w.form->G.ShapeCounter, 0);
    QCOMPARE(QSize(w.form->G.CanvasSizeX, w.form->G.CanvasSizeY), QSize(700, 400));
    QCOMPARE(QSize(w.form->G.GridSizeX, w.form->G.GridSizeY), QSize(30, 30));
    QCOMPARE(StatusPanel(w.form->staBar, 4)->text(), QString("Πλέγμα: 30X30"));
    QCOMPARE(StatusPanel(w.form->staBar, 5)->text(), QString("Καμβάς: 700X400"));
    QCOMPARE(w.form->picCanvas->Image.size(), QSize(700, 400));
    QCOMPARE(w.form->windowTitle(), QString("Ανώνυμο - Kardela"));
    QVERIFY(!w.form->G.Modified);
    QVERIFY(w.form->G.DocumentPath.isEmpty());
    // New forgets the document's path but keeps the folder, here the one last opened from.
    QCOMPARE(w.form->G.DocumentFolder, QDir::cleanPath(kFixtures));
    QCOMPARE(w.form->G.CurrentTool, 2);
    QVERIFY(!w.form->mnuEditUndo->isEnabled());
    // The segment copied before the file was opened outlasts both Open and New and can be pasted
    // into the fresh drawing, while Undo has nothing left to restore.
    QCOMPARE(w.Paste(), 1);
    w.form->mnuEditPaste->trigger();
    QCOMPARE(w.Names(), QStringList{"ε1"});
}

// Supplies main with an application object. The moc output has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_GeometryFiles)
#include "tst_GeometryFiles.moc"
