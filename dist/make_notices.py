#!/usr/bin/python3
"""Writes NOTICES.txt for a download of the program built with a static Qt
(the Windows downloads, the page): what the licences of everything built
into PROGRAM ask to travel with it. The program's own copyright file (with
the notices and licences of the faces built in), then Qt's and its
third-party code's, then any further notices, then where the Corresponding
Source is.

    make_notices.py OUTPUT VERSION PROGRAM COPYRIGHT QT_NOTICES SOURCE_ARCHIVE_NAME
                    [TITLE=FILE...]
"""
import sys

HEAD = """Тескова таблица {version}: notices

{program} is free software under the GNU General Public License, version 3
or (at your option) any later version: LICENSE.txt holds its text. It is
built with parts of other people's work, whose notices and licences
follow: the faces it shows its texts in, then Qt and the code Qt carries{more}.

The Corresponding Source of {program}, the program's source and the exact
source of Qt it is built with (Debian's qt6-base source package, with
Debian's patches) and how Qt was configured, is {archive}, published with
this download.
"""


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read().strip()


def main(output, version, program, copyright, qt_notices, archive, *further):
    rule = "=" * 72
    further = [entry.partition("=")[::2] for entry in further]
    more = "".join(f", then {title}" for title, _ in further)
    parts = [HEAD.format(version=version, program=program, archive=archive, more=more).strip(),
             rule + "\nThe program and the faces built into it (Debian's machine-readable "
             "copyright format)\n\n" + read(copyright),
             rule + "\nQt\n\n" + read(qt_notices)]
    parts += [f"{rule}\n{title[0].upper()}{title[1:]}\n\n{read(path)}" for title, path in further]
    with open(output, "w", encoding="utf-8", newline="\r\n") as file:
        file.write("\n\n".join(parts) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
