#pragma once
// The title, version and default document name of each program kind, for
// the shell's test windows (they link the shell alone, not the programs).

#include "common/ProgramInfo.h"

inline ProgramInfo TestProgramInfo(ProgramKind kind)
{
    ProgramInfo info;
    info.Kind = kind;
    switch (kind) {
    case ProgramKind::Unit:
        info.ProgramTitle = "Kardela";
        info.VersionMajor = 1;
        info.VersionMinor = 4;
        info.VersionRevision = 0;
        info.DefaultDocumentName = "Ανώνυμο";
        break;
    case ProgramKind::Mosaic:
        info.ProgramTitle = "Pelvion";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        info.DefaultDocumentName = "untitled";
        break;
    case ProgramKind::Motif:
        info.ProgramTitle = "Tramelo";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        info.DefaultDocumentName = "untitled";
        break;
    }
    return info;
}
