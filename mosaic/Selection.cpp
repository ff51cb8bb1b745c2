// The frame is placed and hidden here; the select tool, the move and the
// transformations come with the selection's own commands.

#include "mosaic/Selection.h"

#include "mosaic/frmMain.h"

void SetSelection(frmMain& form, int nLeft, int nTop, int nWidth, int nHeight)
{
    form.shpSelect.Move(nLeft, nTop, nWidth, nHeight);
    form.shpSelect.Visible = true;
    form.G.HasSelection = true;
    form.picCanvas->update();
}

void HideSelection(frmMain& form)
{
    form.G.HasSelection = false;
    form.shpSelect.Visible = false;
    form.picCanvas->update();
}

void BeginSelection(frmMain& form)
{
    form.RepaintCanvas();
}

void PreviewSelection(frmMain&, int)
{
}

void FinishSelection(frmMain&)
{
}

void EditSelectAll(frmMain&)
{
}

void BeginMoveSelection(frmMain&)
{
}

void DragSelection(frmMain&)
{
}

void FinishMoveSelection(frmMain&)
{
}

void ReflectSelectionVertical(frmMain&)
{
}

void ReflectSelectionHorizontal(frmMain&)
{
}

void RotateSelection90(frmMain&)
{
}
