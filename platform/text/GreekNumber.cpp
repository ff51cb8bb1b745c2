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

bool ParsePlainDecimal(const QString& sText, double& dValue)
{
    qsizetype i = 0;
    QString sSign;
    if (i < sText.size() && (sText[i] == u'+' || sText[i] == u'-'))
        sSign = sText[i++];
    QString sWhole;
    QString sFraction;
    bool bComma = false;
    for (; i < sText.size(); ++i) {
        const QChar c = sText[i];
        if (c >= u'0' && c <= u'9')
            (bComma ? sFraction : sWhole) += c;
        else if (c == u',' && !bComma)
            bComma = true;
        else
            return false;
    }
    if (sWhole.isEmpty() && sFraction.isEmpty())
        return false;
    // The C-locale reader gets the canonical form "d.d", whatever was left out.
    bool ok = false;
    const double d = (sSign + (sWhole.isEmpty() ? QString("0") : sWhole) + "." +
                      (sFraction.isEmpty() ? QString("0") : sFraction)).toDouble(&ok);
    if (ok)
        dValue = d;
    return ok;
}

QString GreekNumberText(double dValue)
{
    // The C format has no grouping, so the decimal point is the only
    // character that differs from the Greek form.
    return QString::number(dValue, 'g', 15).replace(u'.', u',');
}
