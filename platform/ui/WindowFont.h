#pragma once
// The font of the windows' controls. Their sizes are given in twips for
// Tahoma 8 pt; DejaVu Sans stands in for it at 7.5 pt, which is as wide
// (at 8 pt its broader letters clip captions and status read-outs).

#include <QFont>

QFont WindowFont();
