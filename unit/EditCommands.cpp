#include "unit/EditCommands.h"

#include "common/DocumentCommands.h"
#include "common/ToolSelection.h"
#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/GeometryFiles.h"
#include "unit/Measure.h"
#include "unit/Selection.h"
#include "unit/frmMain.h"
#include "unit/shapes/cShape.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QToolBar>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcEdit, "unit.edit")

namespace {
const QString ClipboardFileName = QStringLiteral("unit.tmp");
const QString CutFileName = QStringLiteral("unit.sav");

// A scratch file's path as messages and logs show it; with no scratch
// folder, its name alone.
QString ScratchPath(frmMain& form, const QString& sName)
{
    const QString sPath = form.Scratch().FilePath(sName);
    return sPath.isEmpty() ? sName : sPath;
}

// The records of the shapes fnWanted picks (every shape without it), in
// place only once all of them are written; a failure is logged.
bool WriteScratchFile(frmMain& form, const QString& sName, const std::function<bool(const cShape&)>& fnWanted = {})
{
    const FileStatus status = WriteScratchFileAtomically(form.Scratch(), sName, [&](QIODevice& device) {
        TextRecordWriter nFile(device);
        return WriteShapes(nFile, form.G.Shapes, fnWanted);
    });
    if (!status)
        qCWarning(lcEdit) << "writing" << ScratchPath(form, sName) << "failed:" << status.sMessage;
    return status.bOk;
}

// Every shape of the file, or nothing (with the read-failure message) when
// any part of it cannot be read.
std::optional<ShapeList> ReadScratchFile(frmMain& form, const QString& sName, bool bSelected, bool bMove)
{
    QFile file;
    const FileStatus opened = form.Scratch().Open(sName, file, QIODevice::ReadOnly);
    if (!opened) {
        qCWarning(lcEdit) << "opening" << ScratchPath(form, sName) << "failed:" << opened.sMessage;
        ShowReadFailure(form, ScratchPath(form, sName));
        return std::nullopt;
    }
    TextRecordReader nFile(file);
    ShapesRead read = ReadShapes(nFile, form.G, bSelected, bMove);
    if (!read.Complete()) {
        qCWarning(lcEdit) << "reading" << ScratchPath(form, sName) << "failed:"
                          << (read.End == RecordsEnd::UnknownTag ? "unknown tag " + read.sTag : read.Status.sMessage);
        ShowReadFailure(form, ScratchPath(form, sName));
        return std::nullopt;
    }
    return std::move(read.Shapes);
}

bool IsSelected(const cShape& shape)
{
    return shape.Selected();
}

bool IsNotSelected(const cShape& shape)
{
    return !shape.Selected();
}

// What every command that changed the drawing ends with.
void ShowChangedDrawing(frmMain& form)
{
    // Callers must have finished changing the list and the selection by now, because the enabled
    // states and the measurements are worked out from them.
    UpdateEditCommands(form);
    form.RepaintCanvas();
    // Set before UpdateCaption runs, so the caption is refreshed with the flag already true.
    form.G.Modified = true;
    UpdateCaption(form);
}
}

void UpdateEditCommands(frmMain& form)
{
    const UnitGlobals& g = form.G;
    // Stops at the first selected shape; an empty drawing gives false, which disables Cut and
    // Copy.
    const bool bSelection = std::any_of(g.Shapes.begin(), g.Shapes.end(),
                                        [](const std::unique_ptr<cShape>& shape) { return shape->Selected(); });
    form.mnuEditCut->setEnabled(bSelection);
    form.mnuEditCopy->setEnabled(bSelection);
    form.mnuEditSelectAll->setEnabled(true);
    ToolbarButton(form.tlbOptions, 7)->setEnabled(bSelection);
    ToolbarButton(form.tlbOptions, 8)->setEnabled(bSelection);
    form.mnuEditPaste->setEnabled(g.ClipboardFull);
    ToolbarButton(form.tlbOptions, 9)->setEnabled(g.ClipboardFull);
    ShowMeasurements(form);
}

void CopySelection(frmMain& form)
{
    if (!WriteScratchFile(form, ClipboardFileName, IsSelected)) {
        ShowWriteFailure(form, ScratchPath(form, ClipboardFileName));
        return;
    }
    form.G.ClipboardFull = true;
    UpdateEditCommands(form);
}

void CutSelection(frmMain& form)
{
    UnitGlobals& g = form.G;
    // Both files complete before the drawing changes: a failed write leaves
    // the drawing and the clipboard as they were.
    if (!WriteScratchFile(form, CutFileName, IsNotSelected)) {
        ShowWriteFailure(form, ScratchPath(form, CutFileName));
        return;
    }
    if (!WriteScratchFile(form, ClipboardFileName, IsSelected)) {
        form.Scratch().RemoveFile(CutFileName);
        ShowWriteFailure(form, ScratchPath(form, ClipboardFileName));
        return;
    }
    g.ClipboardFull = true;
    std::optional<ShapeList> kept = ReadScratchFile(form, CutFileName, false, false);
    form.Scratch().RemoveFile(CutFileName);
    if (!kept) {
        // The selection is on the clipboard now, the drawing still whole.
        UpdateEditCommands(form);
        return;
    }
    g.Shapes = std::move(*kept);
    g.ShapeCounter = static_cast<int>(g.Shapes.size());
    ShowChangedDrawing(form);
}

void PasteShapes(frmMain& form)
{
    UnitGlobals& g = form.G;
    std::optional<ShapeList> pasted = ReadScratchFile(form, ClipboardFileName, true, true);
    if (!pasted)
        return;
    SetAllSelected(form, false);
    for (std::unique_ptr<cShape>& shape : *pasted) {
        g.Shapes.push_back(std::move(shape));
        ++g.ShapeCounter;
    }
    ShowChangedDrawing(form);
}

void SaveShapesUndo(frmMain& form)
{
    form.mnuEditUndo->setEnabled(WriteScratchFile(form, form.Program().UndoFileName));
}

void RestoreUndo(frmMain& form)
{
    UnitGlobals& g = form.G;
    std::optional<ShapeList> restored = ReadScratchFile(form, form.Program().UndoFileName, false, false);
    // One restore per copy; a copy that cannot be read is no copy either.
    form.mnuEditUndo->setEnabled(false);
    if (!restored)
        return;
    g.Shapes = std::move(*restored);
    g.ShapeCounter = static_cast<int>(g.Shapes.size());
    ShowChangedDrawing(form);
}

void SelectAllShapes(frmMain& form)
{
    SetAllSelected(form, true);
    UpdateEditCommands(form);
    form.RepaintCanvas();
}

void DeleteTempFiles(frmMain& form)
{
    form.Scratch().RemoveFile(ClipboardFileName);
    form.Scratch().RemoveFile(form.Program().UndoFileName);
}
