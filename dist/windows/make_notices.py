#!/usr/bin/python3
"""Writes NOTICES.txt for the Windows downloads: what the licences of
everything built into tesk.exe ask to travel with it. The program's own
copyright file (with the notices and licences of the faces built in), then
Qt's and its third-party code's, then where the Corresponding Source is.

    make_notices.py OUTPUT VERSION COPYRIGHT QT_NOTICES SOURCE_ARCHIVE_NAME
"""
import sys

HEAD = """Тескова таблица {version}: notices

tesk.exe is free software under the GNU General Public License, version 3
or (at your option) any later version: LICENSE.txt holds its text. It is
built with parts of other people's work, whose notices and licences
follow: the faces it shows its texts in, then Qt and the code Qt carries.

The Corresponding Source of tesk.exe, the program's source and the exact
source of Qt it is built with (Debian's qt6-base source package, with
Debian's patches) and how Qt was configured, is {archive}, published with
this download.
"""


def main(output, version, copyright, qt_notices, archive):
    rule = "=" * 72
    with open(copyright, encoding="utf-8") as file:
        own = file.read().strip()
    with open(qt_notices, encoding="utf-8") as file:
        qt = file.read().strip()
    parts = [HEAD.format(version=version, archive=archive).strip(),
             rule + "\nThe program and the faces built into it (Debian's machine-readable "
             "copyright format)\n\n" + own,
             rule + "\nQt\n\n" + qt]
    with open(output, "w", encoding="utf-8", newline="\r\n") as file:
        file.write("\n\n".join(parts) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
