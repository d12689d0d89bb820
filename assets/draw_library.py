#!/usr/bin/env python3
"""Draw the sample part library for Varnhold.

Writes 24-bit uncompressed BMP files into assets/library/<Part>/ plus
assets/library/Background.bmp.  Pure white (255,255,255) is the transparent
key colour, so figures never use it for their own pixels.

Each figure is drawn as a small character map: every letter is a material
(skin, cloth, metal ...).  The silhouette automatically gets a dark outline in
a darkened tone of its material, pixels next to the outline on the top/left get
a highlight and those on the bottom/right a shadow.  A lowercase letter always
means "the shadow tone of the uppercase material".

Only the Python 3 standard library is used.

    python3 assets/draw_library.py
"""

import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "library")

WHITE = (255, 255, 255)
MARGIN = 1  # white border around every figure (trimmed away by the program)


# ---------------------------------------------------------------------------
# BMP output
# ---------------------------------------------------------------------------

def write_bmp(path, pixels):
    """pixels: list of rows (top row first) of (r, g, b) tuples."""
    h = len(pixels)
    w = len(pixels[0])
    row_size = (w * 3 + 3) & ~3
    pad = b"\x00" * (row_size - w * 3)
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        for (r, g, b) in row:
            data += bytes((b, g, r))
        data += pad
    file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info_header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data),
                              0, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(file_header + info_header + bytes(data))


# ---------------------------------------------------------------------------
# colour helpers
# ---------------------------------------------------------------------------

def clamp(v, hi=250):
    return max(0, min(hi, int(round(v))))


def darken(c, f):
    return tuple(clamp(x * f) for x in c)


def lighten(c, f):
    return tuple(clamp(x + (255 - x) * f) for x in c)


def outline_of(c):
    # darkened, slightly cooled tone of the material
    r, g, b = c
    return (clamp(r * 0.32 + 12), clamp(g * 0.30 + 10), clamp(b * 0.32 + 18))


# ---------------------------------------------------------------------------
# materials and palettes
# ---------------------------------------------------------------------------

class Mat:
    def __init__(self, rgb, shade=True, outline=None, edge=True, light=None,
                 dark=None, checker=None):
        self.rgb = rgb
        self.shade = shade            # automatic highlight / shadow
        self.outline = outline or outline_of(rgb)
        self.edge = edge              # gets outlined when on the silhouette
        self.light = light or lighten(rgb, 0.28)
        self.dark = dark or darken(rgb, 0.74)
        self.checker = checker        # second colour for a 1px checker pattern


SKIN = (232, 178, 136)
INK = (34, 26, 36)

BASE = {
    "S": Mat(SKIN),
    "E": Mat(INK, shade=False, outline=INK),                   # eye pupil
    "M": Mat((178, 104, 88), shade=False, outline=(178, 104, 88)),  # mouth
    "Q": Mat(darken(SKIN, 0.66), shade=False),                 # skin in shade
    "K": Mat(INK, shade=False, outline=INK),                   # drawn line
    "X": Mat((254, 254, 254), shade=False, edge=False),        # sparkle
    "G": Mat((226, 178, 52), outline=(104, 66, 20)),           # gold
    "L": Mat((112, 70, 40)),                                   # leather
    "W": Mat((138, 92, 52)),                                   # wood
    "I": Mat((150, 156, 170), outline=(52, 54, 66)),           # iron
    "R": Mat((132, 138, 150), outline=(46, 48, 60),
             checker=(112, 118, 132)),                          # ring mail
    "T": Mat((72, 50, 38)),                                    # boots
    "Y": Mat((255 - 3, 226, 110), shade=False,
             outline=(186, 84, 24)),                           # glow
    "F": Mat((236, 112, 36), shade=False, outline=(150, 40, 20)),  # flame
}


def palette(**extra):
    p = dict(BASE)
    for k, v in extra.items():
        p[k] = v if isinstance(v, Mat) else Mat(v)
    return p


# ---------------------------------------------------------------------------
# rendering a character map
# ---------------------------------------------------------------------------

def render(rows, pal, margin=MARGIN):
    h = len(rows)
    w = max(len(r) for r in rows)
    grid = [list(r.ljust(w, ".")) for r in rows]

    def filled(x, y):
        return 0 <= x < w and 0 <= y < h and grid[y][x] not in ". "

    def mat(ch):
        m = pal[ch.upper()]
        return m

    # edge pixels: on the silhouette (4-neighbour next to empty/outside)
    edge = [[False] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if not filled(x, y):
                continue
            if not mat(grid[y][x]).edge:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if not filled(x + dx, y + dy):
                    edge[y][x] = True
                    break

    out = [[WHITE] * (w + 2 * margin) for _ in range(h + 2 * margin)]
    for y in range(h):
        for x in range(w):
            if not filled(x, y):
                continue
            ch = grid[y][x]
            m = mat(ch)
            if edge[y][x]:
                c = m.outline
            elif ch.islower():
                c = m.dark
            else:
                c = m.rgb
                if m.checker and (x + y) % 2:
                    c = m.checker
                if m.shade:
                    def near_edge(dx, dy):
                        nx, ny = x + dx, y + dy
                        return (0 <= nx < w and 0 <= ny < h and edge[ny][nx])
                    if near_edge(1, 0) or near_edge(0, 1):
                        c = darken(c, 0.78)
                    elif near_edge(-1, 0) or near_edge(0, -1):
                        c = lighten(c, 0.25)
            assert c != WHITE
            out[y + margin][x + margin] = c
    return out


def mirror(pixels):
    return [list(reversed(r)) for r in pixels]


# ---------------------------------------------------------------------------
# Head (about 10 x 9, placed centred at y=0)
# ---------------------------------------------------------------------------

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
    ]),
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
    ]),
    ("03 black hair and beard", palette(H=(62, 52, 58), B=(84, 66, 60)), [
        "..HHHHHH..",
        ".HHHHHHHH.",
        "HHHHHHHHHH",
        "HSSSSSSSSH",
        "SSSESSESSS",
        "SBSSSSSSBS",
        "SBBBMMBBBS",
        ".BBBBBBBB.",
        "..BBBBBB..",
    ]),
    ("04 iron helmet", palette(D=Mat((104, 108, 122), shade=False)), [
        "..IIIIII..",
        ".IIIIIIII.",
        "IIIIIIIIII",
        "IDDDDDDDDI",
        "ISSEIIESSI",
        "ISSSIISSSI",
        "ISSSMMSSSI",
        ".ISSSSSSI.",
        "...SSSS...",
    ]),
    ("05 green hood", palette(H=(70, 120, 62)), [
        "....HH....",
        "..HHHHHH..",
        ".HHHHHHHH.",
        "HHHQQQQHHH",
        "HHQESSEQHH",
        "HHQSSSSQHH",
        "HHHSMMSHHH",
        "HHHHHHHHHH",
        ".hHHHHHHh.",
    ]),
]

# ---------------------------------------------------------------------------
# Torso (12 x 9, centred at y=8)
# ---------------------------------------------------------------------------

TORSOS = [
    ("01 blue shirt", palette(C=(64, 104, 176)), [
        ".CCCCSSCCCC.",
        "CCCCCSSCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        ".CCCCCCCCCC.",
        ".LLLLGGLLLL.",
        ".CCCCCCCCCC.",
    ]),
    ("02 green tunic", palette(C=(78, 138, 70)), [
        ".CCCCKKCCCC.",
        "CCCCCKKCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        "CCCCCCCCCCCC",
        ".CCCCCCCCCC.",
        ".LLLLGGLLLL.",
        "CCCCCCCCCCCC",
    ]),
    ("03 chainmail", palette(), [
        ".RRRRRRRRRR.",
        "RRRRRRRRRRRR",
        "RRRRRRRRRRRR",
        "RRRRRRRRRRRR",
        "RRRRRRRRRRRR",
        "RRRRRRRRRRRR",
        ".RRRRRRRRRR.",
        ".LLLLGGLLLL.",
        ".RRRRRRRRRR.",
    ]),
    ("04 leather vest", palette(V=(142, 88, 48), C=(226, 218, 196)), [
        ".VVVCSSCVVV.",
        "VVVVCSSCVVVV",
        "VVVVCCCCVVVV",
        "VVVVCCCCVVVV",
        "VVVVVCCVVVVV",
        "VVVVVCCVVVVV",
        ".VVVVCCVVVV.",
        ".LLLLGGLLLL.",
        ".VVVVCCVVVV.",
    ]),
]

# ---------------------------------------------------------------------------
# Arms (4 x 9, left arm at x=6, right arm mirrored at x=22)
# ---------------------------------------------------------------------------

ARMS = [
    ("01 blue sleeve", palette(C=(64, 104, 176), D=(46, 76, 136)), [
        ".CCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "DDDD",
        "SSSS",
        "SSSS",
        ".SS.",
    ]),
    ("02 green sleeve", palette(C=(78, 138, 70), D=(112, 70, 40)), [
        ".CCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "DDDD",
        "SSSS",
        "SSSS",
        ".SS.",
    ]),
    ("03 mail and gauntlet", palette(), [
        ".III",
        "IIII",
        "IIII",
        "RRRR",
        "RRRR",
        "IIII",
        "IIII",
        "IIII",
        ".II.",
    ]),
    ("04 rolled sleeve", palette(C=(226, 218, 196)), [
        ".CCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "SSSS",
        "SSSS",
        "SSSS",
        "SSSS",
        ".SS.",
    ]),
    ("05 purple wide sleeve", palette(C=(104, 66, 150), D=(226, 178, 52)), [
        ".CCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "CCCC",
        "CCCCC",
        "DDDDD",
        ".SSS",
        ".SS.",
    ]),
]

# ---------------------------------------------------------------------------
# Legs (10 x 15, centred at y=17)
# ---------------------------------------------------------------------------

LEGS = [
    ("01 brown trousers", palette(P=(124, 88, 60), T=(58, 44, 40)), [
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
    ]),
    ("02 blue trousers", palette(P=(60, 74, 128), T=(112, 70, 40)), [
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
    ]),
    ("03 iron greaves", palette(P=(96, 84, 72), T=(86, 90, 104)), [
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPP..PPPP",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "IIII..IIII",
        "TTTT..TTTT",
        "TTTT..TTTT",
    ]),
    ("04 green hose and tall boots",
     palette(P=(70, 110, 62), T=(96, 62, 40), U=(128, 86, 54)), [
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPPPPPPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "PPPP..PPPP",
        "UUUU..UUUU",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
        "TTTT..TTTT",
    ]),
]


# ---------------------------------------------------------------------------
# Robe (16 x 23, centred at y=8) -- built row by row
# ---------------------------------------------------------------------------

STAR_SPOTS = {(4, 11), (11, 13), (3, 16), (12, 18), (5, 19), (10, 10)}


def robe_rows(trim_pattern, stars=False, rope=False):
    w, h = 16, 23
    rows = []
    for y in range(h):
        hw = 5 if y == 0 else min(8, 6 + (y - 1) // 8)
        left, right = 8 - hw, 7 + hw
        row = []
        for x in range(w):
            if x < left or x > right:
                row.append(".")
                continue
            ch = "C"
            if y <= 1 and x in (7, 8):
                ch = "S"
            elif y == 2 and x in (7, 8):
                ch = "D"
            elif y in (7, 8) and rope:
                ch = "L" if (x + y) % 3 else "l"
            elif y in (7, 8):
                ch = "D"
            elif y >= 9 and x in (7, 8) and trim_pattern:
                ch = "D"
            elif y >= h - 2:
                ch = "D"
            elif y == 3 and x in (6, 9):
                ch = "D"
            elif y > 11 and y < h - 2 and x in (left + 3, right - 3):
                ch = "c"  # folds
            if stars and ch == "C" and (x, y) in STAR_SPOTS:
                ch = "G"
            row.append(ch)
        rows.append("".join(row))
    # rope ends hanging from the belt
    if rope:
        for y in (9, 10, 11):
            r = list(rows[y])
            r[9] = "L"
            rows[y] = "".join(r)
    return rows


ROBES = [
    ("01 purple wizard robe",
     palette(C=(104, 66, 150), D=Mat((226, 178, 52), shade=False)),
     robe_rows(True, stars=True)),
    ("02 brown monk robe",
     palette(C=(122, 86, 58), D=Mat((100, 70, 46), shade=False),
             L=(206, 180, 120)),
     robe_rows(False, rope=True)),
    ("03 pale priest robe",
     palette(C=(222, 220, 212), D=Mat((200, 60, 60), shade=False)),
     robe_rows(True)),
]


# ---------------------------------------------------------------------------
# Cloak behind the body (20 x 20, centred at y=8)
# ---------------------------------------------------------------------------

def cloak_rows():
    w, h = 20, 20
    spans = {0: (4, 15), 1: (2, 17), 2: (1, 18), 3: (1, 18)}
    rows = []
    for y in range(h):
        l, r = spans.get(y, (0, 19))
        row = []
        for x in range(w):
            if x < l or x > r:
                row.append(".")
                continue
            # ragged bottom hem
            if y == h - 1 and x % 5 in (2, 3):
                row.append(".")
                continue
            ch = "C"
            if y == 0 or (y == 1 and 5 <= x <= 14):
                ch = "D"  # collar
            elif y > 4 and x % 5 == 2:
                ch = "c"  # folds
            row.append(ch)
        rows.append("".join(row))
    return rows


CLOAK_COLOURS = [
    ("red", (150, 40, 46), (96, 26, 34), (226, 178, 52)),
    ("green", (56, 100, 62), (36, 66, 44), (200, 190, 150)),
    ("blue", (50, 70, 140), (34, 46, 96), (200, 200, 210)),
]

CLOAKS = []
for i, (name, outer, inner, trim) in enumerate(CLOAK_COLOURS, 1):
    CLOAKS.append(("%02d %s cloak" % (i, name),
                   palette(C=Mat(inner, dark=darken(inner, 0.7)),
                           D=Mat(outer, shade=False)),
                   cloak_rows()))

FRONT_LEFT_ROWS = [
    "....CC",
    "...CCC",
    "..CCCD",
    "..CCCD",
    ".CCCCD",
    ".CCcCD",
    ".CCcCD",
    "CCCcCD",
    "CCCcCD",
    "CCCcCD",
    "CCcCCD",
    "CCcCCD",
    "CCcCCD",
    "CcCCCD",
    "CcCCCD",
    "CCCCCD",
    "CCCCD.",
    "CC.CD.",
]

FRONT_RIGHT_ROWS = [
    "..CCCCC.",
    ".GCCCCCC",
    "GGGCCCCC",
    "DGCCCCCC",
    "DCCCCCCC",
    "DCCCcCCC",
    "DCCCcCCC",
    ".DCCcCCC",
    ".DCCCcCC",
    ".DCCCcCC",
    ".DCCCcCC",
    "..DCCCcC",
    "..DCCCcC",
    "..DCCCcC",
    "..DCCCCC",
    "...DCCCC",
    "...DCCCC",
    "...DC.CC",
]

CLOAK_FRONTS_L = []
CLOAK_FRONTS_R = []
for i, (name, outer, inner, trim) in enumerate(CLOAK_COLOURS, 1):
    pal = palette(C=outer, D=Mat(trim, shade=False))
    CLOAK_FRONTS_L.append(("%02d %s flap" % (i, name), pal, FRONT_LEFT_ROWS))
    CLOAK_FRONTS_R.append(("%02d %s flap" % (i, name), pal, FRONT_RIGHT_ROWS))


# ---------------------------------------------------------------------------
# Items
# ---------------------------------------------------------------------------

STEEL = Mat((196, 204, 216), outline=(64, 70, 86), light=(236, 240, 246))

ITEMS_LEFT = [
    ("01 sword", palette(B=STEEL), [
        "...B...",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        "..BBB..",
        ".GGGGG.",
        "GGGGGGG",
        ".GGGGG.",
        "..LLL..",
        "..LLL..",
        "..LLL..",
        "..GGG..",
        "..GGG..",
    ]),
    ("02 orb staff",
     palette(O=Mat((96, 196, 226), outline=(30, 80, 130),
                   light=(206, 246, 250))), [
        "W.OOO.W",
        "WOOOOOW",
        "WOOOOOW",
        "WOOOOOW",
        ".WOOOW.",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
    ]),
    ("03 spear", palette(B=STEEL, C=Mat((200, 52, 48), shade=False,
                                         outline=(120, 30, 30))), [
        "...B...",
        "..BBB..",
        "..BBB..",
        ".BBBBB.",
        ".BBBBB.",
        "..BBB..",
        "...B...",
        "..GGG..",
        "CCWWWCC",
        "C.WWW.C",
        "C.WWW.C",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
    ]),
    ("04 torch", palette(), [
        "...F...",
        "..FF...",
        "..FFF..",
        ".FFYF..",
        ".FYYFF.",
        "FFYYYF.",
        ".FYYYF.",
        ".FFYFF.",
        "..LLL..",
        "..LLL..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
        "..WWW..",
    ]),
]

ITEMS_RIGHT = [
    ("01 kite shield", palette(C=(52, 84, 160)), [
        ".IIIIIIII.",
        "IIIIIIIIII",
        "IICCCCCCII",
        "IICCGGCCII",
        "IICCGGCCII",
        "IIGGGGGGII",
        "IIGGGGGGII",
        "IICCGGCCII",
        "IICCGGCCII",
        "IICCGGCCII",
        ".IICGGCII.",
        ".IICCCCII.",
        "..IICCII..",
        "..IIIIII..",
        "...IIII...",
        "....II....",
    ]),
    ("02 battle axe", palette(B=STEEL), [
        "B..WWW..BB",
        "BB.WWW.BBB",
        "BBBIIIBBBB",
        "BBBIIIBBBB",
        "BBBIIIBBBB",
        "BBBIIIBBBB",
        "BB.WWW.BBB",
        "B..WWW..BB",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...WWW....",
        "...III....",
    ]),
    ("03 star wand", palette(D=(92, 52, 120)), [
        "X..Y...",
        "..YYY..",
        "YYYYYYY",
        ".YYYYY.",
        "..YYY..",
        ".YY.YY.",
        "..DDD.X",
        "..DDD..",
        "..GGG..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..DDD..",
        "..GGG..",
    ]),
    ("04 lantern on a pole", palette(), [
        ".WWWWWW..",
        "WWWWWWWW.",
        "WWW...WW.",
        "WWW...K..",
        "WWW...K..",
        "WWW.IIIII",
        "WWW.IYYYI",
        "WWW.IYYYI",
        "WWW.IYYYI",
        "WWW.IYYYI",
        "WWW.IIIII",
        "WWW..III.",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
        "WWW......",
    ]),
]


# ---------------------------------------------------------------------------
# Background: 96 x 96 patch of ground (tiles seamlessly)
# ---------------------------------------------------------------------------

def background(size=96, seed=7):
    rnd = random.Random(seed)

    # periodic value noise
    def make_noise(cells):
        lattice = [[rnd.random() for _ in range(cells)] for _ in range(cells)]
        step = size / cells

        def smooth(t):
            return t * t * (3 - 2 * t)

        def f(x, y):
            gx, gy = x / step, y / step
            x0, y0 = int(gx) % cells, int(gy) % cells
            x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
            tx, ty = smooth(gx - int(gx)), smooth(gy - int(gy))
            a = lattice[y0][x0] + (lattice[y0][x1] - lattice[y0][x0]) * tx
            b = lattice[y1][x0] + (lattice[y1][x1] - lattice[y1][x0]) * tx
            return a + (b - a) * ty
        return f

    big = make_noise(4)
    mid = make_noise(12)

    grass = [(62, 112, 52), (74, 128, 58), (88, 142, 64), (54, 98, 48)]
    dirt = [(132, 100, 66), (118, 88, 58), (146, 112, 74), (104, 78, 52)]

    img = [[None] * size for _ in range(size)]
    kind = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            v = big(x, y) * 0.7 + mid(x, y) * 0.3
            j = rnd.random()
            if v < 0.32:
                kind[y][x] = "d"
                c = dirt[0] if j < 0.55 else dirt[1] if j < 0.8 else \
                    dirt[2] if j < 0.93 else dirt[3]
            elif v < 0.35:
                kind[y][x] = "e"  # mixed edge
                c = dirt[1] if j < 0.5 else grass[3]
            else:
                kind[y][x] = "g"
                c = grass[0] if j < 0.5 else grass[1] if j < 0.8 else \
                    grass[3] if j < 0.93 else grass[2]
            img[y][x] = c

    def put(x, y, c):
        img[y % size][x % size] = c

    # grass tufts
    for _ in range(140):
        x, y = rnd.randrange(size), rnd.randrange(size)
        if kind[y][x] != "g":
            continue
        put(x, y, (118, 170, 78))
        put(x, y + 1, (96, 152, 68))
        put(x - 1, y + 1, (104, 160, 70))
        put(x + 1, y + 2, (48, 86, 42))
        put(x, y + 2, (48, 86, 42))

    # small flowers
    for _ in range(22):
        x, y = rnd.randrange(size), rnd.randrange(size)
        if kind[y][x] != "g":
            continue
        col = rnd.choice([(236, 206, 70), (214, 92, 90), (232, 232, 236)])
        put(x, y, col)
        put(x, y + 1, (50, 90, 44))

    # pebbles on the dirt
    for _ in range(40):
        x, y = rnd.randrange(size), rnd.randrange(size)
        if kind[y][x] != "d":
            continue
        put(x, y, (150, 146, 136))
        put(x + 1, y, (112, 108, 100))
        put(x, y + 1, (96, 80, 60))

    # stones
    stones = 0
    tries = 0
    while stones < 9 and tries < 400:
        tries += 1
        cx, cy = rnd.randrange(size), rnd.randrange(size)
        rx, ry = rnd.choice([(3, 2), (2, 2), (4, 3), (3, 3), (2, 1)])
        base = rnd.choice([(138, 136, 128), (124, 120, 116), (150, 144, 130)])
        for dy in range(-ry - 1, ry + 2):
            for dx in range(-rx - 1, rx + 2):
                d = (dx / (rx + 0.5)) ** 2 + (dy / (ry + 0.5)) ** 2
                if d <= 1.0:
                    if d > 0.6:
                        c = darken(base, 0.45)
                    elif dx + dy < -1:
                        c = lighten(base, 0.25)
                    elif dx + dy > 1:
                        c = darken(base, 0.78)
                    else:
                        c = base
                    put(cx + dx, cy + dy, c)
        # drop shadow under the stone
        for dx in range(-rx, rx + 1):
            x, y = (cx + dx) % size, (cy + ry + 2) % size
            img[y][x] = darken(img[y][x], 0.7)
        stones += 1

    for row in img:
        for c in row:
            assert c != WHITE
    return img


# ---------------------------------------------------------------------------

PARTS = [
    ("Head", HEADS),
    ("Torso", TORSOS),
    ("Arm left", ARMS),
    ("Legs", LEGS),
    ("Robe", ROBES),
    ("Cloak", CLOAKS),
    ("Cloak front left", CLOAK_FRONTS_L),
    ("Cloak front right", CLOAK_FRONTS_R),
    ("Item left", ITEMS_LEFT),
    ("Item right", ITEMS_RIGHT),
]


# ---------------------------------------------------------------------------
# recolour palettes (GIMP .gpl): the tones a material is drawn in, and the
# same tones of other colours
# ---------------------------------------------------------------------------

def tones(m):
    """Every colour render() can give material m, in a fixed order."""
    return [m.rgb, lighten(m.rgb, 0.25), darken(m.rgb, 0.78), m.dark, m.outline]


def write_gpl(path, name, colours):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write("GIMP Palette\nName: %s\nColumns: 5\n#\n" % name)
        for (r, g, b) in colours:
            f.write("%3d %3d %3d\n" % (r, g, b))


def write_palette_folder(folder, base, alternatives):
    """base and each alternative: lists of tones, index for index.  A colour
    the base lists twice is kept once, with its first alternative."""
    seen = set()
    keep = []
    for i, c in enumerate(base):
        if c not in seen:
            seen.add(c)
            keep.append(i)
    write_gpl(os.path.join(folder, "Base.gpl"), "Base", [base[i] for i in keep])
    for name, colours in alternatives:
        write_gpl(os.path.join(folder, name + ".gpl"), name,
                  [colours[i] for i in keep])


def skin_tones(rgb):
    # the skin as drawn, and the skin in shade ("Q"), which is darker still
    return tones(Mat(rgb)) + tones(Mat(darken(rgb, 0.66), shade=False))


def metal_tones(rgb, outline):
    return tones(Mat(rgb, outline=outline))


def write_palettes():
    # A ramp for the whole character: every part drawn in skin follows it.
    write_palette_folder(os.path.join(OUT, "Palettes", "Skin"), skin_tones(SKIN), [
        ("Pale", skin_tones((246, 212, 186))),
        ("Tan", skin_tones((196, 140, 98))),
        ("Brown", skin_tones((150, 98, 64))),
        ("Deep", skin_tones((98, 62, 44))),
    ])
    # Two metals for the helmet: the head's own palettes.
    write_palette_folder(os.path.join(OUT, "Head", "Palettes"),
                         metal_tones((150, 156, 170), (52, 54, 66)), [
        ("Bronze", metal_tones((176, 118, 62), (70, 40, 20))),
        ("Gold", metal_tones((226, 178, 52), (104, 66, 20))),
    ])


def write_credits():
    # One row for every variant of every part: the whole sample is ours, free to use.
    with open(os.path.join(OUT, "CREDITS.csv"), "w", newline="") as f:
        f.write("file,author,licence,url\r\n")
        f.write("*,Varnhold developers,CC0 1.0,https://creativecommons.org/publicdomain/zero/1.0/\r\n")


# How random characters of the sample are drawn: sleeves that match, a cloak with its own flaps
# or none at all, a robe or trousers but never both, hands often empty, helmets rarer than hair.
# No "tile" and no "animations": the library stays a classic one.
LIBRARY_JSON = """{
    "format": "varnhold-library",
    "version": 1,
    "random": {
        "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
        "apart": [["Robe", "Legs"]],
        "empty": {"Robe": 0, "Cloak": 0.6, "Item left": 0.5, "Item right": 0.6},
        "weights": {"Head/*helmet*": 0.5}
    }
}
"""


def write_library_file():
    with open(os.path.join(OUT, "library.json"), "w", newline="\n") as f:
        f.write(LIBRARY_JSON)


def main():
    write_palettes()
    write_credits()
    write_library_file()
    for folder, variants in PARTS:
        for name, pal, rows in variants:
            px = render(rows, pal)
            write_bmp(os.path.join(OUT, folder, name + ".bmp"), px)
            if folder == "Arm left":
                write_bmp(os.path.join(OUT, "Arm right", name + ".bmp"),
                          mirror(px))
    write_bmp(os.path.join(OUT, "Background.bmp"), background())


if __name__ == "__main__":
    main()
