#!/usr/bin/env python3
"""Writes the pictures of the line-width and fill-style toolbar as 16x16
XPM files into resources/common/drawing/: width1..width6 (a bar of that
many pixels) and fill0..fill7 (a framed square: hollow, solid, then the six
hatches). Run it again after changing a picture here."""

import os

SIZE = 16
OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "common", "drawing")


def xpm(name, rows):
    lines = [f'"{SIZE} {SIZE} 2 1",', '"  c None",', '"# c #000000",']
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join(lines)
    return f"/* XPM */\nstatic const char *{name}[] = {{\n{body}\n}};\n"


def grid(paint):
    return ["".join("#" if paint(x, y) else " " for x in range(SIZE)) for y in range(SIZE)]


def width_picture(n):
    top = (SIZE - n) // 2
    return grid(lambda x, y: 2 <= x <= 13 and top <= y < top + n)


HATCHES = {
    0: lambda x, y: False,
    1: lambda x, y: True,
    2: lambda x, y: y % 3 == 0,
    3: lambda x, y: x % 3 == 0,
    4: lambda x, y: (x - y) % 4 == 0,
    5: lambda x, y: (x + y) % 4 == 0,
    6: lambda x, y: x % 3 == 0 or y % 3 == 0,
    7: lambda x, y: (x - y) % 4 == 0 or (x + y) % 4 == 0,
}


def fill_picture(style):
    inside = HATCHES[style]

    def paint(x, y):
        if not (2 <= x <= 13 and 2 <= y <= 13):
            return False
        if x in (2, 13) or y in (2, 13):
            return True
        return inside(x, y)

    return grid(paint)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {f"width{n}": width_picture(n) for n in range(1, 7)}
    pictures.update({f"fill{s}": fill_picture(s) for s in range(8)})
    for name, rows in pictures.items():
        with open(os.path.join(OUT, name + ".xpm"), "w", encoding="ascii") as f:
            f.write(xpm(name, rows))


if __name__ == "__main__":
    main()
