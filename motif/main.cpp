/*
 * Creates the Qt application, then gives the shared Main a window factory.
 */
#include "motif/frmMain.h"

#include "common/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return Main(app, MotifProgramInfo(), [] { return std::make_unique<frmMain>(); });
}
