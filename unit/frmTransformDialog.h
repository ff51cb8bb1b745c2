#pragma once
// The form the four transformation dialogs share, on the shell's dialog
// form (fixed border, no close box, centred, Enter and Esc pressing
// nothing; Cancel writes Id -1, OK calls Commit). It adds the rule and the
// two buttons at the bottom right, number fields that show their text
// right-aligned, run ValidateInput on every change and may pass each typed
// character through a key filter (a dropped key beeps and never reaches the
// field), and the field that takes the focus when the dialog is shown.
//
// A field holds a number when its text is a plain decimal number with the
// decimal comma; a whole number must round (halves to even) into 32 bits.

#include "common/frmValueDialog.h"

#include <QMap>

#include <cstdint>

class Beep;

class frmTransformDialog : public frmValueDialog {
    Q_OBJECT
public:
    frmTransformDialog(const QString& sCaption, int nClientWidth, int nClientHeight, Beep& beep, QWidget* parent);

protected:
    enum class KeyRule { None, Integer, Decimal };

    // Positions in twips (left, top, width); fields and labels are 315 and
    // 285 twips high.
    QLineEdit* AddField(const QString& sName, int nLeft, int nTop, int nWidth, int nMaxLength, KeyRule rule);
    QLabel* AddText(const QString& sName, const QString& sText, int nLeft, int nTop, int nWidth);
    // The rule and cmdOk, cmdCancel along the bottom right of the client area.
    void AddCommandRow();

    // Enables cmdOk exactly when every field the dialog reads holds a number.
    virtual void ValidateInput() = 0;
    void SetActivationField(QLineEdit* txt) { m_focusField = txt; }

    static bool HoldsWholeNumber(const QLineEdit* txt);
    static bool HoldsRealNumber(const QLineEdit* txt);
    static int32_t WholeNumber(const QLineEdit* txt);
    static double RealNumber(const QLineEdit* txt);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Beep& m_beep;
    QMap<QObject*, KeyRule> m_keyRules;
    QLineEdit* m_focusField = nullptr;
    int m_nClientWidth;
    int m_nClientHeight;
};
