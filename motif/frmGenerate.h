#pragma once
// The repetitions dialog of the pattern command: how often the canvas is
// repeated across (txtX, sldX) and down (txtY, sldY), 1 to 20 each, both
// opening on 1. Its text boxes take at most 2 characters. OK writes the
// sliders' values to ValueX and ValueY of the return object, then Id 0;
// Cancel writes Id -1 and leaves the values. The form, the text and slider
// rules and the validation are the shared value dialog's
// (common/frmValueDialog.h).

#include "common/frmValueDialog.h"

class cGeneric;

class frmGenerate : public frmValueDialog {
    Q_OBJECT
public:
    explicit frmGenerate(QWidget* parent);

    // Keeps the object whose Id, ValueX and ValueY the dialog sets.
    void SetReturnObject(cGeneric* oObject);

    QLineEdit* txtX = nullptr;
    QSlider* sldX = nullptr;
    QLineEdit* txtY = nullptr;
    QSlider* sldY = nullptr;

protected:
    void Commit() override;

private:
    cGeneric* m_oGeneric = nullptr;
};
