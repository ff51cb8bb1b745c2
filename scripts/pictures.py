"""Pixel drawing of the suite's toolbar pictures, canvas cursors and window
icons, written as XPM files; the make-*-pictures.py scripts use it."""
import math
import os

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


class Picture:
    # Colour letters every picture knows; a picture may add its own.
    COLOURS = {"#": "#000000", "o": "#FFFFFF"}

    def __init__(self, size, colours=None):
        self.size = size
        self.px = [["." for _ in range(size)] for _ in range(size)]
        self.colours = dict(Picture.COLOURS, **(colours or {}))

    def dot(self, x, y, c="#"):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c="#"):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c)

    def poly(self, pts, c="#", closed=True):
        n = len(pts) if closed else len(pts) - 1
        for i in range(n):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            self.line(x0, y0, x1, y1, c)

    def rect(self, x0, y0, x1, y1, c="#"):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c)

    def fill(self, x0, y0, x1, y1, c="#"):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def oval(self, cx, cy, rx, ry, c="#", a0=0.0, a1=360.0):
        n = 96
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            self.dot(cx + rx * math.cos(a), cy - ry * math.sin(a), c)

    def glyph(self, x, y, rows, c="#"):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == "#":
                    self.dot(x + i, y + j, c)

    # Filled shapes for the icons, drawn at any size: a pixel is painted when
    # its centre lies inside.
    def fill_poly(self, pts, c="#"):
        for y in range(self.size):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(self.size):
                    if a <= x + 0.5 < b:
                        self.px[y][x] = c

    def disc(self, cx, cy, r, c="#"):
        for y in range(self.size):
            for x in range(self.size):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.px[y][x] = c

    def stroke(self, x0, y0, x1, y1, width, c="#"):
        # A band of the given width along the segment, with round ends.
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
        self.fill_poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], c)
        self.disc(x0, y0, width / 2, c)
        self.disc(x1, y1, width / 2, c)

    def xpm(self, name):
        lines = ['/* XPM */', 'static const char* %s[] = {' % name,
                 '"%d %d %d 1",' % (self.size, self.size, len(self.colours) + 1), '". c None",']
        lines += ['"%s c %s",' % (k, v) for k, v in self.colours.items()]
        for j, row in enumerate(self.px):
            end = "," if j < self.size - 1 else ""
            lines.append('"%s"%s' % ("".join(row), end))
        lines.append("};")
        return "\n".join(lines) + "\n"


# Emblems on a 16 by 16 field, offset by (ox, oy).
def arrow(p, ox, oy):
    p.poly([(ox + 3, oy + 1), (ox + 3, oy + 13), (ox + 6, oy + 10), (ox + 9, oy + 15),
            (ox + 11, oy + 14), (ox + 8, oy + 9), (ox + 12, oy + 9)])


def point(p, ox, oy):
    p.fill(ox + 6, oy + 6, ox + 9, oy + 9)


def segment(p, ox, oy):
    p.line(ox + 2, oy + 13, ox + 13, oy + 2)


def polyline(p, ox, oy):
    p.poly([(ox + 1, oy + 13), (ox + 5, oy + 3), (ox + 9, oy + 11), (ox + 14, oy + 2)], closed=False)


def rectangle(p, ox, oy):
    p.rect(ox + 2, oy + 4, ox + 13, oy + 12)


def ellipse(p, ox, oy):
    p.oval(ox + 7.5, oy + 8, 6, 4.5)


def arc(p, ox, oy):
    p.oval(ox + 7.5, oy + 10, 6, 6, a0=0, a1=160)
    p.line(ox + 7.5, oy + 10, ox + 13.5, oy + 10)


def polygon(p, ox, oy):
    p.poly([(ox + 2, oy + 6), (ox + 8, oy + 2), (ox + 14, oy + 7), (ox + 11, oy + 14), (ox + 4, oy + 13)])


def regular(p, ox, oy):
    pts = [(ox + 7.5 + 6 * math.cos(math.radians(60 * i)), oy + 8 + 6 * math.sin(math.radians(60 * i)))
           for i in range(6)]
    p.poly(pts)


def move(p, ox, oy):
    p.line(ox + 7, oy + 1, ox + 7, oy + 14)
    p.line(ox + 1, oy + 7, ox + 14, oy + 7)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tx, ty = ox + 7 + dx * 6, oy + 7 + dy * 6
        p.line(tx, ty, tx - dy * 2 - dx * 2, ty + dx * 2 - dy * 2)
        p.line(tx, ty, tx + dy * 2 - dx * 2, ty - dx * 2 - dy * 2)


def rotate(p, ox, oy):
    p.oval(ox + 7.5, oy + 8, 5.5, 5.5, a0=30, a1=330)
    p.line(ox + 12, oy + 5, ox + 12, oy + 1)
    p.line(ox + 12, oy + 5, ox + 8, oy + 5)


def scale(p, ox, oy):
    p.rect(ox + 1, oy + 1, ox + 14, oy + 14)
    p.fill(ox + 3, oy + 8, ox + 7, oy + 12)
    p.line(ox + 8, oy + 7, ox + 12, oy + 3)


def reflect_v(p, ox, oy):
    for y in range(0, 16, 2):
        p.dot(ox + 7, oy + y)
    p.poly([(ox + 5, oy + 3), (ox + 5, oy + 12), (ox + 1, oy + 12)])
    p.poly([(ox + 9, oy + 3), (ox + 9, oy + 12), (ox + 13, oy + 12)])


def reflect_h(p, ox, oy):
    for x in range(0, 16, 2):
        p.dot(ox + x, oy + 7)
    p.poly([(ox + 3, oy + 5), (ox + 12, oy + 5), (ox + 12, oy + 1)])
    p.poly([(ox + 3, oy + 9), (ox + 12, oy + 9), (ox + 12, oy + 13)])


def snap(p, ox, oy):
    for y in (2, 7, 12):
        for x in (2, 7, 12):
            p.dot(ox + x, oy + y)
    p.line(ox + 2, oy + 12, ox + 12, oy + 2)
    p.fill(ox + 11, oy + 1, ox + 13, oy + 3)
    p.fill(ox + 1, oy + 11, ox + 3, oy + 13)


def grid(p, ox, oy):
    for y in range(1, 16, 4):
        for x in range(1, 16, 4):
            p.fill(ox + x, oy + y, ox + x + 1, oy + y + 1)


ALPHA = ["..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"]
SIGMA = ["#####", ".#...", "..#..", "...#.", "..#..", ".#...", "#####"]
QUESTION = [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."]


def name_points(p, ox, oy):
    p.glyph(ox + 1, oy + 1, ALPHA)
    p.fill(ox + 10, oy + 11, ox + 12, oy + 13)


def name_objects(p, ox, oy):
    p.glyph(ox + 1, oy + 1, SIGMA)
    p.rect(ox + 8, oy + 9, ox + 14, oy + 14)


def new_file(p, ox, oy):
    p.poly([(ox + 3, oy + 1), (ox + 10, oy + 1), (ox + 13, oy + 4), (ox + 13, oy + 14), (ox + 3, oy + 14)])
    p.line(ox + 10, oy + 1, ox + 10, oy + 4)
    p.line(ox + 10, oy + 4, ox + 13, oy + 4)


def open_file(p, ox, oy):
    p.poly([(ox + 1, oy + 4), (ox + 5, oy + 4), (ox + 6, oy + 5), (ox + 13, oy + 5), (ox + 13, oy + 13),
            (ox + 1, oy + 13)])
    p.line(ox + 1, oy + 13, ox + 4, oy + 8)
    p.line(ox + 4, oy + 8, ox + 15, oy + 8)
    p.line(ox + 15, oy + 8, ox + 13, oy + 13)


def save_file(p, ox, oy):
    p.rect(ox + 1, oy + 1, ox + 14, oy + 14)
    p.rect(ox + 4, oy + 1, ox + 11, oy + 6)
    p.fill(ox + 4, oy + 9, ox + 11, oy + 14)


def print_file(p, ox, oy):
    p.rect(ox + 4, oy + 1, ox + 11, oy + 6)
    p.rect(ox + 1, oy + 6, ox + 14, oy + 11)
    p.rect(ox + 4, oy + 11, ox + 11, oy + 14)


def cut(p, ox, oy):
    p.line(ox + 4, oy + 1, ox + 10, oy + 10)
    p.line(ox + 11, oy + 1, ox + 5, oy + 10)
    p.oval(ox + 4, oy + 12, 2, 2)
    p.oval(ox + 11, oy + 12, 2, 2)


def copy(p, ox, oy):
    p.rect(ox + 1, oy + 1, ox + 9, oy + 10)
    p.fill(ox + 6, oy + 5, ox + 14, oy + 14, "o")
    p.rect(ox + 6, oy + 5, ox + 14, oy + 14)


def paste(p, ox, oy):
    p.rect(ox + 2, oy + 2, ox + 12, oy + 14)
    p.fill(ox + 5, oy + 1, ox + 9, oy + 3)
    p.rect(ox + 7, oy + 7, ox + 14, oy + 14)


def help_icon(p, ox, oy):
    p.oval(ox + 7.5, oy + 7.5, 7, 7)
    p.glyph(ox + 5, oy + 4, QUESTION)


def select_area(p, ox, oy):
    # A dotted frame: every other pixel of the rectangle (1, 2)-(14, 13).
    for x in range(1, 15):
        for y in range(2, 14):
            if (x in (1, 14) or y in (2, 13)) and (x + y) % 2 == 0:
                p.dot(ox + x, oy + y)


def pencil(p, ox, oy):
    p.poly([(ox + 1, oy + 14), (ox + 2, oy + 10), (ox + 11, oy + 1), (ox + 14, oy + 4), (ox + 5, oy + 13)])
    p.line(ox + 2, oy + 10, ox + 5, oy + 13)
    p.line(ox + 9, oy + 3, ox + 12, oy + 6)


def eraser(p, ox, oy):
    p.poly([(ox + 1, oy + 10), (ox + 8, oy + 3), (ox + 14, oy + 9), (ox + 9, oy + 14), (ox + 5, oy + 14)])
    p.line(ox + 4, oy + 7, ox + 10, oy + 13)
    p.fill(ox + 9, oy + 5, ox + 11, oy + 8)


def fill_area(p, ox, oy):
    p.poly([(ox + 2, oy + 7), (ox + 7, oy + 2), (ox + 12, oy + 7), (ox + 7, oy + 12)])
    p.line(ox + 7, oy + 2, ox + 4, oy + 0)
    p.fill(ox + 12, oy + 9, ox + 13, oy + 13)


def pick_color(p, ox, oy):
    p.line(ox + 2, oy + 13, ox + 9, oy + 6)
    p.line(ox + 3, oy + 14, ox + 10, oy + 7)
    p.fill(ox + 10, oy + 2, ox + 13, oy + 5)
    p.line(ox + 8, oy + 4, ox + 11, oy + 7)


def rotate90(p, ox, oy):
    # The arrow runs clockwise, the way the quarter turn goes.
    p.oval(ox + 7.5, oy + 8, 5.5, 5.5, a0=0, a1=270)
    p.line(ox + 13, oy + 8, ox + 15, oy + 6)
    p.line(ox + 13, oy + 8, ox + 11, oy + 6)


def cells(columns, rows):
    def emblem(p, ox, oy):
        w, h = 13 // columns, 12 // rows
        for c in range(columns):
            for r in range(rows):
                p.rect(ox + 1 + c * w, oy + 2 + r * h, ox + 1 + (c + 1) * w - 1, oy + 2 + (r + 1) * h - 1)
    return emblem


def pattern(p, ox, oy):
    for r in range(3):
        for c in range(3):
            p.fill(ox + 1 + c * 5, oy + 1 + r * 5, ox + 3 + c * 5, oy + 3 + r * 5)


def eraser_width(width):
    def emblem(p, ox, oy):
        side = max(1, min(12, width * 12 // 16 if width > 2 else 2))
        top = (16 - side) // 2
        p.fill(ox + top, oy + top, ox + top + side - 1, oy + top + side - 1)
    return emblem


# The command toolbar every program shares, button number to picture.
OPTIONS = {1: new_file, 2: open_file, 3: save_file, 5: print_file, 7: cut, 8: copy, 9: paste, 11: help_icon}


# Window icons: each program's own, drawn on a 16-unit field scaled to the
# size asked, so the small sizes stay legible and the large ones sharp.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_COLOURS = {"k": "#1F2A44", "w": "#FFFFFF", "r": "#D0342C", "b": "#2F6FD0", "g": "#2E9E4F", "y": "#F2B705",
                "c": "#BFE3F2"}


def icon_tile(p, u, fill):
    # A square tile with a dark rim, one unit in from the edges.
    p.fill_poly([(u, u), (15 * u, u), (15 * u, 15 * u), (u, 15 * u)], "k")
    edge = u + max(1.0, 0.8 * u)
    p.fill_poly([(edge, edge), (16 * u - edge, edge), (16 * u - edge, 16 * u - edge), (edge, 16 * u - edge)], fill)


def unit_icon(size):
    # Geometry from shapes: a triangle and a circle over a dotted grid.
    p, u = Picture(size, ICON_COLOURS), size / 16.0
    icon_tile(p, u, "w")
    if size >= 32:
        for gy in (4, 8, 12):
            for gx in (4, 8, 12):
                p.disc(gx * u, gy * u, max(0.7, 0.35 * u), "k")
    line = max(1.2, 1.1 * u)
    for a, b in (((3, 12.5), (9, 3.5)), ((9, 3.5), (13, 12.5)), ((13, 12.5), (3, 12.5))):
        p.stroke(a[0] * u, a[1] * u, b[0] * u, b[1] * u, line, "r")
    p.disc(9.5 * u, 9.5 * u, 3.6 * u, "b")
    p.disc(9.5 * u, 9.5 * u, 3.6 * u - line, "w" if size < 32 else "c")
    return p


def mosaic_icon(size):
    # A picture painted square by square: four by four coloured squares.
    p, u = Picture(size, ICON_COLOURS), size / 16.0
    icon_tile(p, u, "k")
    colours = ["y", "y", "g", "g", "y", "r", "r", "g", "b", "r", "r", "y", "b", "b", "y", "y"]
    gap = max(1.0, 0.5 * u)
    step = (14 * u - 2 * gap) / 4
    for i, c in enumerate(colours):
        x0, y0 = 1 * u + gap + (i % 4) * step, 1 * u + gap + (i // 4) * step
        x1, y1 = x0 + step - gap, y0 + step - gap
        p.fill_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c)
    return p


def motif_icon(size):
    # One motif mirrored into the four cells of a block.
    p, u = Picture(size, ICON_COLOURS), size / 16.0
    icon_tile(p, u, "w")
    for mx in (False, True):
        for my in (False, True):
            def at(x, y):
                return ((16 - x) * u if mx else x * u, (16 - y) * u if my else y * u)
            p.fill_poly([at(2.5, 2.5), at(7.5, 2.5), at(2.5, 7.5)], "b")
            p.fill_poly([at(5, 7.5), at(7.5, 5), at(7.5, 7.5)], "r")
    p.fill_poly([(7.6 * u, 1.5 * u), (8.4 * u, 1.5 * u), (8.4 * u, 14.5 * u), (7.6 * u, 14.5 * u)], "k")
    p.fill_poly([(1.5 * u, 7.6 * u), (14.5 * u, 7.6 * u), (14.5 * u, 8.4 * u), (1.5 * u, 8.4 * u)], "k")
    return p


def write_icons(folder, draw):
    for size in ICON_SIZES:
        write(folder, "icon%03d" % size, draw(size))


def write_set(folder, stem, emblems, size=16):
    for i, emblem in emblems.items():
        pic = Picture(size)
        emblem(pic, 0, 0)
        write(folder, "%s%02d" % (stem, i), pic)


def write(folder, name, pic):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".xpm"), "w") as f:
        f.write(pic.xpm(name.replace("-", "_")))


def cursor(emblem):
    # A crosshair whose centre, (8, 8), is the hot spot; the tool's emblem
    # below right of it. A white rim keeps it visible on black drawing.
    p = Picture(32)
    for (x0, y0, x1, y1) in ((8, 0, 8, 6), (8, 10, 8, 16), (0, 8, 6, 8), (10, 8, 16, 8)):
        for d in (-1, 1):
            if x0 == x1:
                p.line(x0 + d, y0, x1 + d, y1, "o")
            else:
                p.line(x0, y0 + d, x1, y1 + d, "o")
    for (x0, y0, x1, y1) in ((8, 0, 8, 6), (8, 10, 8, 16), (0, 8, 6, 8), (10, 8, 16, 8)):
        p.line(x0, y0, x1, y1)
    p.fill(15, 15, 31, 31, "o")
    emblem(p, 16, 16)
    return p


