#include "common/Printing.h"

// Printing comes with the printer service of the platform layer.
void FilePrint(frmMainBase&)
{
}

void ShowPrintSetup(frmMainBase&)
{
}
