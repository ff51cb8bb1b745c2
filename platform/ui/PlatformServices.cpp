#include "platform/ui/PlatformServices.h"

#include "platform/ui/QtCommonDialog.h"
#include "platform/ui/QtMessageBox.h"

PlatformServices::PlatformServices()
    : MsgBox(std::make_unique<QtMessageBox>())
    , dlgCommon(std::make_unique<QtCommonDialog>())
{
}

PlatformServices::~PlatformServices() = default;
