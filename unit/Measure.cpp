#include "unit/Measure.h"

#include "unit/frmMain.h"

#include "common/StatusBar.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

QString FormatMeasure(const frmMain& form, bool bValid, double dValue)
{
    int decimals = form.G.DecimalPlaces;
    if (decimals < 0 || decimals > 5)
        decimals = 5;
    if (!bValid)
        return QStringLiteral("---");
    QLocale greek(QLocale::Greek, QLocale::Greece);
    greek.setNumberOptions(QLocale::DefaultNumberOptions);
    return greek.toString(dValue, 'f', decimals);
}

void ShowDistance(frmMain& form, bool bShow)
{
    if (!bShow) {
        StatusPanel(form.staBar, 2)->setText(QString());
        return;
    }
    const UnitGlobals& g = form.G;
    QPoint origin(g.StartX, g.StartY);
    if ((g.CurrentTool == 4 || g.CurrentTool == 8) && g.Vertices.size() > 1)
        origin = g.Vertices.back();
    double dx = g.PointerX - origin.x();
    double dy = g.PointerY - origin.y();
    if (g.UseUnits) {
        dx = dx / g.GridSizeX * g.UnitScale;
        dy = dy / g.GridSizeY * g.UnitScale;
    }
    StatusPanel(form.staBar, 2)->setText(QStringLiteral("Απόσταση: ") + FormatMeasure(form, true, std::sqrt(dx * dx + dy * dy)));
}
