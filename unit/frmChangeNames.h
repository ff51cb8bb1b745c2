#pragma once
// The naming dialog: the shape's name (txtName, at most 25 characters) and
// one row per vertex in lvPoints, the label (edited in place, at most 25
// characters) beside the vertex index (not editable); a longer name or
// label the shape already has is shown and kept whole. It is handed the
// shape itself: OK writes the name and labels without their leading and
// trailing blanks and sets the shape's Id to 0; Cancel sets it to -1 and
// changes nothing else.
//
// OK stays disabled while the name or a label holds a text its record
// cannot carry: a double quote, a control character or a character outside
// code page 1253.

#include "common/frmValueDialog.h"

class QTreeWidget;
class cShape;

class frmChangeNames : public frmValueDialog {
    Q_OBJECT
public:
    explicit frmChangeNames(QWidget* parent);

    // Keeps the shape and fills the fields from it.
    void SetReturnObject(cShape* oObject);

    QLineEdit* txtName = nullptr;
    QTreeWidget* lvPoints = nullptr;

protected:
    void Commit() override;
    void showEvent(QShowEvent* event) override;

private:
    void ValidateInput();

    cShape* m_shape = nullptr;
};
