#pragma once
// How every modal dialog of the programs is run: the hourglass while the
// dialog loads (its constructor is its load handler), the return object
// handed over, the default pointer back, then the dialog shown modally. The
// dialog is destroyed when it closes; the caller reads Id afterwards (-1
// cancelled). The object is a cGeneric, or whatever the dialog's
// SetReturnObject takes (the naming dialog is handed the shape).

#include "common/core/IdHolder.h"
#include "common/frmMainBase.h"

#include <memory>
#include <utility>

template <class TDialog, class TObject, class... TArgs>
void RunModalDialog(frmMainBase& main, TObject& oObject, TArgs&&... args)
{
    main.Services().WaitPointer->Show();
    auto dlg = std::make_unique<TDialog>(std::forward<TArgs>(args)...);
    dlg->SetReturnObject(&oObject);
    main.Services().WaitPointer->Restore();
    dlg->exec();
}
