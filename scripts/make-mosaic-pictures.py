#!/usr/bin/env python3
"""Draws Mosaic's toolbar pictures, eraser-width pictures and canvas cursors
as XPM files under resources/mosaic/ (see make-unit-pictures.py)."""
import os

from pictures import (RESOURCES, arc, cursor, ellipse, eraser, eraser_width, fill_area, grid, mosaic_icon, pencil,
                      pick_color, polygon, polyline, rectangle, reflect_h, reflect_v, regular, rotate90, segment,
                      select_area, write, write_icons, write_set)

ROOT = os.path.join(RESOURCES, "mosaic")

# tlbTools: tools 1 to 12, the selection commands 14 to 16, the grid toggle 18.
TOOLS = {1: select_area, 2: pencil, 3: segment, 4: polyline, 5: rectangle, 6: ellipse, 7: arc, 8: polygon,
         9: regular, 10: eraser, 11: fill_area, 12: pick_color, 14: reflect_v, 15: reflect_h, 16: rotate90,
         18: grid}
# imgCursors: picture k of the canvas cursors, in the order the tools use them.
CURSORS = {1: eraser, 2: select_area, 3: polyline, 4: segment, 5: ellipse, 6: polygon, 7: regular,
           8: rectangle, 9: pencil, 10: arc}
# tlbSubOptions: the eraser widths 2, 4, 8 and 16.
WIDTHS = {1: eraser_width(2), 2: eraser_width(4), 3: eraser_width(8), 4: eraser_width(16)}


def main():
    write_set(os.path.join(ROOT, "tools"), "tool", TOOLS)
    write_set(os.path.join(ROOT, "suboptions"), "width", WIDTHS)
    for k, emblem in CURSORS.items():
        write(os.path.join(ROOT, "cursors"), "cursor%02d" % k, cursor(emblem))
    write_icons(os.path.join(ROOT, "icon"), mosaic_icon)

if __name__ == "__main__":
    main()
