#!/usr/bin/env python3
"""Draws Motif's toolbar pictures as XPM files under resources/motif/ (see
make-unit-pictures.py)."""
import os

from pictures import (RESOURCES, cells, motif_icon, pattern, reflect_h, reflect_v, rotate90, write_icons, write_set)

# tlbTools: the four layouts, the cell commands 6 to 8, pattern generation 10.
TOOLS = {1: cells(1, 1), 2: cells(2, 1), 3: cells(1, 2), 4: cells(2, 2), 6: reflect_v, 7: reflect_h, 8: rotate90,
         10: pattern}


def main():
    write_set(os.path.join(RESOURCES, "motif", "tools"), "tool", TOOLS)
    write_icons(os.path.join(RESOURCES, "motif", "icon"), motif_icon)

if __name__ == "__main__":
    main()
