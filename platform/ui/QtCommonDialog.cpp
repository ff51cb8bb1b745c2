/*
 * Shows Qt's file dialog for both opening and saving, with Greek labels. The two public calls
 * differ by one flag; the shared routine turns the caller's fields into dialog settings and runs
 * the dialog modally. The chosen path is stored only on OK.
 */
#include "platform/ui/QtCommonDialog.h"

#include <QDir>
#include <QFileDialog>

QStringList QtCommonDialog::NameFilters(const QString& sFilter)
{
    QStringList filters;
    const QStringList parts = sFilter.split(u'|');
    // Parts are taken in pairs, so a last description without patterns is dropped:
    // "Text|*.txt|Rest" gives just "Text (*.txt)". An empty string splits into one empty part and
    // gives no filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString sDescription = parts.at(i).trimmed();
        const QString sPatterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        // QFileDialog takes the patterns from the last parentheses of the
        // text, separated by blanks; a description that shows its own
        // patterns gets them in that form.
        const qsizetype nOpen = sDescription.lastIndexOf(u'(');
        if (nOpen >= 0 && sDescription.endsWith(u')'))
            sDescription = sDescription.left(nOpen).trimmed();
        filters.append(sDescription + " (" + sPatterns + ")");
    }
    return filters;
}

bool QtCommonDialog::ShowOpen(QWidget* pOwner)
{
    return Show(pOwner, false);
}

bool QtCommonDialog::ShowSave(QWidget* pOwner)
{
    return Show(pOwner, true);
}

bool QtCommonDialog::Show(QWidget* pOwner, bool bSave)
{
    QFileDialog dialog(pOwner);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, even when opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(bSave ? "Αποθήκευση ως" : "'Ανοιγμα");
    dialog.setLabelText(QFileDialog::LookIn, "Αναζήτηση σε:");
    dialog.setLabelText(QFileDialog::FileName, "Όνομα αρχείου:");
    dialog.setLabelText(QFileDialog::FileType, "Αρχεία τύπου:");
    dialog.setLabelText(QFileDialog::Accept, bSave ? "Αποθήκευση" : "'Ανοιγμα");
    dialog.setLabelText(QFileDialog::Reject, "'Ακυρο");
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // A start folder that is empty or gone falls back to the home folder. The name is selected
    // afterwards, so a full path in FileName leads the dialog to that file's own folder.
    dialog.setDirectory(InitDir.isEmpty() || !QDir(InitDir).exists() ? QDir::homePath() : InitDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    FileName = chosen.first();
    return true;
}
