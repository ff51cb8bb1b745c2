/*
 * Lets the user edit a shape's name and vertex labels through a pointer to the shape itself.
 * SetReturnObject loads the shape into the fields, one row per vertex in vertex order, and Commit
 * writes them back by the same row numbers, so rows must not be reordered in between. Each edit
 * runs ValidateInput over the name and the labels, which decides whether OK is enabled.
 */
#include "unit/frmChangeNames.h"

#include "platform/text/CodePage1253.h"
#include "platform/ui/Twips.h"
#include "unit/shapes/cShape.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr int MaxNameLength = 25;

// The limit holds for what the user types. A longer text the shape already
// has (a geometry file may hold one) is shown and kept whole: a line edit
// cuts any text beyond its limit.
void SetLimitedText(QLineEdit* txt, const QString& sText)
{
    // The limit goes in before the text, since setText under a smaller limit would cut it. A
    // 40-character name raises the limit to 40; a 10-character one gets 25.
    txt->setMaxLength(std::max<int>(MaxNameLength, static_cast<int>(sText.size())));
    txt->setText(sText);
}

// In-place editing of the label column only, as long as a name.
class LabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Item flags hold for a whole row, so an editable row would open an editor on the vertex
        // index too; no editor means that column cannot be edited.
        if (index.column() != 0)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Runs each time an editor is filled, so the limit is worked out anew from the label being
        // edited.
        if (auto* txt = qobject_cast<QLineEdit*>(editor))
            SetLimitedText(txt, index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
};

// The record holds names as quoted code page 1253 text on one line.
bool RecordCarries(const QString& sText)
{
    // Tabs and line breaks count as control characters, so both are refused here.
    for (const QChar c : sText)
        if (c == u'"' || c.category() == QChar::Other_Control)
            return false;
    return EncodeCp1253(sText).has_value();
}

// Blanks only: other white space is refused before it gets here.
QString TrimBlanks(const QString& sText)
{
    // For "  A B " (6 characters) nFirst stops at 2 and nEnd at 5, which gives "A B". In a text of
    // blanks alone nFirst reaches nEnd and the result is empty.
    qsizetype nFirst = 0;
    qsizetype nEnd = sText.size();
    while (nFirst < nEnd && sText[nFirst] == u' ')
        ++nFirst;
    while (nEnd > nFirst && sText[nEnd - 1] == u' ')
        --nEnd;
    return sText.mid(nFirst, nEnd - nFirst);
}
}

frmChangeNames::frmChangeNames(QWidget* parent)
    : frmValueDialog("Τροποποίηση Όνοματος/Κορυφών Σχήματος", 4920, 3270, parent)
{
    setObjectName("frmChangeNames");
    AddButtons(2670, 2835, 3810, 2835);
    AddLabel("Label1", "Όνομα:", 120, 180)->setGeometry(TwipsRect(120, 180, 780, 285));
    txtName = AddTextBox("txtName", 960, 120, 3840, 315);
    txtName->setMaxLength(MaxNameLength);
    txtName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // ValidateInput reads lvPoints, which is still null here, so no text may be set before the
    // list exists.
    connect(txtName, &QLineEdit::textChanged, this, &frmChangeNames::ValidateInput);

    lvPoints = new QTreeWidget(this);
    lvPoints->setObjectName("lvPoints");
    lvPoints->setGeometry(TwipsRect(120, 570, 4680, 2130));
    // A view does not own its delegate; the parent makes the list delete it.
    lvPoints->setItemDelegate(new LabelDelegate(lvPoints));
    lvPoints->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed);
    connect(lvPoints, &QTreeWidget::itemChanged, this, &frmChangeNames::ValidateInput);

    // Report view: one flat row per vertex under the column headers.
    lvPoints->clear();
    lvPoints->setColumnCount(2);
    lvPoints->setHeaderLabels({"Όνομα", "Κορυφή"});
    lvPoints->setColumnWidth(0, TwipsToPixelsX(3100));
    lvPoints->setColumnWidth(1, TwipsToPixelsX(1300));
    lvPoints->setRootIsDecorated(false);
    lvPoints->setItemsExpandable(false);
    lvPoints->setUniformRowHeights(true);
    lvPoints->header()->setStretchLastSection(false);
}

void frmChangeNames::SetReturnObject(cShape* oObject)
{
    frmValueDialog::SetReturnObject(oObject);
    m_shape = oObject;
    if (!m_shape)
        return;
    SetLimitedText(txtName, m_shape->Name());
    // Without the block, setFlags on a row already in the list would emit itemChanged and validate
    // a half-filled list for each vertex.
    const QSignalBlocker block(lvPoints);
    for (int32_t i = 0; i < m_shape->PointCount(); ++i) {
        QString sLabel;
        m_shape->GetNames(i, sLabel);
        auto* row = new QTreeWidgetItem(lvPoints, {sLabel, QString::number(i)});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    // Needed because the blocked rows ran no check, and an unchanged empty name emits no
    // textChanged.
    ValidateInput();
}

void frmChangeNames::ValidateInput()
{
    bool bValid = RecordCarries(txtName->text());
    for (int i = 0; bValid && i < lvPoints->topLevelItemCount(); ++i)
        bValid = RecordCarries(lvPoints->topLevelItem(i)->text(0));
    if (cmdOk)
        cmdOk->setEnabled(bValid);
}

void frmChangeNames::Commit()
{
    if (!m_shape)
        return;
    m_shape->Name(TrimBlanks(txtName->text()));
    // Stops at the shorter of the vertex and row counts, so neither side is indexed past its end.
    for (int32_t i = 0; i < m_shape->PointCount() && i < lvPoints->topLevelItemCount(); ++i)
        m_shape->SetNames(i, TrimBlanks(lvPoints->topLevelItem(i)->text(0)));
    m_shape->SetId(0);
}

void frmChangeNames::showEvent(QShowEvent* event)
{
    frmValueDialog::showEvent(event);
    txtName->setFocus(Qt::ActiveWindowFocusReason);
}
