/*
 * Supplies the parts from which a derived dialog's constructor builds its form, and the number
 * handling its ValidateInput and Commit share. A derived class adds its fields and the command row
 * first and fills in the start texts last, because each text change calls back into its
 * ValidateInput. Typed keys pass eventFilter before the field sees them, while text set or pasted
 * in skips that filter and is caught by the validation.
 */
#include "unit/frmTransformDialog.h"

#include "platform/text/GreekNumber.h"
#include "platform/text/Rounding.h"
#include "platform/ui/InputCodes.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "unit/KeyFilters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

frmTransformDialog::frmTransformDialog(const QString& sCaption, int nClientWidth, int nClientHeight, Beep& beep,
                                       QWidget* parent)
    : frmValueDialog(sCaption, nClientWidth, nClientHeight, parent)
    , m_beep(beep)
    , m_nClientWidth(nClientWidth)
    , m_nClientHeight(nClientHeight)
{
}

QLineEdit* frmTransformDialog::AddField(const QString& sName, int nLeft, int nTop, int nWidth, int nMaxLength,
                                        KeyRule rule)
{
    QLineEdit* txt = AddTextBox(sName, nLeft, nTop, nWidth, 315);
    txt->setMaxLength(nMaxLength);
    if (rule != KeyRule::None) {
        m_keyRules.insert(txt, rule);
        txt->installEventFilter(this);
    }
    // The call is virtual and also happens for setText inside a derived constructor, where it
    // already reaches that class's own ValidateInput.
    connect(txt, &QLineEdit::textChanged, this, [this] { ValidateInput(); });
    return txt;
}

QLabel* frmTransformDialog::AddText(const QString& sName, const QString& sText, int nLeft, int nTop, int nWidth)
{
    QLabel* label = AddLabel(sName, sText, nLeft, nTop);
    // The explicit geometry replaces whatever size AddLabel chose, so the label's width does not
    // depend on its text.
    label->setGeometry(TwipsRect(nLeft, nTop, nWidth, 285));
    return label;
}

void frmTransformDialog::AddCommandRow()
{
    // Everything is measured from the bottom right corner: a client area of 4845 by 1650 puts the
    // buttons at top 1260, lefts 2595 and 3735, and the rule at 1140.
    const int nButtonTop = m_nClientHeight - 390;
    AddRule(30, nButtonTop - 120, m_nClientWidth - 60);
    AddButtons(m_nClientWidth - 2250, nButtonTop, m_nClientWidth - 1110, nButtonTop);
}

bool frmTransformDialog::HoldsRealNumber(const QLineEdit* txt)
{
    double d = 0;
    return ParsePlainDecimal(txt->text(), d);
}

// A fraction is accepted as long as the value fits: "2,5" passes and WholeNumber later makes it 2,
// while "3,5" becomes 4.
bool frmTransformDialog::HoldsWholeNumber(const QLineEdit* txt)
{
    double d = 0;
    return ParsePlainDecimal(txt->text(), d) && FitsInt32(d);
}

double frmTransformDialog::RealNumber(const QLineEdit* txt)
{
    double d = 0;
    ParsePlainDecimal(txt->text(), d);
    return d;
}

// Call this only for a text that HoldsWholeNumber accepts; neither the parse result nor the range
// is checked again here.
int32_t frmTransformDialog::WholeNumber(const QLineEdit* txt)
{
    return RoundHalfEven(RealNumber(txt));
}

void frmTransformDialog::showEvent(QShowEvent* event)
{
    // The base class handles the event first, so that the focus set afterwards is the one that
    // stays.
    frmValueDialog::showEvent(event);
    if (m_focusField)
        m_focusField->setFocus(Qt::ActiveWindowFocusReason);
}

bool frmTransformDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Fields made with KeyRule::None are not in the map, so their keys go straight on to the
        // base class.
        const auto it = m_keyRules.constFind(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const int nKey = KeyAscii(key);
        // Only typed characters are filtered: shortcuts and the tab key
        // (focus to the next control) keep their meaning.
        const bool bTyped = nKey != 0 && nKey != KeyTab &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (it != m_keyRules.constEnd() && bTyped) {
            const int nKept = *it == KeyRule::Decimal ? FilterDecimalKey(nKey, m_beep) : FilterIntegerKey(nKey, m_beep);
            if (nKept == 0)
                return true;
        }
    }
    return frmValueDialog::eventFilter(watched, event);
}
