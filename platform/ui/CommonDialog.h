#pragma once
// The common file dialog service (the main window's dlgCommon): the caller
// writes Flags, Filter, InitDir and FileName, then shows the open or the
// save dialog. On OK, FileName holds the full path chosen and the result is
// true; a cancel, or a dialog that could not be shown, returns false and
// leaves FileName as it was.
//
// Filter is written as description|patterns pairs joined by "|", the
// patterns of one pair separated by ";" ("Pictures (*.bmp;*.gif)|*.bmp;*.gif").
// Patterns match names without regard to case. The dialog neither asks
// before overwriting nor requires the file to exist, and adds no extension.

#include <QString>

class QWidget;

class CommonDialog {
public:
    virtual ~CommonDialog() = default;

    int Flags = 0;
    QString Filter;
    QString InitDir;
    QString FileName;

    virtual bool ShowOpen(QWidget* pOwner) = 0;
    virtual bool ShowSave(QWidget* pOwner) = 0;
};
