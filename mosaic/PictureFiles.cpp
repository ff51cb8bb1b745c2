/*
 * Moves pictures between files and the canvas: loading replaces the canvas picture and its size
 * together and then brings the selection, edit commands and caption into line, while writing
 * encodes a copy cut to the canvas size.
 */
#include "mosaic/PictureFiles.h"

#include "common/DocumentCommands.h"
#include "common/OpenedPicture.h"
#include "common/StatusBar.h"
#include "common/core/BitmapFile.h"
#include "mosaic/Selection.h"
#include "mosaic/frmMain.h"

bool OpenPicture(frmMain& form, const QString& sPath)
{
    QImage picture = ReadOpenedPicture(form, sPath);
    if (picture.isNull())
        return false;
    form.picTransfer = std::move(picture);
    MosaicGlobals& g = form.G;
    // FitCanvasPicture crops or pads a picture whose size differs from the one in G, so both are
    // set before the canvas can be resized.
    g.CanvasSizeX = form.picTransfer.width();
    g.CanvasSizeY = form.picTransfer.height();
    form.picCanvas->Image = form.picTransfer;
    UpdateSizePanels(form);
    form.CalculateSize();
    HideSelection(form);
    UpdateEditCommands(form);
    g.Modified = false;
    UpdateCaption(form);
    form.RepaintCanvas();
    return true;
}

FileStatus WriteCanvasPicture(frmMain& form, QIODevice& device)
{
    const MosaicGlobals& g = form.G;
    form.picTemp1 = form.picCanvas->Image.copy(0, 0, g.CanvasSizeX, g.CanvasSizeY);
    return WriteBitmapFile(device, form.picTemp1);
}
