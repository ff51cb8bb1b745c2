#pragma once
// What the shell needs to know of the program it runs in: its title (also
// the single-instance key), its version, its default document name, the
// names of its own resources, and every fact in which the programs' shells
// differ. The shell reads these fields and never asks which program runs;
// each program's frmMain fills them.

#include <QPoint>
#include <QRect>
#include <QString>

struct ProgramInfo {
    QString ProgramTitle;         // "Kardela", "Pelvion", "Tramelo"
    int VersionMajor = 1;
    int VersionMinor = 0;
    int VersionRevision = 0;
    QString DefaultDocumentName;  // the name of a new, never saved document
    QString UndoFileName;         // base name of the undo file in the scratch folder
    QString HelpResource;         // Qt resource path of the help text
    QString SplashResource;       // Qt resource path of the splash picture
    QString IconFolder;           // Qt resource folder of the window icon, a picture a size

    // Each default below is the value two of the three programs share.

    // The drawing-attribute toolbar tlbDrawing and the colour palette
    // picPallete, built, laid out and given their start colours (Unit,
    // Mosaic).
    bool HasDrawingTools = true;
    // The Size menu with its grid and canvas items (Unit, Mosaic).
    bool HasSizeMenu = true;
    // Open, Save As and Print of the File menu run the shell's commands;
    // false where the program connects its own (Unit).
    bool UsesShellFileCommands = true;
    // The program's canvas depends on the canvas size (grid dots, shapes):
    // the layout repaints it at once (Unit).
    bool RepaintsCanvasOnLayout = false;
    // Its grid size is part of the document: a changed grid marks it
    // modified (Unit).
    bool GridSizeInDocument = false;
    // The tlbTools button whose picture SelectTool re-sets from imlTools.
    int FixedToolButton = 3;

    // Texts in which the programs differ by a letter or a blank.
    QString SaveAsCaption = "Αποθήκευση  Ως...";
    QString PrintSetupCaption = "Αρχικοποίηση Εκτύπωσης...";
    // The save question up to the quoted file name.
    QString SaveQuestionStart = "Να Αποθηκευθούν οι αλλαγές στο αρχείο '";

    // Window geometry in twips that differs between the programs.
    int SplashWidthTwips = 8280;
    QPoint SplashPictureTwips = {0, 0};                 // imgSplash's top-left corner
    QRect HelpTextTwips = {60, 60, 8265, 4665};         // txtHelp in frmHelp

    bool operator==(const ProgramInfo&) const = default;
};
