#pragma once
// A program's canvas tools as data: for each tool number its press, move
// and release steps, any of which may be missing. The program's canvas
// handlers keep the drag state (button, pointer, snapping, read-outs) and
// ask the table for the current tool's step; a missing step, and any tool
// number the table does not list (0 before a tool is chosen, for one),
// does nothing.
//
// Form is the program's main window; every step receives it and the event
// that led to it, so steps with different argument lists share one shape.
// Steps that take the form alone, or the form and the event's modifier
// mask, are adapted with Plain<> and Shifted<>.

#include "common/Previews.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

// A canvas mouse event: the button (press, release) or the mask of the
// buttons held (move), the modifier mask, and the point in canvas pixels,
// rounded but not snapped.
struct CanvasEvent {
    int Button = 0;
    int Shift = 0;
    int X = 0;
    int Y = 0;
};

template <class Form>
struct ToolSteps {
    using Step = void (*)(Form& form, const CanvasEvent& event);

    int Tool = 0;
    Step Press = nullptr;
    Step Move = nullptr;
    Step Release = nullptr;
    // The release step runs only when the pointer moved since the press;
    // otherwise at every release that ends a drag of the tool.
    bool ReleaseNeedsMove = true;
    // The tool's drag loads line bands beyond element 0, which go at every
    // release that ends it, whether or not the release step ran.
    bool UnloadsLineBands = false;
    // The press step runs for any button, before the rest of the press
    // handling, instead of as the left button's press step.
    bool PressOnAnyButton = false;

    template <auto Fn>
    static void Plain(Form& form, const CanvasEvent&)
    {
        Fn(form);
    }
    template <auto Fn>
    static void Shifted(Form& form, const CanvasEvent& event)
    {
        Fn(form, event.Shift);
    }
};

template <class Form>
class ToolTable {
public:
    // One entry per tool, in any order; a later entry for the same tool
    // replaces an earlier one.
    ToolTable(std::initializer_list<ToolSteps<Form>> entries)
    {
        for (const ToolSteps<Form>& entry : entries) {
            if (entry.Tool < 0)
                continue;
            const size_t n = static_cast<size_t>(entry.Tool);
            m_entries.resize(std::max(m_entries.size(), n + 1));
            m_entries[n] = entry;
        }
    }

    // The steps of tool nTool; an entry without steps for a tool not listed.
    const ToolSteps<Form>& Steps(int nTool) const
    {
        static const ToolSteps<Form> none;
        if (nTool < 0 || static_cast<size_t>(nTool) >= m_entries.size())
            return none;
        return m_entries[static_cast<size_t>(nTool)];
    }

    void Press(Form& form, int nTool, const CanvasEvent& event) const { Run(Steps(nTool).Press, form, event); }
    void Move(Form& form, int nTool, const CanvasEvent& event) const { Run(Steps(nTool).Move, form, event); }
    // bMoved: a move arrived since the press.
    void Release(Form& form, int nTool, const CanvasEvent& event, bool bMoved) const
    {
        const ToolSteps<Form>& steps = Steps(nTool);
        if (bMoved || !steps.ReleaseNeedsMove)
            Run(steps.Release, form, event);
    }
    // The release that ends a drag: Release, then, for a tool whose drag
    // loads line bands, the bands beyond element 0 go, so the next drag
    // starts with the first band alone, hidden.
    void EndDrag(Form& form, int nTool, const CanvasEvent& event, bool bMoved) const
    {
        Release(form, nTool, event, bMoved);
        if (Steps(nTool).UnloadsLineBands)
            UnloadLineBands(form);
    }

private:
    static void Run(typename ToolSteps<Form>::Step step, Form& form, const CanvasEvent& event)
    {
        if (step)
            step(form, event);
    }

    std::vector<ToolSteps<Form>> m_entries;
};
