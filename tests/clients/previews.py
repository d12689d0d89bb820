"""Pillow opens each preview: frames, durations, loop, and the pixels of every frame against the
sheet's cell for it, which this script cuts out of the PNG sheet itself."""
import sys

from PIL import Image

TILE = 32
SCALE = 3
WALK_LEFT_ROW = 2  # walk faces down, down_left, left, … (eight ways)
HURT_ROW = 24  # after the eight rows of each of walk, idle and slash


def cell(sheet, row, column, scale):
    picture = sheet.crop((column * TILE, row * TILE, (column + 1) * TILE, (row + 1) * TILE))
    return picture.resize((TILE * scale, TILE * scale), Image.NEAREST)


def shown(picture):
    """Every pixel, the colour of a transparent one left out: readers differ in what they keep there."""
    return [(0, 0, 0, 0) if a == 0 else (r, g, b, a) for r, g, b, a in picture.convert("RGBA").getdata()]


def check(name, row, scale, frames, durations, loop):
    sheet = Image.open("sheet.png").convert("RGBA")
    with Image.open(name) as preview:
        if preview.n_frames != frames:
            sys.exit(f"previews.py: Pillow reads {preview.n_frames} frames in {name}, not {frames}")
        if preview.info.get("loop") != loop:
            sys.exit(f"previews.py: Pillow reads the loop of {name} as {preview.info.get('loop')}, not {loop}")
        for frame in range(frames):
            preview.seek(frame)
            # Pillow's WebP reader tells a frame's duration once the frame is loaded.
            preview.load()
            if preview.info.get("duration") != durations[frame]:
                sys.exit(f"previews.py: frame {frame} of {name} lasts {preview.info.get('duration')} ms, not {durations[frame]}")
            if preview.size != (TILE * scale, TILE * scale):
                sys.exit(f"previews.py: {name} is {preview.size}")
            if shown(preview) != shown(cell(sheet, row, frame, scale)):
                sys.exit(f"previews.py: frame {frame} of {name} is not the sheet's cell ({row}, {frame})")
            alphas = {a for *_, a in preview.convert("RGBA").getdata()}
            if alphas != {0, 255}:
                sys.exit(f"previews.py: frame {frame} of {name} is not drawn over transparency: alphas {sorted(alphas)}")


for extension in ("gif", "apng", "webp"):
    check(f"walk.{extension}", WALK_LEFT_ROW, SCALE, 4, [140] * 4, 0)
    # Played once: no loop block in a GIF, one play in an APNG or a WebP.
    check(f"hurt.{extension}", HURT_ROW, 1, 3, [80, 80, 160], None if extension == "gif" else 1)
