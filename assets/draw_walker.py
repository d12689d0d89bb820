#!/usr/bin/env python3
"""Draw the sample animated library for Varnhold: a 32x32 walker.

Writes assets/walker/: a library.json (walk, 4 frames, and idle, 2 frames, each
facing down, left, right and up; hurt, 3 frames, facing down), and in Head,
Torso and Legs three variants each, every one an aligned sheet of 4 x 9 cells
of 32x32 drawn where the part stands in each frame.  Plus a skin ramp and the
credits, as the classic sample has them.  Drawn with the materials and the
shading of draw_library.py; standard library only.

    python3 assets/draw_walker.py
"""

import json
import os

from draw_library import (BASE, Mat, SKIN, WHITE, palette, render, skin_tones,
                          write_bmp, write_palette_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "walker")
TILE = 32
DIRECTIONS = ["down", "left", "right", "up"]
ANIMATIONS = [
    {"name": "walk", "directions": DIRECTIONS, "frames": 4, "ms": 140, "loop": True},
    {"name": "idle", "directions": DIRECTIONS, "frames": 2, "ms": [700, 300], "loop": True},
    {"name": "hurt", "frames": 3, "ms": [80, 80, 160], "loop": False},
]
COLUMNS = max(a["frames"] for a in ANIMATIONS)
EMPTY_PARTS = ["Arm left", "Arm right", "Robe", "Cloak", "Cloak front left", "Cloak front right",
               "Item left", "Item right"]


def rows_of_sheet():
    """(animation, direction, frames) for each row, top to bottom."""
    rows = []
    for a in ANIMATIONS:
        for d in a.get("directions", ["down"]):
            rows.append((a["name"], d, a["frames"]))
    return rows


# ---------------------------------------------------------------------------
# How the whole body moves in each frame: (dx, dy) for the head and torso.
# ---------------------------------------------------------------------------

def body_shift(animation, frame):
    if animation == "walk":
        return (0, -1 if frame % 2 else 0)
    if animation == "idle":
        return (0, frame)          # breathing out: one pixel down
    return ([0, -2, -1][frame], 0)  # hurt: knocked back, then recovering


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


def back(rows, cover):
    """The back of the head: the face covered by cover (hair, or skin)."""
    return [r.replace("E", cover).replace("M", cover) for r in rows]


def mirror_rows(rows):
    return [r[::-1] for r in rows]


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
    ("02 red hair", palette(H=(196, 78, 40)), [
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
]


def head_rows(front, cover, direction, animation, frame):
    if animation == "hurt":
        # eyes shut tight
        return [r.replace("E", "K") for r in front]
    if direction == "left":
        return side(front)
    if direction == "right":
        return mirror_rows(side(front))
    if direction == "up":
        rows = back(front, cover)
        if cover != "S":
            # hair or iron all over the back, skin only at the neck
            rows = [r.replace("S", cover) for r in rows[:-1]] + rows[-1:]
        return rows
    return front


# ---------------------------------------------------------------------------
# Torsos: 12 x 9 from the front and back, 8 x 9 from the side, with the arms
# ---------------------------------------------------------------------------

TORSOS = [
    ("01 blue tunic", palette(C=(64, 104, 176))),
    ("02 green tunic", palette(C=(78, 138, 70))),
    ("03 chainmail", palette(C=Mat((132, 138, 150), outline=(46, 48, 60), checker=(112, 118, 132)))),
]


def torso_rows(direction, animation, frame):
    if direction in ("down", "up"):
        buckle = "GG" if direction == "down" else "LL"
        # the hands swing a pixel up and down, one against the other
        left_hand = 1 if animation == "walk" and frame == 1 else 0
        right_hand = 1 if animation == "walk" and frame == 3 else 0
        rows = [
            ".CCCCCCCCCC.",
            "CCCCCCCCCCCC",
            "CCCCCCCCCCCC",
            "CCCCCCCCCCCC",
            "CCCCCCCCCCCC",
            "CCCCCCCCCCCC",
            "CCLLLL" + buckle + "LLLL"[:2] + "CC",
            "SCCCCCCCCCCS",
            "S..........S",
        ]
        rows[6] = "CC" + "LL" + buckle[0] + buckle[1] + "LL" + "LL" + "CC"
        rows[6] = rows[6][:12]
        hands = [list(r) for r in rows]
        if left_hand:
            hands[8][0] = "."
        if right_hand:
            hands[8][11] = "."
        return ["".join(r) for r in hands]
    # from the side: the arm in front swings forward and back
    swing = {1: 2, 3: -2}.get(frame, 0) if animation == "walk" else 0
    body = [
        "..CCCC..",
        ".CCCCCC.",
        ".CCCCCC.",
        ".CCCCCC.",
        ".CCCCCC.",
        ".CCCCCC.",
        ".LLLLLL.",
        ".CCCCCC.",
        "........",
    ]
    grid = [list(r) for r in body]
    arm_x = 3 + swing // 2
    for y in range(1, 7):
        grid[y][arm_x] = "c"
        grid[y][arm_x + 1] = "c"
    grid[7][max(0, min(7, arm_x + swing // 2))] = "S"
    grid[7][max(0, min(7, arm_x + 1 + swing // 2))] = "S"
    rows = ["".join(r) for r in grid]
    return mirror_rows(rows) if direction == "right" else rows


# ---------------------------------------------------------------------------
# Legs: 10 x 9, the feet at the bottom of the cell
# ---------------------------------------------------------------------------

LEGS = [
    ("01 brown trousers", palette(P=(124, 88, 60), T=(58, 44, 40))),
    ("02 blue trousers", palette(P=(60, 74, 128), T=(112, 70, 40))),
    ("03 iron greaves", palette(P=(96, 84, 72), T=Mat((150, 156, 170), outline=(52, 54, 66)))),
]


def leg_rows(direction, animation, frame):
    grid = [["."] * 10 for _ in range(9)]

    def leg(x, lift, width=4):
        for y in range(0, 9 - lift):
            for dx in range(width):
                grid[y][x + dx] = "T" if y >= 9 - lift - 3 else "P"

    if direction in ("down", "up"):
        for x in range(10):
            grid[0][x] = "P"
        lift_left = 1 if animation == "walk" and frame == 1 else 0
        lift_right = 1 if animation == "walk" and frame == 3 else 0
        leg(0, lift_left)
        leg(6, lift_right)
        for x in range(4, 6):
            grid[1][x] = "P"
    else:
        # the legs apart, the feet three pixels wide, or together under the hip
        spread = 2 if animation == "walk" and frame % 2 else 0
        for x in range(3, 7):
            grid[0][x] = "P"
        leg(3 - spread, 0, 3 + (0 if spread else 1))
        leg(4 + spread, 0, 3)
        if direction == "right":
            grid = [list(reversed(r)) for r in grid]
    return ["".join(r) for r in grid]


# ---------------------------------------------------------------------------
# Sheets
# ---------------------------------------------------------------------------

def blank_sheet():
    rows = rows_of_sheet()
    return [[WHITE] * (TILE * COLUMNS) for _ in range(TILE * len(rows))]


def stamp(sheet, pixels, left, top):
    for y, row in enumerate(pixels):
        for x, c in enumerate(row):
            if c != WHITE:
                sheet[top + y][left + x] = c


def draw_part(draw, width, place):
    """draw(direction, animation, frame) -> character map rows, rendered in
    each cell at place(direction, animation, frame, width) -> (x, y)."""
    sheet = blank_sheet()
    for row, (animation, direction, frames) in enumerate(rows_of_sheet()):
        for frame in range(frames):
            px = draw(direction, animation, frame)
            x, y = place(direction, animation, frame, len(px[0]))
            stamp(sheet, px, frame * TILE + x, row * TILE + y)
    return sheet


def upper_body(top):
    def place(direction, animation, frame, width):
        dx, dy = body_shift(animation, frame)
        return ((TILE - width) // 2 + dx, top + dy)
    return place


def lower_body(direction, animation, frame, width):
    dx = body_shift(animation, frame)[0] if animation == "hurt" else 0
    return ((TILE - width) // 2 + dx, 21)


def write_library_json():
    with open(os.path.join(OUT, "library.json"), "w", newline="\n") as f:
        # One animation a line, as an artist writes the file by hand.
        f.write('{\n  "format": "varnhold-library", "version": 1,\n  "tile": [%d, %d],\n'
                '  "animations": [\n' % (TILE, TILE))
        f.write(",\n".join("    " + json.dumps(a) for a in ANIMATIONS))
        f.write("\n  ]\n}\n")


def main():
    for name, pal, front, cover in HEADS:
        sheet = draw_part(lambda d, a, fr: render(head_rows(front, cover, d, a, fr), pal, margin=0),
                          10, upper_body(3))
        write_bmp(os.path.join(OUT, "Head", name + ".bmp"), sheet)
    for name, pal in TORSOS:
        sheet = draw_part(lambda d, a, fr: render(torso_rows(d, a, fr), pal, margin=0), 12, upper_body(12))
        write_bmp(os.path.join(OUT, "Torso", name + ".bmp"), sheet)
    for name, pal in LEGS:
        sheet = draw_part(lambda d, a, fr: render(leg_rows(d, a, fr), pal, margin=0), 10, lower_body)
        write_bmp(os.path.join(OUT, "Legs", name + ".bmp"), sheet)
    write_palette_folder(os.path.join(OUT, "Palettes", "Skin"), skin_tones(SKIN), [
        ("Pale", skin_tones((246, 212, 186))),
        ("Tan", skin_tones((196, 140, 98))),
        ("Deep", skin_tones((98, 62, 44))),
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
