#include "unit/DialogCommands.h"

#include "common/DialogProtocol.h"
#include "common/DocumentCommands.h"
#include "common/cGeneric.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "unit/EditCommands.h"
#include "unit/frmChangeNames.h"
#include "unit/frmMain.h"
#include "unit/frmMove.h"
#include "unit/frmReflect.h"
#include "unit/frmRotate.h"
#include "unit/frmZoom.h"
#include "unit/shapes/cShape.h"

namespace {
// fnApply(shape, hdc, Id) transforms one selected shape's preview; the
// repaint that follows replaces whatever the preview drew.
template <class TDialog, class TApply>
void RunTransformation(frmMain& form, TApply fnApply)
{
    // Only the dialog's buttons write an answer. A dialog the window manager
    // closes (Alt+F4) leaves this -1, a cancel, instead of applying whatever
    // parameters an earlier transformation left behind.
    cGeneric oReturn;
    oReturn.SetId(-1);
    RunModalDialog<TDialog>(form, oReturn, form.G, *form.Services().Beeper, &form);
    if (oReturn.Id() == -1)
        return;
    SaveShapesUndo(form);
    DeviceContext hdc(form.picCanvas->Image);
    for (const std::unique_ptr<cShape>& shape : form.G.Shapes) {
        if (!shape->Selected())
            continue;
        fnApply(*shape, hdc, oReturn.Id());
        shape->Reset();
    }
    form.RepaintCanvas();
    SetModified(form, true);
    UpdateEditCommands(form);
}
}

void ShowMoveDialog(frmMain& form)
{
    const UnitGlobals& g = form.G;
    RunTransformation<frmMove>(form, [&g](cShape& shape, DeviceContext& hdc, int32_t) {
        shape.Translate(hdc, g.ParamX, g.ParamY, R2_NOT);
    });
}

void ShowRotateDialog(frmMain& form)
{
    const UnitGlobals& g = form.G;
    RunTransformation<frmRotate>(form, [&g](cShape& shape, DeviceContext& hdc, int32_t) {
        shape.Rotate(hdc, g.ParamX, g.ParamY, g.StartAngle, R2_NOT);
    });
}

void ShowZoomDialog(frmMain& form)
{
    const UnitGlobals& g = form.G;
    RunTransformation<frmZoom>(form, [&g](cShape& shape, DeviceContext& hdc, int32_t) {
        shape.Zoom(hdc, g.ParamX, g.ParamY, g.StartAngle, g.EndAngle, R2_NOT);
    });
}

void ShowReflectDialog(frmMain& form)
{
    const UnitGlobals& g = form.G;
    RunTransformation<frmReflect>(form, [&g](cShape& shape, DeviceContext& hdc, int32_t nId) {
        shape.Reflect(hdc, g.ParamX, nId == 1, R2_NOTXORPEN);
    });
}

void ShowChangeNamesDialog(frmMain& form)
{
    if (form.G.CurrentTool != 1)
        return;
    cShape* shape = nullptr;
    for (const std::unique_ptr<cShape>& candidate : form.G.Shapes)
        if (candidate->Selected()) {
            shape = candidate.get();
            break;
        }
    if (!shape)
        return;
    // As with the transformations: closed by the window manager, the dialog
    // leaves -1 and the drawing is not marked modified.
    shape->SetId(-1);
    RunModalDialog<frmChangeNames>(form, *shape, &form);
    if (shape->Id() == -1)
        return;
    form.RepaintCanvas();
    SetModified(form, true);
}
