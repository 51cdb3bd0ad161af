#!/usr/bin/python3
"""Reads screenshots of the main window's client area against the layout
tesk_layout prints ("WINDOW NAME INDEX LEFT TOP WIDTH HEIGHT" a line).

    compare_shots.py values SHOT LAYOUT [all]
        every value label holds a text (with "all"), or none does
    compare_shots.py same-values A B LAYOUT
        the value labels look the same in both
    compare_shots.py alike WINDOW LINUX OTHER LAYOUT
        the Linux build's WINDOW (Frmtesk, frmabout) and another build's (the
        Windows one under Wine, the page in a browser) alike: the picture
        equal pixel for pixel wherever no control covers it, and every text
        in the same place, at the same size, as dark and as heavy
"""
import sys

from PIL import Image

# How far a text's edges may lie apart between two builds' renderers, in
# pixels; the right edge also by a twentieth of the text's width, where a
# renderer rounds each glyph's advance to whole pixels.
TEXT_TOLERANCE = 2
ADVANCE_ROUNDING = 0.05
# How much more or less ink a text may carry in the other build than on
# Linux: the renderers smooth differently, but a text drawn thin and grey,
# or bold, is a fault.
INK_TOLERANCE = 0.2
# The chooser's drop-down button, drawn by each system's style, at its right.
DROP_DOWN_WIDTH = 24


def controls(path, window="Frmtesk"):
    found = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            fields = line.split()
            if len(fields) == 7 and fields[0] == window and fields[1] != "backdrop":
                found[(fields[1], int(fields[2]))] = tuple(map(int, fields[3:]))
    return found


def value_labels(path):
    """The value labels in cell order."""
    with open(path, encoding="utf-8") as file:
        for line in file:
            fields = line.split()
            if fields[:2] == ["Frmtesk", "cells"]:
                return fields[2:]
    sys.exit(f"{path}: no value labels")


def pixels(image, rect):
    left, top, width, height = rect
    return [[image.getpixel((x, y)) for x in range(left, left + width)]
            for y in range(top, top + height)]


def text_box(image, rect, inset=0, dark_only=False):
    """The bounding box, relative to the control, of the pixels that are not
    its fill colour (the commonest one), or with `dark_only` of the dark
    ones, and the ink in it: how far its pixels lie from the fill, summed,
    a fully inked pixel counting 1. (None, 0) for no text."""
    left, top, width, height = rect
    inner = (left + inset, top + inset, width - 2 * inset, height - 2 * inset)
    rows = pixels(image, inner)
    counts = {}
    for row in rows:
        for colour in row:
            counts[colour] = counts.get(colour, 0) + 1
    fill = max(counts, key=counts.get)

    def ink(colour):
        if dark_only:  # against a light bevel whose shades each style draws its own way
            return max(0, 160 - max(colour)) / 160
        return max(abs(a - b) for a, b in zip(colour, fill)) / 255

    def inked(colour):
        if dark_only:
            return max(colour) < 90
        return max(abs(a - b) for a, b in zip(colour, fill)) > 40

    points = [(x, y) for y, row in enumerate(rows) for x, colour in enumerate(row) if inked(colour)]
    if len(points) < 4:
        return None, 0
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    box = (min(xs) + inset, min(ys) + inset, max(xs) + inset, max(ys) + inset)
    return box, round(sum(ink(colour) for row in rows for colour in row))


def load(path):
    return Image.open(path).convert("RGB")


def values(shot, layout, want_all=False):
    image, found = load(shot), controls(layout)
    shown = {name: text_box(image, found[(name, -1)])[0] is not None
             for name in value_labels(layout)}
    wrong = [name for name, has in shown.items() if has != want_all]
    if wrong:
        print(f"{'empty' if want_all else 'holding text'}: {' '.join(wrong)}")
    return not wrong


def same_values(first, second, layout):
    a, b, found = load(first), load(second), controls(layout)
    changed = [name for name in value_labels(layout)
               if pixels(a, found[(name, -1)]) != pixels(b, found[(name, -1)])]
    if changed:
        print(f"changed: {' '.join(changed)}")
    return not changed


def alike(window, linux_shot, other_shot, layout):
    linux, other, found = load(linux_shot), load(other_shot), controls(layout, window)
    if linux.size != other.size:
        print(f"client areas {linux.size} and {other.size}")
        return False
    covered = set()
    for left, top, width, height in found.values():
        covered.update((x, y) for x in range(left, left + width) for y in range(top, top + height))
    differ = sum(1 for y in range(linux.height) for x in range(linux.width)
                 if (x, y) not in covered and linux.getpixel((x, y)) != other.getpixel((x, y)))
    faults = [f"the picture differs in {differ} pixels"] if differ else []

    for (name, index), rect in sorted(found.items()):
        # Buttons, the chooser (cm, cmd..., cmb...) and the text boxes (Text)
        # keep each system's style: their texts are read as the dark pixels
        # inside the bevel or frame.
        label = not name.startswith(("cm", "Text"))
        options = {} if label else {"inset": 5 if name.startswith("cm") else 3, "dark_only": True}
        if name.startswith("cmb"):
            rect = (rect[0], rect[1], rect[2] - DROP_DOWN_WIDTH, rect[3])
        (box, ink), (other_box, other_ink) = (text_box(linux, rect, **options),
                                              text_box(other, rect, **options))
        control = f"{window} {name}({index})"
        print(f"{control}: ink {ink} on Linux, {other_ink} in the other build")
        if box is None or other_box is None:
            if box != other_box:
                faults.append(f"{control}: text {box} on Linux, {other_box} in the other build")
            continue
        edges = [abs(a - b) for a, b in zip(box, other_box)]
        right_tolerance = TEXT_TOLERANCE + ADVANCE_ROUNDING * (box[2] - box[0])
        if max(edges[:2] + edges[3:]) > TEXT_TOLERANCE or edges[2] > right_tolerance:
            faults.append(f"{control}: text at {box} on Linux, {other_box} in the other build")
        if abs(other_ink - ink) > INK_TOLERANCE * ink:
            faults.append(f"{control}: ink {ink} on Linux, {other_ink} in the other build")
    for fault in faults:
        print(fault)
    return not faults


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "values":
        ok = values(arguments[0], arguments[1], arguments[2:] == ["all"])
    elif command == "same-values":
        ok = same_values(*arguments)
    elif command == "alike":
        ok = alike(*arguments)
    else:
        sys.exit(__doc__)
    sys.exit(0 if ok else 1)
