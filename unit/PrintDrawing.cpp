/*
 * Draws the shapes into a newly made off-screen image and hands that image to the shell's
 * printing.
 */
#include "unit/PrintDrawing.h"

#include "common/Printing.h"
#include "platform/gdi/DeviceContext.h"
#include "unit/frmMain.h"
#include "unit/shapes/cShape.h"

#include <algorithm>

void PrintDrawing(frmMain& form)
{
    const UnitGlobals& g = form.G;
    // At least 1 by 1, because a QImage with a zero side is a null image that cannot be painted
    // on.
    form.picTemp1 = QImage(std::max(g.CanvasSizeX, 1), std::max(g.CanvasSizeY, 1), QImage::Format_RGB32);
    form.picTemp1.fill(form.picCanvas->palette().color(QPalette::Base));
    {
        // The inner scope ends the context before the image is printed.
        DeviceContext hdc(form.picTemp1);
        for (const std::unique_ptr<cShape>& shape : g.Shapes)
            shape->Draw(hdc);
    }
    PrintPicture(form, form.picTemp1);
}
