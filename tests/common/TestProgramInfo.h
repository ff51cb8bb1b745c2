#pragma once
// The facts of each program, for the shell's test windows (they link the
// shell alone, not the programs): the same values each program's frmMain
// gives, so a shell test of a kind sees that program's shell. The kind
// exists in the tests only; the shell reads the facts.

#include "common/ProgramInfo.h"

enum class ProgramKind { Unit, Mosaic, Motif };

inline ProgramInfo TestProgramInfo(ProgramKind kind)
{
    ProgramInfo info;
    switch (kind) {
    case ProgramKind::Unit:
        info.ProgramTitle = "Kardela";
        info.VersionMajor = 1;
        info.VersionMinor = 4;
        info.VersionRevision = 0;
        info.DefaultDocumentName = "Ανώνυμο";
        info.UsesShellFileCommands = false;
        info.RepaintsCanvasOnLayout = true;
        info.GridSizeInDocument = true;
        info.SaveAsCaption = "Αποθήκευση Ως ...";
        info.PrintSetupCaption = "Αρχικοποίηση Εκτύπωσης ...";
        info.SaveQuestionStart = "Να αποθηκευθούν οι αλλαγές στο αρχείο '";
        info.SplashWidthTwips = 8265;
        info.SplashPictureTwips = {-30, -30};
        break;
    case ProgramKind::Mosaic:
        info.ProgramTitle = "Pelvion";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        info.DefaultDocumentName = "untitled";
        info.FixedToolButton = 2;
        info.HelpTextTwips = {30, 30, 8295, 4695};
        break;
    case ProgramKind::Motif:
        info.ProgramTitle = "Tramelo";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        info.DefaultDocumentName = "untitled";
        info.HasDrawingTools = false;
        info.HasSizeMenu = false;
        break;
    }
    return info;
}
