#pragma once
// Motif's main window as the start-up builds it (defaults, load handler,
// shown), with scripted message boxes, file dialog, clipboard and
// hourglass, and the few steps the tests take on it: opening a motif from
// a bitmap written into a private folder, choosing a layout by its
// toolbar button, clicking the canvas.

#include "common/DocumentCommands.h"
#include "motif/PictureFiles.h"
#include "motif/frmMain.h"
#include "common/ToolSelection.h"
#include "platform/desktop/ScriptedClipboard.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

// The canvas a layout or pattern of the block must show: the copies side by side.
inline QImage Tiled(const QImage& block, int nAcross, int nDown)
{
    QImage tiled(block.width() * nAcross, block.height() * nDown, QImage::Format_RGB32);
    QPainter painter(&tiled);
    for (int i = 0; i < nAcross; ++i)
        for (int j = 0; j < nDown; ++j)
            painter.drawImage(i * block.width(), j * block.height(), block);
    return tiled;
}

struct MotifWindow {
    std::unique_ptr<frmMain> form = std::make_unique<frmMain>();
    ScriptedMessageBox& msg = InstallService<ScriptedMessageBox>(form->Services().MsgBox);
    ScriptedCommonDialog& dlg = InstallService<ScriptedCommonDialog>(form->Services().dlgCommon);
    ScriptedClipboard& clip = InstallService<ScriptedClipboard>(form->Services().SystemClipboard);
    RecordingHourglass& pointer = InstallService<RecordingHourglass>(form->Services().WaitPointer);
    QTemporaryDir dir;

    MotifWindow()
    {
        form->InitGlobals();
        form->Form_Load();
        form->show();
        QApplication::processEvents();
    }

    frmMain& operator*() { return *form; }
    frmMain* operator->() { return form.get(); }

    // Writes the picture as a bitmap named sName and opens it through the
    // File menu; true when it became the motif.
    bool Open(const QImage& picture, const QString& sName = "motif.bmp")
    {
        const QString sPath = dir.filePath(sName);
        if (!picture.save(sPath, "BMP"))
            return false;
        dlg.Replies = {sPath};
        const int nBoxes = msg.Calls.size();
        form->mnuFileOpen->trigger();
        return msg.Calls.size() == nBoxes && form->G.DocumentPath == sPath;
    }
    // The layout through its tlbTools button.
    void Layout(int nLayout) { ToolbarButton(form->tlbTools, nLayout)->trigger(); }
    void Click(int nX, int nY, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->picCanvas, button, Qt::NoModifier, QPoint(nX, nY));
    }
    QAction* Options(int nButton) { return ToolbarButton(form->tlbOptions, nButton); }
    QAction* Tools(int nButton) { return ToolbarButton(form->tlbTools, nButton); }
    const QImage& Canvas() { return form->picCanvas->Image; }
};
