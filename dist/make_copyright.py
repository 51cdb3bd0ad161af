#!/usr/bin/python3
"""Writes the copyright file of the built program (machine-readable, DEP-5):
debian/copyright, the source's, with the paragraphs of the faces built into
the program added from their template. A field "Terms-Of: FILE" of the
template stands for the copyright notice and licence of the "Files: *"
paragraph of FILE, the machine-readable copyright file of the font package
a face is cut from, as installed where the program is built: it becomes the
paragraph's Copyright and License fields, and the licence's text is added
at the end as a stand-alone License paragraph. Lines of the template that
begin with "#" are its own comments.

With --built-using, also writes SUBSTVARS, the substitution variable
tesk:Static-Built-Using for the Debian package: the source packages, with
their versions, of the font packages named.

    make_copyright.py SOURCE_COPYRIGHT FACES_TEMPLATE OUTPUT [--built-using SUBSTVARS]
"""
import re
import subprocess
import sys

from debian import copyright as dep5
from debian.deb822 import Deb822


def read(path):
    with open(path, encoding="utf-8") as file:
        return dep5.Copyright(file, strict=True)


def terms_of(path):
    """The copyright notice and licence, with its text, of the "Files: *"
    paragraph of the copyright file at `path`."""
    terms = read(path)
    main = next((p for p in terms.all_files_paragraphs() if "*" in p.files), None)
    if main is None:
        sys.exit(f"{path}: no Files: * paragraph")
    licence = main.license
    if not licence.text:
        licence = next((p.license for p in terms.all_license_paragraphs()
                        if p.license.synopsis == licence.synopsis), licence)
    if not licence.text:
        sys.exit(f"{path}: no text for the licence {licence.synopsis}")
    return main.copyright, licence


def static_built_using(copyright_files):
    """The source packages and versions of the packages whose copyright
    files these are (/usr/share/doc/PACKAGE/copyright)."""
    packages = [re.fullmatch(r"/usr/share/doc/([^/]+)/copyright", path).group(1)
                for path in copyright_files]
    shown = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} (= ${source:Version})\\n"]
                           + packages, capture_output=True, text=True, check=True).stdout
    return ", ".join(shown.split("\n")[:-1])


def main(source, template, output, *options):
    written = read(source)
    texts, used = {}, []
    with open(template, encoding="utf-8") as file:
        faces = list(Deb822.iter_paragraphs(file))
    for face in faces:
        path = face["Terms-Of"]
        copyright, licence = terms_of(path)
        paragraph = dep5.FilesParagraph.create(face["Files"].split(), copyright,
                                               dep5.License(licence.synopsis))
        paragraph.comment = face["Comment"]
        written.add_files_paragraph(paragraph)
        texts.setdefault(licence.synopsis, licence)
        used.append(path)
    for licence in texts.values():
        written.add_license_paragraph(dep5.LicenseParagraph.create(licence))
    with open(output, "w", encoding="utf-8") as file:
        written.dump(file)

    if options:
        if options[0] != "--built-using" or len(options) != 2:
            sys.exit(__doc__)
        with open(options[1], "w", encoding="utf-8") as file:
            file.write(f"tesk:Static-Built-Using={static_built_using(used)}\n")


if __name__ == "__main__":
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
