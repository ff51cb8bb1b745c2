#!/usr/bin/env python3
"""Draws Unit's toolbar pictures and canvas cursors as XPM files, and the
command toolbar's pictures the three programs share.

The pictures are simple pixel drawings made here, so the repository holds
their source: run this script after changing a drawing and commit the
files it writes under resources/.
"""
import os

from pictures import (OPTIONS, RESOURCES, arc, arrow, cursor, ellipse, grid, move, name_objects, name_points, point,
                      polygon, polyline, rectangle, reflect_h, reflect_v, regular, rotate, scale, segment, snap,
                      unit_icon, write, write_icons, write_set)

ROOT = os.path.join(RESOURCES, "unit")

TOOLS = [arrow, point, segment, polyline, rectangle, ellipse, arc, polygon, regular,
         move, rotate, scale, reflect_v, reflect_h]
TOGGLES = {16: snap, 17: grid, 18: name_points, 19: name_objects}


def main():
    write_set(os.path.join(ROOT, "tools"), "tool", dict(enumerate(TOOLS, start=1)))
    for i, emblem in enumerate(TOOLS, start=1):
        if i >= 2:
            write(os.path.join(ROOT, "cursors"), "cursor%02d" % i, cursor(emblem))
    write_set(os.path.join(ROOT, "tools"), "tool", TOGGLES)
    write_set(os.path.join(RESOURCES, "common", "options"), "option", OPTIONS)
    write_icons(os.path.join(ROOT, "icon"), unit_icon)

if __name__ == "__main__":
    main()
