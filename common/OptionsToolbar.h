#pragma once
// The command toolbar tlbOptions as the three programs lay it out: buttons
// 1 to 11, separators at 4, 6 and 10 (they keep their numbers), each with
// its picture ":/common/options/optionNN.xpm" and tooltip and the
// objectName "tlbOptions_Button<n>". A click hands the button's number to
// onClick; what it does is the program's.

#include <QString>

#include <functional>

class QToolBar;

// sOpenTip: button 2's tooltip, which Motif writes without the apostrophe.
void BuildOptionsToolbar(QToolBar* tlb, const QString& sOpenTip, const std::function<void(int)>& onClick);
