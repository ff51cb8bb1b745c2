/*
 * Logs the caller's settings before replying, so each record keeps the FileName the dialog was
 * opened with, not the one it returned.
 */
#include "platform/ui/ScriptedCommonDialog.h"

bool ScriptedCommonDialog::ShowOpen(QWidget*)
{
    return Reply(false);
}

bool ScriptedCommonDialog::ShowSave(QWidget*)
{
    return Reply(true);
}

bool ScriptedCommonDialog::Reply(bool bSave)
{
    Calls.append({bSave, Flags, Filter, InitDir, FileName});
    if (Replies.isEmpty())
        return false;
    const std::optional<QString> reply = Replies.takeFirst();
    if (!reply)
        return false;
    FileName = *reply;
    return true;
}
