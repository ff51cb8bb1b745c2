#pragma once
// Unit's program-wide variables: one instance, owned by its frmMain.

#include "common/ShellGlobals.h"

struct UnitGlobals : ShellGlobals {
};
