#pragma once
// The window frames of the suite's forms, as the desktop should draw them.
//
// A fixed dialog has a title bar and nothing else on it: no close,
// minimise or maximise button and no window menu (bCloseBox false); the
// help window keeps its close button (bCloseBox true). Either way the form
// belongs to its parent window (the desktop keeps it over that window and
// hides it with it) and is kept out of the task bar, so it can never be
// hidden in a way the user cannot undo. Call before the form is first shown;
// the task-bar hint is renewed at every showing.

class QWidget;

void ApplyFixedDialogHints(QWidget* form, bool bCloseBox = false);

// Only the task-bar hint, for a window that sets its own frame (the
// borderless splash window).
void KeepOutOfTaskBar(QWidget* form);
