#pragma once
// Unit's window with a drawing made through its tools, and what the edit
// and file tests read back from it: names, selection and vertices of the
// shapes in list order, the scratch files, the message boxes shown.

#include "UnitFixture.h"

#include "common/DocumentCommands.h"
#include "common/ToolSelection.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "unit/EditCommands.h"
#include "unit/shapes/cShape.h"

#include <QFile>
#include <QStringList>
#include <QToolBar>

struct DrawingWindow {
    DrawingWindow()
        : form(StartUnit())
        , msg(InstallService<ScriptedMessageBox>(form->Services().MsgBox))
    {
        // Exact pointer positions: snapping off.
        form->mnuViewSnap->trigger();
    }

    // A segment drawn with the segment tool from (x1, y1) to (x2, y2).
    void DrawSegment(int nX1, int nY1, int nX2, int nY2)
    {
        ToolbarButton(form->tlbTools, 3)->trigger();
        CanvasDriver(*form).Drag(nX1, nY1, nX2, nY2);
    }

    QStringList Names() const
    {
        QStringList names;
        for (const auto& shape : form->G.Shapes)
            names << shape->Name();
        return names;
    }
    // The names of the selected shapes, in list order.
    QStringList Selected() const
    {
        QStringList names;
        for (const auto& shape : form->G.Shapes)
            if (shape->Selected())
                names << shape->Name();
        return names;
    }
    // Selects exactly the shapes at those list positions.
    void Select(std::initializer_list<size_t> positions)
    {
        for (const auto& shape : form->G.Shapes)
            shape->Selected(false);
        for (size_t n : positions)
            form->G.Shapes.at(n)->Selected(true);
        UpdateEditCommands(*form);
    }
    const cShape& Shape(size_t n) const { return *form->G.Shapes.at(n); }

    QString ScratchFile(const QString& sName) const { return form->Scratch().FilePath(sName); }
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const ScriptedMessageBox::Call& call : msg.Calls)
            prompts << call.Prompt;
        return prompts;
    }
    // Paste in the menu and on the toolbar: 1 both enabled, 0 both
    // disabled, -1 they differ.
    int Paste() const
    {
        const bool bMenu = form->mnuEditPaste->isEnabled();
        return bMenu != ToolbarButton(form->tlbOptions, 9)->isEnabled() ? -1 : int(bMenu);
    }

    std::unique_ptr<frmMain> form;
    ScriptedMessageBox& msg;
};
