// A small Mosaic for Motif's clipboard test: opens the picture named on its
// command line, selects all of it and cuts it through the system clipboard,
// says "cut" on its standard output, and then serves the clipboard until it
// is stopped.

#include "mosaic/EditCommands.h"
#include "mosaic/PictureFiles.h"
#include "mosaic/Selection.h"
#include "mosaic/frmMain.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    frmMain form;
    form.InitPalette();
    form.InitGlobals();
    form.Form_Load();
    form.show();
    if (!OpenPicture(form, QString::fromLocal8Bit(argv[1])))
        return 3;
    EditSelectAll(form);
    EditCut(form);
    std::puts("cut");
    std::fflush(stdout);
    return app.exec();
}
