#!/usr/bin/python3
"""Writes a zip of files under one folder, the same bytes from the same
files whenever and wherever it runs: every entry dated DATE at midnight,
with the same permissions, and no other time or attribute recorded.

    make_zip.py OUTPUT FOLDER DATE(YYYY-MM-DD) NAME=FILE...
"""
import sys
import zipfile


def main(output, folder, date, *entries):
    year, month, day = map(int, date.split("-"))
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for entry in entries:
            name, _, path = entry.partition("=")
            info = zipfile.ZipInfo(f"{folder}/{name}", (year, month, day, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as file:
                archive.writestr(info, file.read())


if __name__ == "__main__":
    main(*sys.argv[1:])
