#include "common/Main.h"

#include "common/frmMainBase.h"

#include <QApplication>

int Main(QApplication& app, const MainWindowFactory& createMain)
{
    std::unique_ptr<frmMainBase> main = createMain();
    main->InitPalette();
    main->InitGlobals();
    main->Form_Load();
    main->show();
    return app.exec();
}
