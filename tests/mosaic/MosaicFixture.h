#pragma once
// Builds Mosaic's main window as the start-up does (palette, defaults, load
// handler, shown), with the scripted clipboard in place of the system's
// unless asked for the real one, and reads what the canvas shows on the
// screen and what its undo file holds.

#include "../support/CanvasDriver.h"
#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "mosaic/frmMain.h"
#include "platform/desktop/ScriptedClipboard.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <memory>

struct MosaicStart {
    std::unique_ptr<frmMain> Form;
    ScriptedClipboard* Clip = nullptr;
    frmMain* operator->() const { return Form.get(); }
    frmMain& operator*() const { return *Form; }
};

inline MosaicStart StartMosaic(bool bScriptedClipboard = true)
{
    MosaicStart start;
    start.Form = std::make_unique<frmMain>();
    if (bScriptedClipboard)
        start.Clip = &InstallService<ScriptedClipboard>(start.Form->Services().SystemClipboard);
    start.Form->InitPalette();
    start.Form->InitGlobals();
    start.Form->Form_Load();
    start.Form->show();
    QApplication::processEvents();
    return start;
}

// The canvas as the screen shows it: the picture with the grid lines and
// bands painted over it.
inline QImage ShownCanvas(frmMain& form)
{
    return form.picCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture in the window's undo file; null when there is none.
inline QImage UndoPicture(frmMain& form)
{
    QFile file(UndoFilePath(form));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadBitmapFile(file).Image;
}
