#pragma once
// The side-count dialog of the regular-polygon tools: 3 to 40 sides, always
// opening on 3. OK writes the chosen number to Id.

#include "common/frmValueDialog.h"

class frmSide : public frmValueDialog {
    Q_OBJECT
public:
    explicit frmSide(QWidget* parent);

    QLineEdit* txtN = nullptr;
    QSlider* sldN = nullptr;

protected:
    void Commit() override;
};
