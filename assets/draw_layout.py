#!/usr/bin/env python3
"""Draw docs/layout.png: how an animated library's sheets are laid out.

The sample walker (assets/walker, drawn by draw_walker.py) composed from the
first variant of its legs, torso and head, on a grid of its cells: each row
labelled with its number and its name (animation_direction), each column with
its frame number, the cells an animation does not use hatched.  Read from the
walker's own library.json and sheets; standard library only.

    python3 assets/draw_walker.py && python3 assets/draw_layout.py
"""

import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WALKER = os.path.join(HERE, "walker")
OUT = os.path.join(HERE, "..", "docs", "layout.png")

SCALE = 2          # each sheet pixel drawn 2 x 2
GLYPH_SCALE = 2    # each font pixel drawn 2 x 2
LEFT = 190         # room for the row labels
TOP = 34           # room for the column labels
GAP = 4            # between cells
INK = (40, 40, 48)
PAPER = (255, 255, 255)
GRID = (150, 160, 180)
HATCH = (222, 224, 230)
# The order the parts are drawn in, back to front, and the variant of each.
PARTS = [("Legs", "01 brown trousers.bmp"), ("Torso", "01 blue tunic.bmp"), ("Head", "01 bald.bmp")]

# A 3 x 5 pixel font: each glyph five rows of three bits, top row first.
FONT = {
    "a": "000 011 101 101 011", "b": "100 110 101 101 110", "c": "000 011 100 100 011",
    "d": "001 011 101 101 011", "e": "000 010 111 100 011", "f": "011 100 110 100 100",
    "g": "011 101 011 001 110", "h": "100 110 101 101 101", "i": "010 000 010 010 010",
    "k": "100 101 110 110 101", "l": "010 010 010 010 001", "m": "000 110 111 101 101",
    "n": "000 110 101 101 101", "o": "000 010 101 101 010", "p": "000 110 101 110 100",
    "r": "000 101 110 100 100", "s": "000 011 110 011 110", "t": "010 111 010 010 001",
    "u": "000 101 101 101 011", "w": "000 101 101 111 101", "y": "101 101 011 001 110",
    "0": "111 101 101 101 111", "1": "010 110 010 010 111", "2": "110 001 010 100 111",
    "3": "110 001 010 001 110", "4": "101 101 111 001 001", "5": "111 100 110 001 110",
    "6": "011 100 110 101 010", "7": "111 001 010 010 010", "8": "010 101 010 101 010",
    "9": "010 101 011 001 110", "_": "000 000 000 000 111", " ": "000 000 000 000 000",
    "(": "001 010 010 010 001", ")": "100 010 010 010 100", ",": "000 000 000 010 100",
    "x": "000 101 010 010 101", "=": "000 111 000 111 000", ":": "000 010 000 010 000",
}


def read_bmp(path):
    """A 24-bit bottom-up BMP as rows (top first) of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24 or h <= 0:
        raise SystemExit(f"{path}: expected a 24-bit bottom-up BMP")
    row_size = (w * 3 + 3) & ~3
    rows = []
    for y in range(h):
        start = offset + (h - 1 - y) * row_size
        rows.append([(data[start + 3 * x + 2], data[start + 3 * x + 1], data[start + 3 * x])
                     for x in range(w)])
    return rows


def write_png(path, pixels):
    h = len(pixels)
    w = len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for rgb in row:
            raw += bytes(rgb)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def text_width(text):
    return len(text) * 4 * GLYPH_SCALE


def draw_text(canvas, x, y, text, colour=INK):
    for ch in text:
        rows = FONT[ch].split()
        for gy, bits in enumerate(rows):
            for gx, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(GLYPH_SCALE):
                        for dx in range(GLYPH_SCALE):
                            canvas[y + gy * GLYPH_SCALE + dy][x + gx * GLYPH_SCALE + dx] = colour
        x += 4 * GLYPH_SCALE


def main():
    with open(os.path.join(WALKER, "library.json")) as f:
        layout = json.load(f)
    tw, th = layout["tile"]
    rows = []
    for a in layout["animations"]:
        directions = a.get("directions")
        for d in directions or [None]:
            rows.append((f"{a['name']}_{d}" if d else a["name"], a["frames"]))
    columns = max(frames for _, frames in rows)
    sheets = [read_bmp(os.path.join(WALKER, part, name)) for part, name in PARTS]

    cw, ch = tw * SCALE, th * SCALE
    width = LEFT + columns * (cw + GAP) + GAP
    height = TOP + len(rows) * (ch + GAP) + GAP
    canvas = [[PAPER] * width for _ in range(height)]

    for c in range(columns):
        label = f"col {c}"
        x = LEFT + GAP + c * (cw + GAP) + (cw - text_width(label)) // 2
        draw_text(canvas, x, 12, label)
    for r, (name, frames) in enumerate(rows):
        top = TOP + GAP + r * (ch + GAP)
        draw_text(canvas, 8, top + ch // 2 - 5, f"row {r}  {name}")
        for c in range(columns):
            left = LEFT + GAP + c * (cw + GAP)
            for y in range(-1, ch + 1):
                for x in range(-1, cw + 1):
                    edge = y in (-1, ch) or x in (-1, cw)
                    if edge:
                        canvas[top + y][left + x] = GRID
                    elif c >= frames and (x + y) % 8 < 2:
                        canvas[top + y][left + x] = HATCH
            if c >= frames:
                continue
            for y in range(th):
                for x in range(tw):
                    colour = None
                    for sheet in sheets:
                        # A white pixel is transparent, as in every variant.
                        p = sheet[r * th + y][c * tw + x]
                        if p != PAPER:
                            colour = p
                    if colour:
                        for dy in range(SCALE):
                            for dx in range(SCALE):
                                canvas[top + y * SCALE + dy][left + x * SCALE + dx] = colour
    write_png(OUT, canvas)
    print(f"wrote {os.path.normpath(OUT)} ({width} x {height})")


if __name__ == "__main__":
    main()
