#include "unit/Measure.h"

#include "unit/frmMain.h"

#include "common/StatusBar.h"
#include "unit/shapes/cShape.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

namespace {
// Qt rounds a value lying exactly halfway between two results away from
// zero; measures, like every other conversion here, take the even one.
// Only a product value × 10^decimals that is exact and ends in .5 is such a
// tie; every other value Qt already rounds to the nearest.
double TiesToEven(double dValue, int nDecimals)
{
    const double scale = std::pow(10.0, nDecimals);
    const double scaled = dValue * scale;
    if (!std::isfinite(scaled) || std::fma(dValue, scale, -scaled) != 0)
        return dValue;
    const double below = std::floor(scaled);
    if (scaled - below != 0.5)
        return dValue;
    const double even = std::fmod(below, 2) == 0 ? below : below + 1;
    return even / scale;
}
}

QString FormatMeasure(const frmMain& form, bool bValid, double dValue)
{
    int decimals = form.G.DecimalPlaces;
    if (decimals < 0 || decimals > 5)
        decimals = 5;
    if (!bValid)
        return QStringLiteral("---");
    QLocale greek(QLocale::Greek, QLocale::Greece);
    greek.setNumberOptions(QLocale::DefaultNumberOptions);
    // The sign is written apart, so every negative value keeps its minus
    // sign, also one that rounds to zero.
    const QString sDigits = greek.toString(TiesToEven(std::fabs(dValue), decimals), 'f', decimals);
    return dValue < 0 ? greek.negativeSign() + sDigits : sDigits;
}

void ShowDistance(frmMain& form, bool bShow)
{
    if (!bShow) {
        StatusPanel(form.staBar, 2)->setText(QString());
        return;
    }
    const UnitGlobals& g = form.G;
    StatusPanel(form.staBar, 2)->setText(QStringLiteral("Απόσταση: ")
                                         + FormatMeasure(form, true, DragDistance(form, g.UseUnits, g.UnitScale)));
}

void ShowMeasurements(frmMain& form)
{
    using Member = bool (cShape::*)(double&) const;
    struct Measure {
        bool Enabled;
        Member Calculate;
        const char* Caption;
        double Sum = 0;
        bool Found = false;
    };
    const UnitGlobals& g = form.G;
    Measure measures[] = {
        {g.MeasureLength, &cShape::CalculateLength, "Μήκος: "},
        {g.MeasureCircumference, &cShape::CalculateCircumference, "Περίμετρος: "},
        {g.MeasureArea, &cShape::CalculateArea, "Εμβαδόν: "},
        {g.MeasureAngle, &cShape::CalculateAngle, "Γωνία: "},
    };
    for (const std::unique_ptr<cShape>& shape : g.Shapes) {
        if (!shape->Selected())
            continue;
        for (Measure& m : measures) {
            double value = 0;
            if (m.Enabled && ((*shape).*m.Calculate)(value)) {
                m.Found = true;
                m.Sum += value;
            }
        }
    }
    QString sResult;
    for (const Measure& m : measures)
        if (m.Enabled)
            sResult += " " + QString::fromUtf8(m.Caption) + FormatMeasure(form, m.Found, m.Sum);
    SetStatusText(form, sResult);
}
