#pragma once
// The splash and about window: the program's picture with its version and
// the executable's last-write time over it. Borderless, centred on the
// screen; a key that produces a character, a click on the picture or the
// timer's tick closes it (the caller starts timPulse for the start-up
// showing only). It lives for one showing: build it, exec() it, drop it.

#include "common/PictureBox.h"
#include "common/ProgramInfo.h"

#include <QDialog>

class QDateTime;
class QLabel;
class QTimer;
class frmMainBase;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load.
    explicit frmSplash(const ProgramInfo& info, QWidget* parent = nullptr);

    PictureBox* imgSplash = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* timPulse = nullptr;  // stopped until the caller starts it

    // Appends the version text to lblVersion's caption and centres the window.
    void Form_Load();
    void Form_KeyPress(int nKeyAscii);
    void imgSplash_Click();
    void timPulse_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CloseSplash();

    ProgramInfo m_info;
};

// "1.30.0032 [5/11/2000 09:07]": the version with the minor number in two
// digits and the revision in four, then the day, month and year unpadded
// and the time; without the bracket when the time is not valid.
QString VersionText(int nMajor, int nMinor, int nRevision, const QDateTime& written);

// The about window: the splash window of oMain's program without its
// timer, modal over oMain, open until a character key or a click on the
// picture.
void ShowAbout(frmMainBase* oMain);
