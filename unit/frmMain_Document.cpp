// Unit's document: the geometry file writer the shell's save path calls,
// Unit's own New, Open and Save As with the bitmap export, the cut hook of
// the Delete key and the clean-up of the scratch files.

#include "unit/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/core/BitmapFile.h"
#include "platform/gdi/DeviceContext.h"
#include "unit/EditCommands.h"
#include "unit/GeometryFiles.h"
#include "unit/shapes/cShape.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcGeometry, "unit.files")

namespace {
// The dialog settings of the platform's dialog: explorer style, read-only
// box hidden.
constexpr int kDialogFlags = 0x80004;

QString GeometryFilter(const ShellGlobals& g)
{
    return "Geometry Files (*." + g.DefaultExtension + ")|*." + g.DefaultExtension;
}

QString RefusedTypeText(const QString& sExtension)
{
    return "Μη επιτρεπτός τύπος αρχείου '" + sExtension + "'";
}

// The drawing alone on the canvas colour, canvas-sized: no grid, no
// selection marks, no names or labels.
QImage DrawingPicture(frmMain& form)
{
    const UnitGlobals& g = form.G;
    QImage picture(std::max(g.CanvasSizeX, 1), std::max(g.CanvasSizeY, 1), QImage::Format_RGB32);
    picture.fill(form.picCanvas->palette().color(QPalette::Base));
    DeviceContext hdc(picture);
    for (const std::unique_ptr<cShape>& shape : g.Shapes)
        shape->Draw(hdc, false);
    return picture;
}

// Replaces an existing file without a question; the document's name,
// caption and Modified stay as they are.
void ExportBitmap(frmMain& form, const QString& sPath)
{
    const QImage picture = DrawingPicture(form);
    const FileStatus status
        = WriteFileAtomically(sPath, [&picture](QIODevice& device) { return WriteBitmapFile(device, picture); });
    if (!status) {
        qCWarning(lcGeometry) << "exporting" << sPath << "failed:" << status.sMessage;
        ShowWriteFailure(form, sPath);
    }
}

// Shows the drawing after its sizes and shapes were replaced.
void ShowNewDocument(frmMain& form)
{
    form.CalculateSize();
    UpdateSizePanels(form);
    form.RepaintCanvas();
    UpdateEditCommands(form);
}
}

bool SaveDrawingFile(frmMainBase& form, const QString& sPath)
{
    return SaveDocumentTo(form, sPath) == AnswerYes;
}

FileStatus frmMain::WriteDocument(QIODevice& device)
{
    return WriteDrawingFile(device, {G.CanvasSizeX, G.CanvasSizeY, G.GridSizeX, G.GridSizeY}, G.Shapes);
}

int frmMain::SaveAsCommand()
{
    return FileSaveAs(*this);
}

void frmMain::CutCommand()
{
    CutSelection(*this);
}

void frmMain::CleanUpFiles()
{
    DeleteTempFiles(*this);
}

void frmMain::ReleaseGlobals()
{
    ::ReleaseGlobals(G);
}

void frmMain::ConnectFileCommands()
{
    connect(mnuFileNew, &QAction::triggered, this, [this] { FileNew(*this); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { FileOpen(*this); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { FileSaveAs(*this); });
}

bool LoadDrawingFile(frmMain& form, const QString& sPath)
{
    UnitGlobals& g = form.G;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcGeometry) << "opening" << sPath << "failed:" << file.errorString();
        ShowReadFailure(form, sPath);
        return false;
    }
    DrawingRead read = ReadDrawingFile(file, g);
    file.close();
    if (!read.Header) {
        qCWarning(lcGeometry) << "refused" << sPath << ":" << read.Header.sMessage;
        ShowReadFailure(form, sPath);
        return false;
    }

    // The records read up to an unknown tag or a damaged record stay: the
    // message that follows tells the user the drawing is not whole.
    g.Shapes = std::move(read.Records.Shapes);
    g.ShapeCounter = static_cast<int>(g.Shapes.size());
    g.CanvasSizeX = read.Sizes.CanvasSizeX;
    g.CanvasSizeY = read.Sizes.CanvasSizeY;
    g.GridSizeX = read.Sizes.GridSizeX;
    g.GridSizeY = read.Sizes.GridSizeY;
    g.DocumentPath = sPath;
    ShowNewDocument(form);
    g.Modified = false;
    UpdateCaption(form);

    switch (read.Records.End) {
    case RecordsEnd::Complete: break;
    case RecordsEnd::UnknownTag:
        form.MsgBox("Άγνωστο αντικείμενο '" + read.Records.sTag + "'", StyleExclamationOk);
        break;
    case RecordsEnd::BadRecord:
        qCWarning(lcGeometry) << "reading" << sPath << "stopped:" << read.Records.Status.sMessage;
        ShowReadFailure(form, sPath);
        break;
    }
    return true;
}

void FileOpen(frmMain& form)
{
    UnitGlobals& g = form.G;
    if (!AskToSaveFirst(form))
        return;
    CommonDialog& dlg = *form.Services().dlgCommon;
    dlg.Flags = kDialogFlags;
    dlg.Filter = GeometryFilter(g);
    dlg.InitDir = g.DocumentFolder;
    dlg.FileName.clear();
    if (!dlg.ShowOpen(&form))
        return;

    // The new name is in place before the reader runs: it sets the caption.
    const QString sPath = dlg.FileName;
    SavedName saved(g);
    QString sExtension;
    SplitFilePath(sPath, g.DocumentFolder, g.FileName, sExtension);
    if (sExtension.toLower() == g.DefaultExtension) {
        if (!LoadDrawingFile(form, sPath))
            saved.Restore();
        return;
    }
    saved.Restore();
    form.MsgBox(RefusedTypeText(sExtension), StyleExclamationOk);
}

int FileSaveAs(frmMain& form)
{
    UnitGlobals& g = form.G;
    CommonDialog& dlg = *form.Services().dlgCommon;
    dlg.Flags = kDialogFlags;
    dlg.Filter = GeometryFilter(g) + "|Pictures (*.bmp)| *.bmp";
    dlg.InitDir = g.DocumentFolder;
    dlg.FileName = g.FileName;
    if (!dlg.ShowSave(&form))
        return AnswerCancel;

    SavedName saved(g);
    QString sExtension;
    SplitFilePath(dlg.FileName, g.DocumentFolder, g.FileName, sExtension);
    const QString sLower = sExtension.toLower();
    if (sLower == "bmp") {
        const QString sTarget = g.DocumentFolder + "/" + g.FileName + ".bmp";
        saved.Restore();
        ExportBitmap(form, sTarget);
        return AnswerNo;
    }
    if (sLower != g.DefaultExtension) {
        saved.Restore();
        form.MsgBox(RefusedTypeText(sExtension), StyleExclamationOk);
        return AnswerNo;
    }
    const QString sTarget = g.DocumentFolder + "/" + g.FileName + "." + g.DefaultExtension;
    if (FileExists(sTarget)
        && form.MsgBox("Το αρχείο ' " + sTarget + "' υπάρχει. Να αντικατασταθεί?", StyleQuestionYesNo) != AnswerYes) {
        saved.Restore();
        return AnswerNo;
    }
    if (!SaveDrawingFile(form, sTarget)) {
        saved.Restore();
        return AnswerNo;
    }
    return AnswerYes;
}

void FileNew(frmMain& form)
{
    UnitGlobals& g = form.G;
    if (!AskToSaveFirst(form))
        return;
    g.Modified = false;
    g.FileName = form.Program().DefaultDocumentName;
    g.DocumentPath.clear();
    g.Shapes.clear();
    g.GridSizeX = 30;
    g.GridSizeY = 30;
    g.ShapeCounter = 0;
    g.CanvasSizeX = 700;
    g.CanvasSizeY = 400;
    form.mnuEditUndo->setEnabled(false);
    ShowNewDocument(form);
    UpdateCaption(form);
}
