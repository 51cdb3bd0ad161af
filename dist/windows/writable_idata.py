#!/usr/bin/python3
"""Gives a PE executable's .idata section back its write permission, where
the linker left it out: GNU ld 2.44 (sourceware bug 32264, mended in 2.45)
links .idata read-only, and the delay-load helper, which writes there the
address of each function it loads, then faults on the first delay-loaded
call. An .idata already writable, as older and newer linkers leave it, is
left as it is.

    writable_idata.py EXE
"""
import struct
import sys

WRITE = 0x80000000  # IMAGE_SCN_MEM_WRITE


def main(path):
    with open(path, "r+b") as file:
        image = bytearray(file.read())
        header = struct.unpack_from("<I", image, 0x3C)[0]
        if image[header:header + 4] != b"PE\0\0":
            sys.exit(f"{path}: not a PE image")
        sections, optional = struct.unpack_from("<H12xH", image, header + 6)
        table = header + 24 + optional
        for index in range(sections):
            entry = table + 40 * index
            if image[entry:entry + 8].rstrip(b"\0") == b".idata":
                flags = struct.unpack_from("<I", image, entry + 36)[0]
                if not flags & WRITE:
                    struct.pack_into("<I", image, entry + 36, flags | WRITE)
                    file.seek(0)
                    file.write(image)
                return
        sys.exit(f"{path}: no .idata section")


if __name__ == "__main__":
    main(*sys.argv[1:])
