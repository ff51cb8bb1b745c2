#pragma once
// The help window: the program's user guide in one scrollable, wrapping
// text box (txtHelp), in a fixed dialog window with a close box and no
// other button; only the close box closes it (Esc does not). Created afresh for each showing, so the text starts at its
// beginning and nothing typed into it is kept.

#include "common/ProgramInfo.h"

#include <QDialog>

class QPlainTextEdit;
class frmMainBase;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(const ProgramInfo& info, QWidget* parent = nullptr);

    // Centres the window on the screen.
    void Form_Load();

    QPlainTextEdit* txtHelp = nullptr;

    // The program's help text, from its resource.
    static QString HelpText(const ProgramInfo& info);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the help window modally over the main window and returns when the
// user has closed it.
void ShowHelp(frmMainBase& form);
