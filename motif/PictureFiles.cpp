/*
 * Turns a picture file into the window's motif and canvas, and sends the canvas out through the
 * shared save path. Opening checks the picture before it touches the window's state.
 */
#include "motif/PictureFiles.h"

#include "common/DocumentCommands.h"
#include "common/OpenedPicture.h"
#include "common/ToolSelection.h"
#include "motif/frmMain.h"

bool OpenPicture(frmMain& form, const QString& sPath)
{
    QImage picture = ReadOpenedPicture(form, sPath);
    if (picture.isNull())
        return false;
    MotifGlobals& g = form.G;
    g.CanvasSizeX = picture.width();
    g.CanvasSizeY = picture.height();
    // The motif and the canvas are pictures of their own: cell commands
    // change the canvas only.
    form.picCanvas->Image = picture.copy();
    // Must follow the copy above, because the move leaves picture without its pixels.
    form.picTransfer = std::move(picture);
    UpdateCanvasPanel(form);
    form.CalculateSize();
    form.shpSelect.Visible = false;
    SelectTool(form, 1);
    // Needs the new motif and the hidden frame, since the enabled states are computed from both.
    UpdateEditCommands(form);
    g.Modified = false;
    UpdateCaption(form);
    form.picCanvas->update();
    return true;
}

bool SaveCanvasPicture(frmMain& form, const QString& sPath)
{
    return SaveDocumentTo(form, sPath) == AnswerYes;
}

void ResetTransferPicture(frmMain& form)
{
    // Lets go of the old motif's pixels before the new picture is allocated.
    form.picTransfer = QImage();
    form.picTransfer = form.BlankPicture(form.G.CanvasSizeX, form.G.CanvasSizeY);
}
