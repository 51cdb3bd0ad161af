#!/usr/bin/python3
"""Writes the notices of Qt and of the third-party code built into a static
Qt configured as tools/build-qt does, for Windows or for WebAssembly: for
each component, what its qt_attribution.json in the qtbase source says
(name, version, copyright, licence) and the text of its licence.

    qt_notices.py windows|wasm QTBASE_SOURCE_DIR QT_VERSION OUTPUT
"""
import json
import os
import sys

# The folders of qtbase's source whose code the configuration builds into
# Core, Gui, Widgets and a system's platform and style plugins. Left out:
# what serves other systems (Android, xcb, macOS, D-Bus, Vulkan, OpenGL,
# forkfd), what the configuration turns off (network's libpsl, the Markdown
# reader md4c, the MIME database), ARM's pixman, and what only Qt Test
# carries.
BUILT_IN = [
    "src/3rdparty/blake2", "src/3rdparty/double-conversion",
    "src/3rdparty/easing", "src/3rdparty/freetype", "src/3rdparty/harfbuzz-ng", "src/3rdparty/icc",
    "src/3rdparty/libjpeg", "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md5",
    "src/3rdparty/pcre2", "src/3rdparty/rfc6234", "src/3rdparty/sha1", "src/3rdparty/sha3",
    "src/3rdparty/siphash", "src/3rdparty/tinycbor", "src/3rdparty/zlib", "src/corelib/text",
    "src/gui/painting", "src/gui/rhi", "src/gui/text",
]
# Each system's own: the windows platform's Direct3D allocator. (The wasm
# platform's fonts are left out of its build: dist/web/qt-without-fonts.patch.)
OWN = {"windows": ["src/3rdparty/D3D12MemoryAllocator"], "wasm": []}
# What the program is called where it is built with that Qt.
PROGRAM = {"windows": "tesk.exe", "wasm": "the page's tesk.wasm"}


def components(system, source):
    for folder in sorted(BUILT_IN + OWN[system]):
        with open(os.path.join(source, folder, "qt_attribution.json"), encoding="utf-8") as file:
            found = json.loads(file.read(), strict=False)
        for entry in found if isinstance(found, list) else [found]:
            yield folder, entry


def licence_texts(source, folder, entry):
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    for name in files:
        with open(os.path.join(source, folder, name), encoding="utf-8", errors="replace") as file:
            yield file.read().strip()


def main(system, source, version, output):
    rule = "-" * 72
    program = PROGRAM[system]
    parts = [
        f"Qt {version} (qtbase), by The Qt Company Ltd. and other contributors, is built into\n"
        f"{program} under the GNU General Public License version 3 (GPL-3.0-only), the\n"
        "licence whose text LICENSE.txt holds. Qt's source, as built, is part of the\n"
        f"Corresponding Source of {program}.\n\n"
        "Qt carries the following third-party code, under the licences given."]
    for folder, entry in components(system, source):
        head = [entry.get("Name", entry.get("Id", folder))]
        if entry.get("Version"):
            head[0] += " " + str(entry["Version"])
        head.append(f"In qtbase's {folder}. Licence: {entry.get('License', 'see below')}")
        copyright = entry.get("Copyright")
        if isinstance(copyright, list):
            copyright = "\n".join(copyright)
        if copyright:
            head.append(copyright.strip())
        parts.append("\n".join([rule] + head + [""] + list(licence_texts(source, folder, entry))))
    with open(output, "w", encoding="utf-8", newline="\r\n") as file:
        file.write("\n\n".join(parts) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
