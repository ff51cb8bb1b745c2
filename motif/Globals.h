#pragma once
// Motif's program-wide variables: one instance, owned by its frmMain.

#include "common/core/ShellGlobals.h"

struct MotifGlobals : ShellGlobals {
};
