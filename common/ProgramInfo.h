#pragma once
// What the shell needs to know of the program it runs in: its title (also
// the single-instance key), its version, its default document name and the
// names of its own resources.

#include <QString>

enum class ProgramKind { Unit, Mosaic, Motif };

struct ProgramInfo {
    ProgramKind Kind = ProgramKind::Mosaic;
    QString ProgramTitle;         // "Kardela", "Pelvion", "Tramelo"
    int VersionMajor = 1;
    int VersionMinor = 0;
    int VersionRevision = 0;
    QString DefaultDocumentName;  // the name of a new, never saved document
    QString UndoFileName;         // base name of the undo file in the scratch folder
    QString HelpResource;         // Qt resource path of the help text
    QString SplashResource;       // Qt resource path of the splash picture
};
