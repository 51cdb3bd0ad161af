#!/usr/bin/python3
"""Writes the Corresponding Source of a download as one tar.xz, the same
bytes whenever and wherever it runs: the program's source tree as git
knows it, under FOLDER/, and the files of Qt's source as built, under
FOLDER/qt/ (Debian's source package and how it was configured). Every
entry is dated DATE at midnight, owned by nobody in particular, in sorted
order.

    make_source_archive.py OUTPUT FOLDER DATE SOURCE_DIR QT_SOURCE_DIR
"""
import calendar
import io
import os
import subprocess
import sys
import tarfile
import time


def add(archive, name, path, stamp):
    info = tarfile.TarInfo(name)
    info.mtime = stamp
    info.uid = info.gid = 0
    info.uname = info.gname = ""
    executable = os.stat(path).st_mode & 0o111
    info.mode = 0o755 if executable else 0o644
    with open(path, "rb") as file:
        data = file.read()
    info.size = len(data)
    archive.addfile(info, io.BytesIO(data))


def main(output, folder, date, source, qt_source):
    stamp = calendar.timegm(time.strptime(date, "%Y-%m-%d"))
    files = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                            "--exclude-standard"], capture_output=True, check=True).stdout
    entries = [(f"{folder}/{name}", os.path.join(source, name))
               for name in files.decode().split("\0") if name
               and os.path.isfile(os.path.join(source, name))]
    entries += [(f"{folder}/qt/{name}", os.path.join(qt_source, name))
                for name in os.listdir(qt_source)]
    with open(output, "wb") as raw:
        with tarfile.open(fileobj=raw, mode="w:xz", format=tarfile.GNU_FORMAT) as archive:
            for name, path in sorted(entries):
                add(archive, name, path, stamp)


if __name__ == "__main__":
    main(*sys.argv[1:])
