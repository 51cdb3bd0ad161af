#!/usr/bin/python3
"""Assembles the page: a folder of static files that any web server can
serve, the same bytes from the same inputs. The program's JavaScript and
WebAssembly and Qt's loader, this folder's index.html and page.js, the web
app manifest, further files (icons, notices), and the service worker,
whose cache is named for the version and the files' contents.

    make_page.py OUTPUT_DIR PROGRAM BUILT_DIR TEMPLATE_DIR VERSION NAME SUMMARY
                 [FILE_NAME=PATH...]
"""
import hashlib
import json
import os
import shutil
import sys


def substituted(path, values):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for key, value in values.items():
        text = text.replace(f"@{key}@", value)
    return text


def main(output, program, built, templates, version, name, summary, *further):
    if os.path.isdir(output):
        shutil.rmtree(output)
    os.makedirs(output)
    values = {"PROGRAM": program, "NAME": name, "SUMMARY": summary}
    copies = {f"{program}.js": os.path.join(built, f"{program}.js"),
              f"{program}.wasm": os.path.join(built, f"{program}.wasm"),
              "qtloader.js": os.path.join(built, "qtloader.js"),
              "page.js": os.path.join(templates, "page.js")}
    copies.update(entry.split("=", 1) for entry in further)
    for file_name, path in copies.items():
        shutil.copyfile(path, os.path.join(output, file_name))
    for file_name in ("index.html", "manifest.webmanifest"):
        template = os.path.join(templates, file_name)
        if not os.path.exists(template):
            template += ".in"
        with open(os.path.join(output, file_name), "w", encoding="utf-8") as file:
            file.write(substituted(template, values))

    files = sorted(os.listdir(output))
    digest = hashlib.sha256()
    for file_name in files:
        with open(os.path.join(output, file_name), "rb") as file:
            digest.update(file_name.encode() + b"\0" + file.read())
    values["CACHE"] = f"{program}-{version}-{digest.hexdigest()[:16]}"
    values["FILES"] = ", ".join(json.dumps(f) for f in ["./"] + files)
    with open(os.path.join(output, "sw.js"), "w", encoding="utf-8") as file:
        file.write(substituted(os.path.join(templates, "sw.js.in"), values))


if __name__ == "__main__":
    main(*sys.argv[1:])
