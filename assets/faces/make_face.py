#!/usr/bin/python3
"""Cuts a face down to the Latin and Cyrillic blocks and gives it a family
name of its own, for the program to carry inside it.

    make_face.py SOURCE.ttf OUTPUT.ttf "FAMILY"

Both licences of the faces we take forbid a modified face to keep its
original name, and a name of our own also keeps a system's copy of the same
face from standing in for ours. The TrueType hinting programs go too: Qt's
ordinary (slight) hinting does not run them, the windows draw pixel for
pixel the same without them, and they were three quarters of PT Sans, read
into memory at every start. Without them, the face asks to be smoothed at
every size (its gasp table): PT Sans asks renderers that follow the table,
as Windows does, for unsmoothed, grid-fitted glyphs from 9 to 18 pixels,
which the programs alone made legible. Everything else (outlines, metrics,
kerning, the copyright and licence records) is kept, and the output is the
same on every run.
"""
import sys

from fontTools import subset
from fontTools.ttLib import newTable

BLOCKS = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1 Supplement
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0400, 0x052F),  # Cyrillic and Cyrillic Supplement
    (0x2000, 0x206F),  # General Punctuation: dashes, quotes, ellipsis
    (0x20AC, 0x20AC),  # euro sign
    (0x2116, 0x2116),  # numero sign
]


def main(source, output, family):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False  # see above
    font = subset.load_font(source, options)
    font.recalcTimestamp = False  # the same bytes on every build
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for first, last in BLOCKS for c in range(first, last + 1)])
    subsetter.subset(font)

    names = font["name"]
    style = (names.getDebugName(17) or names.getDebugName(2) or "Regular")
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    # The names under which a face can be asked for; 18 and 21 to 25 are
    # other forms of them, dropped rather than kept under the old name.
    names.names = [r for r in names.names if r.nameID not in (18, 21, 22, 23, 24, 25)]
    renamed = {
        1: family if style in ("Regular", "Bold", "Italic", "Bold Italic") else f"{family} {style}",
        3: f"{postscript};tesk",
        4: f"{family} {style}",
        6: postscript,
        16: family,
        17: style,
    }
    for record in names.names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    # Typographic family and style as well, so that every lookup sees the new name.
    for name_id in (16, 17):
        if not names.getName(name_id, 3, 1, 0x409):
            names.setName(renamed[name_id], name_id, 3, 1, 0x409)
    # Smoothed at every size, symmetrically (gasp version 1): no hinting
    # program is left to fit the outlines to the pixel grid.
    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x0002 | 0x0008}  # GASP_DOGRAY | GASP_SYMMETRIC_SMOOTHING
    font["gasp"] = gasp
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
