#pragma once
// Builds Unit's main window as the start-up does (palette, defaults, load
// handler, shown) and drives its canvas with mouse and key events that carry
// their modifiers on press, move and release alike.

#include "../support/CanvasDriver.h"
#include "unit/frmMain.h"

#include <QApplication>
#include <QTest>

#include <memory>

template <class TMain = frmMain>
std::unique_ptr<TMain> StartUnit()
{
    auto form = std::make_unique<TMain>();
    form->InitPalette();
    form->InitGlobals();
    form->Form_Load();
    form->show();
    QApplication::processEvents();
    return form;
}
