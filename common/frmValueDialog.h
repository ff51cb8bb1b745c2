#pragma once
// The form the size and side-count dialogs share: a fixed border, no close
// box or system menu, not in the task bar, centred on the screen when it
// loads; OK ("Εντάξει", cmdOk) and Cancel ("'Ακυρο", cmdCancel), neither
// pressed by Enter or Esc; a rule (Frame1) above them; and for each value a
// right-aligned text box of at most 3 characters beside a slider.
//
// Text and slider: typing moves the slider to the typed number clamped to
// its range and leaves the text as typed; only the user's scrolling of the
// slider writes the text box; setting the slider from code does not. OK is
// enabled only while every text box reads as a number inside its slider's
// range (text that is no number reads as 0).
//
// The dialog answers through the object handed to SetReturnObject: Cancel
// writes -1, OK calls Commit (the derived form writes its variables and
// Id). Closed in any other way, it leaves Id as it was handed over.
// Positions are given in twips and placed at the screen's twips per pixel.

#include <QDialog>

#include <vector>

class IdHolder;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class frmValueDialog : public QDialog {
    Q_OBJECT
public:
    frmValueDialog(const QString& sCaption, int nClientWidth, int nClientHeight, QWidget* parent);

    void SetReturnObject(IdHolder* oObject);

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Controls in tab order; positions in twips (left, top, width, height).
    QLineEdit* AddTextBox(const QString& sName, int nLeft, int nTop, int nWidth, int nHeight);
    QSlider* AddSlider(const QString& sName, int nLeft, int nTop, int nWidth, int nHeight);
    void AddButtons(int nOkLeft, int nOkTop, int nCancelLeft, int nCancelTop);
    void AddRule(int nLeft, int nTop, int nWidth);
    QLabel* AddLabel(const QString& sName, const QString& sText, int nLeft, int nTop, Qt::Alignment align = Qt::AlignLeft);

    // The load handler's part for one value: the slider's maximum, minimum,
    // small and large step and value, then the text box from the slider.
    // Call for every value, then FinishLoad.
    void LoadValue(QLineEdit* txt, QSlider* sld, int nMin, int nMax, int nSmall, int nLarge, int nValue);
    void FinishLoad();

    // OK: the derived form writes its variables and the object's Id.
    virtual void Commit() = 0;
    IdHolder* ReturnObject = nullptr;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ValueRow {
        QLineEdit* txt;
        QSlider* sld;
    };
    void TextChange(const ValueRow& row);
    void Validate();
    QRect Place(int nLeft, int nTop, int nWidth, int nHeight) const;

    std::vector<ValueRow> m_rows;
};
