#!/usr/bin/python3
"""Writes the notices of Emscripten's runtime built into the page's
tesk.wasm: the C and C++ libraries, the compiler's runtime and the memory
allocator under system/lib/, and Emscripten's own glue, as Debian's
emscripten package gives them in its machine-readable copyright file.

    runtime_notices.py EMSCRIPTEN_COPYRIGHT OUTPUT
"""
import sys

from debian import copyright as dep5


def built_in(paragraph):
    return any(glob == "*" or glob.startswith("system/lib/") for glob in paragraph.files)


def main(source, output):
    with open(source, encoding="utf-8") as file:
        terms = dep5.Copyright(file, strict=False)
    parts, named = [], set()
    for paragraph in terms.all_files_paragraphs():
        if not built_in(paragraph):
            continue
        lines = ["Files: " + " ".join(paragraph.files), "Copyright: " + paragraph.copyright.strip(),
                 "License: " + paragraph.license.synopsis]
        if paragraph.license.text:
            lines.append(paragraph.license.text.strip())
        named.update(word for word in paragraph.license.synopsis.replace(",", " ").split()
                     if word not in ("or", "and", "with"))
        parts.append("\n".join(lines))
    for paragraph in terms.all_license_paragraphs():
        if paragraph.license.synopsis in named and paragraph.license.text:
            parts.append(f"License: {paragraph.license.synopsis}\n{paragraph.license.text.strip()}")
    with open(output, "w", encoding="utf-8") as file:
        file.write("Emscripten's runtime (Debian's emscripten package), as built into tesk.wasm\n\n"
                   + "\n\n".join(parts) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
