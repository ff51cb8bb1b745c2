/*
 * Passes the request to Qt, which sounds the desktop's own alert.
 */
#include "platform/ui/QtBeep.h"

#include <QApplication>

void QtBeep::Sound()
{
    QApplication::beep();
}
