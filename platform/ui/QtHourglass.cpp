/*
 * Qt stacks override cursors, so each Show needs its own Restore.
 */
#include "platform/ui/QtHourglass.h"

#include <QApplication>

void QtHourglass::Show()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtHourglass::Restore()
{
    QApplication::restoreOverrideCursor();
}
