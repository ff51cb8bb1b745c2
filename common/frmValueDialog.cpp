/*
 * Provides the controls and the behaviour of a small modal dialog in which each number has a text
 * box and a slider. A derived form adds its controls first, then registers each pair with
 * LoadValue and ends with FinishLoad. Typed text passes through TextChange to the slider and on to
 * Validate, which checks all registered pairs and switches OK. Scrolling a slider writes the text,
 * which then takes the same path. OK runs the derived Commit, while Cancel reports through the
 * return object.
 */
#include "common/frmValueDialog.h"

#include "common/core/IdHolder.h"
#include "platform/text/GreekNumber.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHints.h"
#include "platform/ui/WindowFont.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

frmValueDialog::frmValueDialog(const QString& sCaption, int nClientWidth, int nClientHeight, QWidget* parent)
    : QDialog(parent)
{
    ApplyFixedDialogHints(this);
    setFont(WindowFont());
    setWindowTitle(sCaption);
    setModal(true);
    setSizeGripEnabled(false);
    setFixedSize(TwipsToPixelsX(nClientWidth), TwipsToPixelsY(nClientHeight));
    // The parent's screen comes first, so the dialog opens on the same monitor. Without one the
    // primary screen serves, and with no screen at all the position is left alone.
    if (const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

// Only the pointer is kept and nothing here deletes it, so the object must stay alive until the
// dialog is answered. While it is null, Cancel just rejects.
void frmValueDialog::SetReturnObject(IdHolder* oObject)
{
    ReturnObject = oObject;
}

// At 15 twips per pixel, for example, a button of 1035 by 345 twips comes out at 69 by 23 pixels.
QRect frmValueDialog::Place(int nLeft, int nTop, int nWidth, int nHeight) const
{
    return QRect(TwipsToPixelsX(nLeft), TwipsToPixelsY(nTop), TwipsToPixelsX(nWidth), TwipsToPixelsY(nHeight));
}

QLineEdit* frmValueDialog::AddTextBox(const QString& sName, int nLeft, int nTop, int nWidth, int nHeight)
{
    auto* txt = new QLineEdit(this);
    txt->setObjectName(sName);
    // The limit also cuts text set from code, so a slider's range must fit in three characters:
    // 1000 would show as 100.
    txt->setMaxLength(3);
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt->setGeometry(Place(nLeft, nTop, nWidth, nHeight));
    return txt;
}

QSlider* frmValueDialog::AddSlider(const QString& sName, int nLeft, int nTop, int nWidth, int nHeight)
{
    auto* sld = new QSlider(Qt::Horizontal, this);
    sld->setObjectName(sName);
    sld->setTickPosition(QSlider::TicksBelow);
    sld->setGeometry(Place(nLeft, nTop, nWidth, nHeight));
    return sld;
}

void frmValueDialog::AddButtons(int nOkLeft, int nOkTop, int nCancelLeft, int nCancelTop)
{
    cmdOk = new QPushButton("Εντάξει", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setGeometry(Place(nOkLeft, nOkTop, 1035, 345));
    cmdCancel = new QPushButton("'Ακυρο", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Place(nCancelLeft, nCancelTop, 1035, 345));
    // Neither is a default button: Enter presses neither.
    for (QPushButton* cmd : {cmdOk, cmdCancel}) {
        cmd->setAutoDefault(false);
        cmd->setDefault(false);
    }
    // Commit runs before accept, so the values are already written when a caller waiting in exec
    // continues.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        Commit();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (ReturnObject)
            ReturnObject->SetId(-1);
        reject();
    });
}

void frmValueDialog::AddRule(int nLeft, int nTop, int nWidth)
{
    auto* rule = new QFrame(this);
    rule->setObjectName("Frame1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(Place(nLeft, nTop, nWidth, 30));
}

QLabel* frmValueDialog::AddLabel(const QString& sName, const QString& sText, int nLeft, int nTop, Qt::Alignment align)
{
    auto* label = new QLabel(sText, this);
    label->setObjectName(sName);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(Place(nLeft, nTop, 825, 285));
    return label;
}

void frmValueDialog::LoadValue(QLineEdit* txt, QSlider* sld, int nMin, int nMax, int nSmall, int nLarge, int nValue)
{
    // The range must be set before the value, since QSlider clamps to the range it has: under its
    // default of 0 to 99, a value of 300 would become 99.
    sld->setMaximum(nMax);
    sld->setMinimum(nMin);
    sld->setSingleStep(nSmall);
    sld->setPageStep(nLarge);
    sld->setTickInterval(nLarge);
    sld->setValue(nValue);

    const ValueRow row{txt, sld};
    m_rows.push_back(row);
    // The lambda holds its own copy of the two pointers, so it stays valid when m_rows grows and
    // moves its elements.
    connect(txt, &QLineEdit::textChanged, this, [this, row] { TextChange(row); });
    // Only the user's scrolling writes the text box; the new position is
    // already set when the action is reported, the value not yet.
    connect(sld, &QSlider::actionTriggered, this, [sld, txt] { txt->setText(QString::number(sld->sliderPosition())); });
    // The text comes from the slider, not from nValue, so a start value outside the range shows
    // clamped: 50 in a range of 3 to 40 shows as 40. The signal is already connected, so this also
    // runs TextChange.
    txt->setText(QString::number(sld->value()));
}

// Repeats the check once all is built: a form that adds its buttons after its values has no OK
// button to switch during LoadValue.
void frmValueDialog::FinishLoad()
{
    Validate();
}

// Moving the slider from here does not raise actionTriggered, so the text is not rewritten while
// the user types. With a minimum of 10, the "4" typed on the way to "45" puts the slider on 10 and
// disables OK until the 5 follows.
void frmValueDialog::TextChange(const ValueRow& row)
{
    // QSlider clamps to its range: below min gives min, above max gives max.
    row.sld->setValue(GreekTextToInt32(row.txt->text()));
    Validate();
}

void frmValueDialog::Validate()
{
    bool bValid = true;
    for (const ValueRow& row : m_rows) {
        // The text is tested, not the slider: the slider's value is already clamped and would pass
        // every time.
        const int32_t n = GreekTextToInt32(row.txt->text());
        bValid = bValid && n >= row.sld->minimum() && n <= row.sld->maximum();
    }
    if (cmdOk)
        cmdOk->setEnabled(bValid);
}

void frmValueDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_rows.empty())
        m_rows.front().txt->setFocus(Qt::ActiveWindowFocusReason);
}

void frmValueDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc press neither button and do not close the dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
