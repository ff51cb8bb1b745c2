#include "unit/Selection.h"

#include "unit/EditCommands.h"
#include "unit/frmMain.h"
#include "unit/shapes/cShape.h"

void SetAllSelected(frmMain& form, bool bValue)
{
    for (const std::unique_ptr<cShape>& shape : form.G.Shapes)
        shape->Selected(bValue);
}

void SelectMouseDown(frmMain& form, int nX, int nY, bool bAdd)
{
    if (!bAdd) {
        SetAllSelected(form, false);
        form.RepaintCanvas();
        UpdateEditCommands(form);
    }
    // List order is creation order: of several shapes under the pointer the
    // oldest is taken, although the newest is drawn on top.
    for (const std::unique_ptr<cShape>& shape : form.G.Shapes) {
        if (!shape->HitTest(nX, nY))
            continue;
        shape->Selected(true);
        form.RepaintCanvas();
        UpdateEditCommands(form);
        form.G.DragArmed = true;
        ResetDragOffset(form);
        return;
    }
}

void ResetDragOffset(frmMain& form)
{
    form.G.ParamX = 0;
    form.G.ParamY = 0;
    form.G.PreviewFigures.Clear();
}
