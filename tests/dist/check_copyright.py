#!/usr/bin/python3
"""Checks the copyright file the program installs: machine-readable
(python3-debian reads it as DEP-5, strictly), every licence a Files
paragraph names with its text, and the faces' notices and licences those
of the font packages' copyright files that the template's Terms-Of fields
name, as installed where the program was built.

    check_copyright.py COPYRIGHT FACES_TEMPLATE
"""
import sys

from debian import copyright as dep5
from debian.deb822 import Deb822


def read(path):
    with open(path, encoding="utf-8") as file:
        return dep5.Copyright(file, strict=True)


def licence_with_text(terms, licence):
    if licence.text:
        return licence
    return next((p.license for p in terms.all_license_paragraphs()
                 if p.license.synopsis == licence.synopsis), licence)


def main(path, template):
    installed, faults = read(path), []
    for paragraph in installed.all_files_paragraphs():
        if not licence_with_text(installed, paragraph.license).text:
            faults.append(f"no text for the licence {paragraph.license.synopsis}")
    with open(template, encoding="utf-8") as file:
        faces = list(Deb822.iter_paragraphs(file))
    for face in faces:
        terms = read(face["Terms-Of"])
        font = next(p for p in terms.all_files_paragraphs() if "*" in p.files)
        licence = licence_with_text(terms, font.license)
        shown = next((p for p in installed.all_files_paragraphs()
                      if list(p.files) == face["Files"].split()), None)
        if shown is None or shown.copyright != font.copyright \
                or shown.license.synopsis != licence.synopsis:
            faults.append(f"{face['Files']}: not the copyright and licence of {face['Terms-Of']}")
        elif licence_with_text(installed, shown.license).text != licence.text:
            faults.append(f"{face['Files']}: not the text of {licence.synopsis} that "
                          f"{face['Terms-Of']} gives")
    for fault in faults:
        print(f"FAIL: {path}: {fault}", file=sys.stderr)
    return not faults


if __name__ == "__main__":
    sys.exit(0 if main(*sys.argv[1:]) else 1)
