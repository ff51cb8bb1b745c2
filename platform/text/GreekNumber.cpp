#include "platform/text/GreekNumber.h"

#include "platform/text/Rounding.h"

#include <QLocale>

bool ParseGreekNumber(const QString& sText, double& dValue)
{
    static const QLocale greek(QLocale::Greek, QLocale::Greece);
    bool ok = false;
    const double d = greek.toDouble(sText.trimmed(), &ok);
    if (ok)
        dValue = d;
    return ok;
}

int32_t GreekTextToInt32(const QString& sText)
{
    double d = 0;
    if (!ParseGreekNumber(sText, d) || !FitsInt32(d))
        return 0;
    return RoundHalfEven(d);
}
