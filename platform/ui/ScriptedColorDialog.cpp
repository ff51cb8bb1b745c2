/*
 * Records the opening colour before an answer can overwrite it; an empty script and a scripted
 * nullopt both cancel.
 */
#include "platform/ui/ScriptedColorDialog.h"

bool ScriptedColorDialog::ShowColor(QWidget*)
{
    OpenedOn.append(Color);
    const std::optional<COLORREF> answer = Answers.isEmpty() ? std::nullopt : Answers.takeFirst();
    if (!answer)
        return false;
    Color = *answer;
    return true;
}
