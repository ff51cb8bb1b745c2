// The undo picture of Mosaic and Motif: the canvas picture, exactly the
// canvas size, written whole as a bitmap into the window's private folder
// before Undo is enabled, never through a folder replaced during the run;
// removed when the window closes, each program removing its own.

#include "ShellTestWindow.h"

#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
class UndoWindow : public frmMainBase {
public:
    UndoWindow(ProgramKind kind, const QString& sUndoFile)
        : frmMainBase(Facts(kind, sUndoFile))
    {
        picCanvas->AutoRedraw = true;
    }
    ShellGlobals& Globals() override { return G; }
    void CleanUpFiles() override { DeleteUndoFile(*this); }

    ShellGlobals G;

private:
    static ProgramInfo Facts(ProgramKind kind, const QString& sUndoFile)
    {
        ProgramInfo info = TestProgramInfo(kind);
        info.UndoFileName = sUndoFile;
        return info;
    }
};

// A picture whose every pixel differs from its neighbours, so a shifted,
// flipped or cut copy shows.
QImage Gradient(int nWidth, int nHeight)
{
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return picture;
}

void WriteBytes(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray ReadBytes(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage ReadUndoFile(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadBitmapFile(file).Image;
}
}

class tst_UndoPicture : public QObject {
    Q_OBJECT
private slots:
    void writesTheCanvasAndEnablesUndo_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("canvas-sized") << QSize(500, 300) << QSize(500, 300);
        QTest::newRow("canvas shrunk") << QSize(500, 300) << QSize(201, 99);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
    }
    void writesTheCanvasAndEnablesUndo()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, canvas);
        UndoWindow form(ProgramKind::Mosaic, "mosaic.und");
        form.G.CanvasSizeX = canvas.width();
        form.G.CanvasSizeY = canvas.height();
        form.picCanvas->Image = Gradient(picture.width(), picture.height());
        QVERIFY(!form.mnuEditUndo->isEnabled());

        QVERIFY(SaveUndo(form));
        QVERIFY(form.mnuEditUndo->isEnabled());
        const QString sPath = UndoFilePath(form);
        QCOMPARE(sPath, form.Scratch().FilePath("mosaic.und"));
        const QImage expected = Gradient(canvas.width(), canvas.height());
        QCOMPARE(ReadUndoFile(sPath), expected);
        // Written straight from the canvas: no copy of it is left behind.
        QVERIFY(form.picTemp1.isNull());

        // Every copy replaces the last.
        form.picCanvas->Image.fill(Qt::red);
        QVERIFY(SaveUndo(form));
        QCOMPARE(ReadUndoFile(sPath).pixel(0, 0), qRgb(255, 0, 0));
    }

    void failedWriteLeavesUndoDisabled()
    {
        UndoWindow form(ProgramKind::Mosaic, "mosaic.und");
        form.G.CanvasSizeX = 20;
        form.G.CanvasSizeY = 10;
        form.picCanvas->Image = Gradient(20, 10);
        QVERIFY(SaveUndo(form));
        // No folder any more: the copy cannot be written, so the older copy
        // must not be offered either, and nothing goes to the working folder.
        QVERIFY(form.Scratch().Remove());
        QTemporaryDir working;
        const QString sWasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        const FileStatus status = SaveUndo(form);
        QDir::setCurrent(sWasCurrent);
        QVERIFY(!status);
        QVERIFY(!status.sMessage.isEmpty());
        QVERIFY(!form.mnuEditUndo->isEnabled());
        QVERIFY(QDir(working.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A cleaner of the temporary folder deletes the folder during the run and
    // another user makes one of that name, with links in it to a file of the
    // first user's: the next copy is not written through them, Undo does
    // not read what was planted, and the end of the run leaves that folder
    // (not the program's) alone.
    void replacedFolderSteersNoWrite_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("deleted") << QString();
        QTest::newRow("link as the part file") << "mosaic.und.part";
        QTest::newRow("link as the undo file") << "mosaic.und";
    }
    void replacedFolderSteersNoWrite()
    {
        QFETCH(QString, link);
        QTemporaryDir victim;
        const QString sVictim = victim.filePath("notes.txt");
        WriteBytes(sVictim, "the user's notes");
        QString sPlanted;
        {
            UndoWindow form(ProgramKind::Mosaic, "mosaic.und");
            form.G.CanvasSizeX = 8;
            form.G.CanvasSizeY = 8;
            form.picCanvas->Image = Gradient(8, 8);
            QVERIFY(SaveUndo(form));
            sPlanted = form.Scratch().Path();
            QVERIFY(QDir(sPlanted).removeRecursively());
            if (!link.isEmpty()) {
                QVERIFY(QDir().mkdir(sPlanted));
                QVERIFY(QFile::link(sVictim, sPlanted + "/" + link));
            }

            QVERIFY(!SaveUndo(form));
            QVERIFY(!form.mnuEditUndo->isEnabled());
            QVERIFY(!ReadUndoPicture(form).Loaded());
            QCOMPARE(ReadBytes(sVictim), QByteArray("the user's notes"));
        }
        QCOMPARE(QFileInfo::exists(sPlanted), !link.isEmpty());
        QDir(sPlanted).removeRecursively();
    }

    void closingRemovesOnlyTheProgramsOwnFile()
    {
        UndoWindow mosaic(ProgramKind::Mosaic, "mosaic.und");
        UndoWindow motif(ProgramKind::Motif, "motif.und");
        for (UndoWindow* form : {&mosaic, &motif}) {
            form->G.CanvasSizeX = 8;
            form->G.CanvasSizeY = 8;
            form->picCanvas->Image = Gradient(8, 8);
            QVERIFY(SaveUndo(*form));
        }
        const QString sMosaic = UndoFilePath(mosaic);
        const QString sMotif = UndoFilePath(motif);
        QVERIFY(QFile::exists(sMosaic) && QFile::exists(sMotif));

        QVERIFY(mosaic.close());
        QVERIFY(!QFile::exists(sMosaic));
        QVERIFY(QFile::exists(sMotif));
        QVERIFY(motif.close());
        QVERIFY(!QFile::exists(sMotif));
    }
};

QTEST_MAIN(tst_UndoPicture)
#include "tst_UndoPicture.moc"
