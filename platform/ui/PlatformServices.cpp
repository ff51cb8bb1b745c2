/*
 * Fills each service slot with its Qt implementation, so a new set is complete at once and a test
 * replaces just the slots it needs.
 */
#include "platform/ui/PlatformServices.h"

#include "platform/desktop/QtClipboard.h"
#include "platform/desktop/QtPrinter.h"
#include "platform/ui/QtBeep.h"
#include "platform/ui/QtColorDialog.h"
#include "platform/ui/QtCommonDialog.h"
#include "platform/ui/QtHourglass.h"
#include "platform/ui/QtMessageBox.h"

PlatformServices::PlatformServices()
    : MsgBox(std::make_unique<QtMessageBox>())
    , dlgCommon(std::make_unique<QtCommonDialog>())
    , dlgColor(std::make_unique<QtColorDialog>())
    , WaitPointer(std::make_unique<QtHourglass>())
    , SystemClipboard(std::make_unique<QtClipboard>())
    , Beeper(std::make_unique<QtBeep>())
    , SystemPrinter(std::make_unique<QtPrinter>())
{
}

// The set owns its services and releases them in reverse order of declaration.
PlatformServices::~PlatformServices() = default;
