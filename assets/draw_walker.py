#!/usr/bin/env python3
"""Draw the sample animated library for Varnhold: a 32x32 walker drawn once.

Writes assets/walker/: a library.json (walk, 4 frames, idle, 2 frames, and
slash, 4 frames, each facing eight ways, of which right, up_right and
down_right are the left-hand ones mirrored; hurt, 3 frames, facing down), the
five drawn directions of Head, Torso, Legs and Cloak as aligned sheets of
4 x 25 cells of 32x32 (the mirrored rows left empty), swords in Item right and
shields in Item left drawn once each, a one-cell picture that follows the hand
marked in Points.png, four variants in each of those six parts, ramps for the
skin, the hair and the cloth, and the credits.  Drawn with the materials and
the shading of draw_library.py; standard library only.

    python3 assets/draw_walker.py
"""

import json
import os
import shutil
import struct
import zlib

from draw_library import (Mat, SKIN, WHITE, darken, lighten, palette, render,
                          skin_tones, tones, write_bmp, write_palette_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "walker")
TILE = 32
DIRECTIONS = ["down", "down_left", "left", "up_left", "up", "up_right", "right", "down_right"]
MIRRORED = {"right": "left", "up_right": "up_left", "down_right": "down_left"}
ANIMATIONS = [
    {"name": "walk", "directions": DIRECTIONS, "frames": 4, "ms": 140, "loop": True},
    {"name": "idle", "directions": DIRECTIONS, "frames": 2, "ms": [700, 300], "loop": True},
    {"name": "slash", "directions": DIRECTIONS, "frames": 4, "ms": [90, 70, 70, 160], "loop": False},
    {"name": "hurt", "frames": 3, "ms": [80, 80, 160], "loop": False},
]
COLUMNS = max(a["frames"] for a in ANIMATIONS)
POINTS = {"hand_right": "#ff0000", "hand_left": "#0000ff"}
# Facing away, both hands are in front of the body, hidden by it; in profile the far hand is.
ATTACH = {
    "Item right": {"point": "hand_right", "behind": ["left", "up_left", "up", "up_right"]},
    "Item left": {"point": "hand_left", "behind": ["right", "up_right", "up", "up_left"]},
}
EMPTY_PARTS = ["Arm left", "Arm right", "Robe", "Cloak front left", "Cloak front right"]


def rows_of_sheet():
    """(animation, direction, frames) for each row, top to bottom."""
    rows = []
    for a in ANIMATIONS:
        for d in a.get("directions", ["down"]):
            rows.append((a["name"], d, a["frames"]))
    return rows


def drawn(direction):
    return direction not in MIRRORED


# ---------------------------------------------------------------------------
# How the whole body moves in each frame: (dx, dy) for the head and torso.
# ---------------------------------------------------------------------------

def body_shift(animation, frame):
    if animation == "walk":
        return (0, -1 if frame % 2 else 0)
    if animation == "idle":
        return (0, frame)          # breathing out: one pixel down
    if animation == "slash":
        return (0, [0, -1, 1, 0][frame])  # up on the swing, down into the blow
    return ([0, -2, -1][frame], 0)  # hurt: knocked back, then recovering


# Where the body faces, as a step on the tile: the blow goes that way.
FORWARD = {"down": (0, 1), "down_left": (-1, 1), "left": (-1, 0), "up_left": (-1, -1), "up": (0, -1)}


def hands(direction, animation, frame):
    """The pixels of the right and the left hand (the character's own right and left)."""
    right, left = {
        "down": ((10, 20), (21, 20)),       # facing us: its right hand on our left
        "down_left": ((11, 20), (20, 20)),
        "left": ((17, 19), (14, 20)),       # in profile: the left hand near us
        "up_left": ((20, 20), (11, 20)),
        "up": ((21, 20), (10, 20)),
    }[direction]
    dx, dy = body_shift(animation, frame)
    right = (right[0] + dx, right[1] + dy)
    left = (left[0] + dx, left[1] + dy)
    if animation == "walk":
        if direction == "left":
            swing = {1: 2, 3: -2}.get(frame, 0)
            left = (left[0] + swing, left[1])
            right = (right[0] - swing, right[1])
        else:
            if frame == 1:
                right = (right[0], right[1] - 1)
            if frame == 3:
                left = (left[0], left[1] - 1)
    if animation == "slash":
        fx, fy = FORWARD[direction]
        rx, ry = [(0, -3), (0, -6), (3 * fx, 3 * fy - 1), (4 * fx, 4 * fy + 1)][frame]
        right = (max(1, min(30, right[0] + rx)), max(8, min(30, right[1] + ry)))
    return right, left


# ---------------------------------------------------------------------------
# Heads: 10 x 9 character maps per direction
# ---------------------------------------------------------------------------

def side(rows):
    """A face turned to the left: one eye, moved to the front."""
    out = []
    for r in rows:
        if "E" in r:
            r = r.replace("E", "S")
            r = r[:2] + "E" + r[3:]
        if "MM" in r:
            r = r.replace("MM", "SS")
            r = r[:2] + "M" + r[3:]
        out.append(r)
    return out


def three_quarter(rows):
    """A face turned half way to the left: eyes and mouth a pixel over."""
    out = []
    for r in rows:
        if "E" in r or "M" in r:
            marks = [i for i, c in enumerate(r) if c in "EM"]
            chars = list(r)
            for i in marks:
                chars[i] = "S"
            for i in marks:
                chars[max(1, i - 1)] = r[i]
            r = "".join(chars)
        out.append(r)
    return out


def back(rows, cover):
    """The back of the head: the face covered by cover (hair, or skin)."""
    return [r.replace("E", cover).replace("M", cover) for r in rows]


HAIR = (196, 78, 40)
CLOTH = (64, 104, 176)

HEADS = [
    ("01 bald", palette(), [
        "..SSSSSS..",
        ".SSSSSSSS.",
        "SSSSSSSSSS",
        "SSSSSSSSSS",
        "SSSESSESSS",
        "SSSSSSSSSS",
        ".SSSMMSSS.",
        "..SSSSSS..",
        "...SSSS...",
    ], "S"),
    ("02 red hair", palette(H=HAIR), [
        "..HHHHHH..",
        ".HHHHHHHH.",
        "HHHHHHHHHH",
        "HHSSHSSSHH",
        "HSSESSESSH",
        "HSSSSSSSSH",
        "HHSSMMSSHH",
        ".HSSSSSSH.",
        "...SSSS...",
    ], "H"),
    ("03 iron helmet", palette(D=Mat((104, 108, 122), shade=False)), [
        "..IIIIII..",
        ".IIIIIIII.",
        "IIIIIIIIII",
        "IDDDDDDDDI",
        "ISSEIIESSI",
        "ISSSIISSSI",
        "ISSSMMSSSI",
        ".ISSSSSSI.",
        "...SSSS...",
    ], "I"),
    ("04 red braid", palette(H=HAIR), [
        "..HHHHHH..",
        ".HHHHHHHH.",
        "HHSSSSSSHH",
        "HSSSSSSSSH",
        "HSSESSESSH",
        "HSSSSSSSSH",
        "HHSSMMSSHH",
        ".HHSSSSHH.",
        "..HSSSSH..",
    ], "H"),
]


def head_rows(front, cover, direction, animation, frame):
    if animation == "hurt":
        return [r.replace("E", "K") for r in front]  # eyes shut tight
    if direction == "left":
        return side(front)
    if direction == "down_left":
        return three_quarter(front)
    if direction in ("up", "up_left"):
        rows = back(front, cover)
        if cover != "S":
            # hair or iron all over the back, skin only at the neck
            rows = [r.replace("S", cover) for r in rows[:-1]] + rows[-1:]
        return rows
    return front


# ---------------------------------------------------------------------------
# Torsos, with the arms reaching for the hands, on a grid of the whole tile
# ---------------------------------------------------------------------------

TORSOS = [
    ("01 blue tunic", palette(C=CLOTH)),
    ("02 green tunic", palette(C=(78, 138, 70))),
    ("03 chainmail", palette(C=Mat((132, 138, 150), outline=(46, 48, 60), checker=(112, 118, 132)))),
    ("04 red tunic", palette(C=(170, 52, 48))),
]


def line(grid, a, b, ch):
    (x0, y0), (x1, y1) = a, b
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        if 0 <= x < TILE and 0 <= y < TILE:
            grid[y][x] = ch


def torso_grid(direction, animation, frame):
    grid = [["."] * TILE for _ in range(TILE)]
    dx, dy = body_shift(animation, frame)
    width = {"down": 10, "up": 10, "down_left": 8, "up_left": 8, "left": 6}[direction]
    left = (TILE - width) // 2 + dx
    top = 12 + dy
    for y in range(top, top + 8):
        for x in range(left, left + width):
            grid[y][x] = "C"
    for x in range(left, left + width):
        grid[top + 6][x] = "L"  # the belt
    if direction == "down":
        grid[top + 6][left + width // 2 - 1] = "G"
        grid[top + 6][left + width // 2] = "G"
    right, left_hand = hands(direction, animation, frame)
    shoulders = {"down": (left - 1, left + width), "down_left": (left - 1, left + width),
                 "up": (left + width, left - 1), "up_left": (left + width, left - 1),
                 "left": (left + width // 2 + 1, left + width // 2 - 1)}[direction]
    for shoulder_x, hand in ((shoulders[0], right), (shoulders[1], left_hand)):
        line(grid, (shoulder_x, top + 1), hand, "C")
        grid[hand[1]][hand[0]] = "S"
    return grid


# ---------------------------------------------------------------------------
# Legs: 10 x 9, the feet at the bottom of the cell
# ---------------------------------------------------------------------------

LEGS = [
    ("01 brown trousers", palette(P=(124, 88, 60), T=(58, 44, 40))),
    ("02 blue trousers", palette(P=CLOTH, T=(112, 70, 40))),
    ("03 iron greaves", palette(P=(96, 84, 72), T=Mat((150, 156, 170), outline=(52, 54, 66)))),
    ("04 black trousers", palette(P=(52, 50, 60), T=(112, 70, 40))),
]


def leg_rows(direction, animation, frame):
    grid = [["."] * 10 for _ in range(9)]

    def leg(x, lift, width=4):
        for y in range(0, 9 - lift):
            for d in range(width):
                grid[y][x + d] = "T" if y >= 9 - lift - 3 else "P"

    if direction in ("down", "up", "down_left", "up_left"):
        for x in range(10):
            grid[0][x] = "P"
        lift_left = 1 if animation == "walk" and frame == 1 else 0
        lift_right = 1 if animation == "walk" and frame == 3 else 0
        apart = 6 if direction in ("down", "up") else 5
        leg(0 if apart == 6 else 1, lift_left)
        leg(apart, lift_right)
        for x in range(4, 6):
            grid[1][x] = "P"
    else:
        # the legs apart, the feet three pixels wide, or together under the hip
        spread = 2 if animation == "walk" and frame % 2 else (1 if animation == "slash" and frame >= 2 else 0)
        for x in range(3, 7):
            grid[0][x] = "P"
        leg(3 - spread, 0, 3 + (0 if spread else 1))
        leg(4 + spread, 0, 3)
    return ["".join(r) for r in grid]


# ---------------------------------------------------------------------------
# Cloaks, behind the body
# ---------------------------------------------------------------------------

CLOAKS = [
    ("01 blue cloak", palette(K=CLOTH)),
    ("02 red cloak", palette(K=(150, 40, 44))),
    ("03 green cloak", palette(K=(52, 104, 60))),
    ("04 grey cloak", palette(K=(110, 110, 118))),
]


def cloak_grid(direction, animation, frame):
    grid = [["."] * TILE for _ in range(TILE)]
    dx, dy = body_shift(animation, frame)
    sway = 1 if animation == "walk" and frame % 2 else 0
    if direction == "left":
        box = (16, 21, 13, 28)
    elif direction in ("down_left", "up_left"):
        box = (12, 21, 12, 28)
    else:
        box = (9, 22, 12, 28)
    x0, x1, y0, y1 = box
    for y in range(y0 + dy, y1 + dy + 1):
        flare = (y - y0) // 6
        for x in range(x0 - flare + dx + (sway if direction == "left" else 0), x1 + flare + dx + 1):
            if 0 <= x < TILE and 0 <= y < TILE:
                grid[y][x] = "K"
    return grid


# ---------------------------------------------------------------------------
# Things held: drawn once, each its grip (the bottom row's middle pixel) in the hand
# ---------------------------------------------------------------------------

STEEL = Mat((196, 204, 216), outline=(64, 70, 86), light=(236, 240, 246))

SWORDS = [
    ("01 short sword", palette(B=STEEL), [
        "..B..",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        "GGGGG",
        "..L..",
        "..L..",
        "..G..",
    ]),
    ("02 long sword", palette(B=STEEL), [
        "..B..",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        ".BBB.",
        "GGGGG",
        "..L..",
        "..L..",
        "..G..",
    ]),
    ("03 axe", palette(B=STEEL), [
        "BBB...",
        "BBBBW.",
        "BBBBW.",
        "BBB.W.",
        "....W.",
        "....W.",
        "....W.",
        "....W.",
        "....W.",
        "....W.",
        "....W.",
    ]),
    ("04 wooden club", palette(), [
        ".WW.",
        "WWWW",
        "WWWW",
        ".WW.",
        ".WW.",
        ".WW.",
        "..W.",
        "..W.",
        "..L.",
        "..L.",
    ]),
]

SHIELDS = [
    ("01 round shield", palette(), [
        "..WWW..",
        ".WWGWW.",
        "WWWGWWW",
        "WGGGGGW",
        "WWWGWWW",
        ".WWGWW.",
        "..WWW..",
        "...L...",
    ]),
    ("02 kite shield", palette(B=Mat((170, 52, 48))), [
        "IIIIIII",
        "IBBGBBI",
        "IBBGBBI",
        "IGGGGGI",
        ".IBGBI.",
        ".IBGBI.",
        "..IGI..",
        "...I...",
        "...L...",
    ]),
    ("03 buckler", palette(), [
        ".III.",
        "IIGII",
        "IGGGI",
        "IIGII",
        ".III.",
        "..L..",
    ]),
    ("04 torch", palette(), [
        ".Y.",
        "YFY",
        "FYF",
        ".F.",
        ".W.",
        ".W.",
        ".W.",
        ".W.",
    ]),
]


# ---------------------------------------------------------------------------
# Sheets
# ---------------------------------------------------------------------------

def blank_sheet():
    return [[WHITE] * (TILE * COLUMNS) for _ in range(TILE * len(rows_of_sheet()))]


def stamp(sheet, pixels, left, top):
    for y, row in enumerate(pixels):
        for x, c in enumerate(row):
            if c != WHITE and 0 <= top + y < len(sheet) and 0 <= left + x < len(sheet[0]):
                sheet[top + y][left + x] = c


def draw_part(draw, place):
    """draw(direction, animation, frame) -> pixels, stamped in each drawn cell at
    place(direction, animation, frame, width) -> (x, y); mirrored rows stay empty."""
    sheet = blank_sheet()
    for row, (animation, direction, frames) in enumerate(rows_of_sheet()):
        if not drawn(direction):
            continue
        for frame in range(frames):
            px = draw(direction, animation, frame)
            x, y = place(direction, animation, frame, len(px[0]))
            stamp(sheet, px, frame * TILE + x, row * TILE + y)
    return sheet


def whole_tile(direction, animation, frame, width):
    return (0, 0)


def upper_body(top):
    def place(direction, animation, frame, width):
        dx, dy = body_shift(animation, frame)
        return ((TILE - width) // 2 + dx, top + dy)
    return place


def lower_body(direction, animation, frame, width):
    dx = body_shift(animation, frame)[0] if animation == "hurt" else 0
    return ((TILE - width) // 2 + dx, 21)


def write_png(path, pixels):
    """An RGB PNG of the rows of (r, g, b): the points picture, which an artist opens anywhere."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def marker(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def points_picture(body_sheets):
    """The body faint, for the artist to see where the hands are, and a marker on each hand."""
    sheet = blank_sheet()
    for body in body_sheets:
        for y, row in enumerate(body):
            for x, c in enumerate(row):
                if c != WHITE:
                    sheet[y][x] = lighten(c, 0.8)
    for row, (animation, direction, frames) in enumerate(rows_of_sheet()):
        if not drawn(direction):
            continue
        for frame in range(frames):
            for name, (x, y) in zip(("hand_right", "hand_left"), hands(direction, animation, frame)):
                sheet[row * TILE + y][frame * TILE + x] = marker(POINTS[name])
    return sheet


def write_library_json():
    with open(os.path.join(OUT, "library.json"), "w", newline="\n") as f:
        # One animation a line, as an artist writes the file by hand.
        f.write('{\n  "format": "varnhold-library", "version": 1,\n  "tile": [%d, %d],\n'
                '  "mirror": %s,\n  "animations": [\n' % (TILE, TILE, json.dumps(MIRRORED)))
        f.write(",\n".join("    " + json.dumps(a) for a in ANIMATIONS))
        f.write("\n  ],\n  \"points\": %s,\n  \"attach\": {\n" % json.dumps(POINTS))
        f.write(",\n".join("    %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in ATTACH.items()))
        f.write("\n  }\n}\n")


def hair_tones(rgb):
    return tones(Mat(rgb))


def main():
    # Drawn afresh: a variant renamed or dropped leaves no file behind.
    for folder in ["Head", "Torso", "Legs", "Cloak", "Item right", "Item left"]:
        shutil.rmtree(os.path.join(OUT, folder), ignore_errors=True)
    bodies = {}
    for name, pal, front, cover in HEADS:
        sheet = draw_part(lambda d, a, fr: render(head_rows(front, cover, d, a, fr), pal, margin=0), upper_body(3))
        write_bmp(os.path.join(OUT, "Head", name + ".bmp"), sheet)
        bodies.setdefault("Head", sheet)
    for name, pal in TORSOS:
        sheet = draw_part(lambda d, a, fr: render(["".join(r) for r in torso_grid(d, a, fr)], pal, margin=0), whole_tile)
        write_bmp(os.path.join(OUT, "Torso", name + ".bmp"), sheet)
        bodies.setdefault("Torso", sheet)
    for name, pal in LEGS:
        sheet = draw_part(lambda d, a, fr: render(leg_rows(d, a, fr), pal, margin=0), lower_body)
        write_bmp(os.path.join(OUT, "Legs", name + ".bmp"), sheet)
        bodies.setdefault("Legs", sheet)
    for name, pal in CLOAKS:
        sheet = draw_part(lambda d, a, fr: render(["".join(r) for r in cloak_grid(d, a, fr)], pal, margin=0), whole_tile)
        write_bmp(os.path.join(OUT, "Cloak", name + ".bmp"), sheet)
    for name, pal, rows in SWORDS:
        write_bmp(os.path.join(OUT, "Item right", name + ".bmp"), render(rows, pal, margin=0))
    for name, pal, rows in SHIELDS:
        write_bmp(os.path.join(OUT, "Item left", name + ".bmp"), render(rows, pal, margin=0))
    write_png(os.path.join(OUT, "Points.png"), points_picture([bodies["Legs"], bodies["Torso"], bodies["Head"]]))

    write_palette_folder(os.path.join(OUT, "Palettes", "Skin"), skin_tones(SKIN), [
        ("Pale", skin_tones((246, 212, 186))),
        ("Tan", skin_tones((196, 140, 98))),
        ("Deep", skin_tones((98, 62, 44))),
    ])
    write_palette_folder(os.path.join(OUT, "Palettes", "Hair"), hair_tones(HAIR), [
        ("Black", hair_tones((44, 38, 40))),
        ("Blond", hair_tones((222, 184, 92))),
        ("Brown", hair_tones((110, 70, 40))),
    ])
    write_palette_folder(os.path.join(OUT, "Palettes", "Cloth"), tones(Mat(CLOTH)), [
        ("Purple", tones(Mat((112, 64, 150)))),
        ("Teal", tones(Mat((40, 128, 128)))),
        ("Ochre", tones(Mat((186, 140, 48)))),
    ])
    with open(os.path.join(OUT, "CREDITS.csv"), "w", newline="") as f:
        f.write("file,author,licence,url\r\n")
        f.write("*,Varnhold developers,CC0 1.0,https://creativecommons.org/publicdomain/zero/1.0/\r\n")
    write_library_json()
    # The parts the walker does without are there, empty, so that a start on it reports no
    # missing folder; the file keeps each in git.
    for folder in EMPTY_PARTS:
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        open(os.path.join(OUT, folder, ".gitkeep"), "w").close()


if __name__ == "__main__":
    main()
