#!/usr/bin/python3
"""Writes a UTF-8 manual page as plain ASCII roff: every other character as
groff's escape \\[uXXXX], and for each Cyrillic letter a stand-in of Latin
letters (Bulgarian's official romanisation) for output devices without
Cyrillic glyphs, such as a terminal in the C locale.

    make_manpage.py SOURCE OUTPUT
"""
import sys

LATIN = dict(zip(
    "абвгдежзийклмнопрстуфхцчшщъьюя",
    "a b v g d e zh z i y k l m n o p r s t u f h ts ch sh sht a y yu ya".split()))


def stand_in(letter):
    lower = LATIN.get(letter.lower())
    if lower is None:
        return None
    return lower.capitalize() if letter.isupper() else lower


def main(source, output):
    with open(source, encoding="utf-8") as page:
        text = page.read()
    others = sorted({c for c in text if ord(c) > 127})
    fallbacks = "".join(f".fchar \\[u{ord(c):04X}] {stand_in(c)}\n"
                        for c in others if stand_in(c))
    body = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in text)
    # The stand-ins go after the leading comment, before anything is set.
    head_end = 0
    while body.startswith('.\\"', head_end):
        head_end = body.index("\n", head_end) + 1
    with open(output, "w", encoding="ascii") as page:
        page.write(body[:head_end] + fallbacks + body[head_end:])


if __name__ == "__main__":
    main(*sys.argv[1:])
