#include "unit/Selection.h"

#include "unit/frmMain.h"
#include "unit/shapes/cShape.h"

void SetAllSelected(frmMain& form, bool bValue)
{
    for (const std::unique_ptr<cShape>& shape : form.G.Shapes)
        shape->Selected(bValue);
}
