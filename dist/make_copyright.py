#!/usr/bin/python3
"""Writes the package's copyright file (machine-readable, DEP-5) from its
template. A line "Terms-Of: FILE" of the template stands for the copyright
notice and licence of the "Files: *" paragraph of FILE, another package's
machine-readable copyright file: it becomes that paragraph's Copyright and
License fields, and the licence's text is added at the end as a stand-alone
License paragraph.

    make_copyright.py TEMPLATE OUTPUT

The package's copyright file is debian/copyright, written by hand with
`python3 dist/make_copyright.py dist/copyright.in debian/copyright` when the
template changes or a font package's copyright file does; a test sees that
it is current.
"""
import re
import sys


def paragraphs(text):
    """The paragraphs of a DEP-5 file, each a dict of field name to value;
    continuation lines stay in the value as written, with their newlines."""
    for block in re.split(r"\n[ \t]*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line
            elif not line.startswith("#"):
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        yield fields


def terms_of(path):
    """(Copyright value, licence name, licence text) of the "Files: *"
    paragraph of the copyright file at `path`."""
    with open(path, encoding="utf-8") as file:
        found = list(paragraphs(file.read()))
    if not found or not found[0].get("Format", "").startswith(
            "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"):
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


def main(template, output):
    with open(template, encoding="utf-8") as file:
        lines = file.read().splitlines()
    texts = {}
    result = []
    for line in lines:
        if line.startswith("Terms-Of:"):
            copyright, name, text = terms_of(line.partition(":")[2].strip())
            result += [f"Copyright: {copyright}", f"License: {name}"]
            texts.setdefault(name, text)
        else:
            result.append(line)
    for name, text in texts.items():
        result += ["", f"License: {name}", text]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(result) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
