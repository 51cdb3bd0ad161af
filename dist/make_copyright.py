#!/usr/bin/python3
"""Writes the copyright file of the built program (machine-readable, DEP-5):
debian/copyright, the source's, with the paragraphs of the faces built into
the program added from their template. A line "Terms-Of: FILE" of the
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

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"


def blocks(text):
    """The paragraphs of a DEP-5 file as written, without comment lines."""
    text = "\n".join(line for line in text.splitlines() if not line.startswith("#"))
    return [block for block in re.split(r"\n[ \t]*\n", text.strip()) if block.strip()]


def fields(block):
    """A paragraph's fields, name to value; continuation lines stay in the
    value as written, with their newlines."""
    found, name = {}, None
    for line in block.splitlines():
        if line[:1] in (" ", "\t") and name:
            found[name] += "\n" + line
        else:
            name, _, value = line.partition(":")
            found[name] = value.strip()
    return found


def terms_of(path):
    """(Copyright value, licence name, licence text) of the "Files: *"
    paragraph of the copyright file at `path`."""
    with open(path, encoding="utf-8") as file:
        found = [fields(block) for block in blocks(file.read())]
    if not found or not found[0].get("Format", "").startswith(FORMAT):
        sys.exit(f"{path}: not a machine-readable copyright file")
    main = next((p for p in found if "*" in p.get("Files", "").split()), None)
    if main is None or "Copyright" not in main or "License" not in main:
        sys.exit(f"{path}: no Files: * paragraph with Copyright and License")
    name, _, text = main["License"].partition("\n")
    if not text:
        text = next((p["License"].partition("\n")[2] for p in found
                     if "Files" not in p and p.get("License", "").partition("\n")[0] == name),
                    "")
    if not text:
        sys.exit(f"{path}: no text for the licence {name}")
    return main["Copyright"], name, text


def static_built_using(copyright_files):
    """The source packages and versions of the packages whose copyright
    files these are (/usr/share/doc/PACKAGE/copyright)."""
    packages = [re.fullmatch(r"/usr/share/doc/([^/]+)/copyright", path).group(1)
                for path in copyright_files]
    shown = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} (= ${source:Version})\\n"]
                           + packages, capture_output=True, text=True, check=True).stdout
    return ", ".join(shown.split("\n")[:-1])


def main(source, template, output, *options):
    with open(source, encoding="utf-8") as file:
        own = blocks(file.read())
    with open(template, encoding="utf-8") as file:
        faces = blocks(file.read())
    header, own_files = own[0], [b for b in own[1:] if b.startswith("Files:")]
    own_licences = [b for b in own[1:] if not b.startswith("Files:")]

    added, texts, used = [], {}, []
    for block in faces:
        lines = []
        for line in block.splitlines():
            if line.startswith("Terms-Of:"):
                path = line.partition(":")[2].strip()
                copyright, name, text = terms_of(path)
                lines += [f"Copyright: {copyright}", f"License: {name}"]
                texts.setdefault(name, text)
                used.append(path)
            else:
                lines.append(line)
        added.append("\n".join(lines))
    licences = [f"License: {name}\n{text}" for name, text in texts.items()]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n\n".join([header] + own_files + added + own_licences + licences) + "\n")

    if options:
        if options[0] != "--built-using" or len(options) != 2:
            sys.exit(__doc__)
        with open(options[1], "w", encoding="utf-8") as file:
            file.write(f"tesk:Static-Built-Using={static_built_using(used)}\n")


if __name__ == "__main__":
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
