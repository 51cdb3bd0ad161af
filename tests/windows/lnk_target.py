#!/usr/bin/python3
"""Checks that a Windows shortcut (.lnk, the Shell Link format) points at a
file: its LinkInfo's local base path and common path suffix, compared
without regard to case, as Windows compares paths. Where the LinkInfo holds
the path in the system's code page only, and that code page has no letter
for some of its characters (Wine writes "?" for them, where Windows adds a
Unicode form), the path is taken as the working folder the shortcut names
in Unicode and the file name, provided the code-page form agrees with it.

    lnk_target.py LNK EXPECTED_WINDOWS_PATH
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")
HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2
# The StringData strings, in their order, and whether they are UTF-16.
STRINGS = {0x4: "name", 0x8: "relative path", 0x10: "working folder", 0x20: "arguments",
           0x40: "icon"}
IS_UNICODE = 0x80
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x1


def c_string(data, offset, wide=False):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    # The system's code page; our paths are ASCII in that part.
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


def target(data):
    """The target's path, and whether the code page could hold it all."""
    size, clsid, flags = struct.unpack_from("<I16sI", data)
    if size != HEADER_SIZE or clsid != LINK_CLSID:
        sys.exit("not a shell link")
    offset = HEADER_SIZE
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & HAS_LINK_INFO:
        sys.exit("the shortcut has no LinkInfo")
    info = data[offset:]
    info_size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", info)
    if not info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        sys.exit("the shortcut points at no local path")
    if header >= 0x24:  # the Unicode forms follow
        base_wide, suffix_wide = struct.unpack_from("<2I", info, 0x1C)
        return c_string(info, base_wide, True) + c_string(info, suffix_wide, True)
    path = c_string(info, base) + c_string(info, suffix)
    if "?" not in path:
        return path
    strings, offset = {}, offset + info_size
    for bit, name in STRINGS.items():
        if flags & bit:
            count = struct.unpack_from("<H", data, offset)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[offset + 2:offset + 2 + count * width]
            # (Counted, and some writers end them with a NUL as well.)
            strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            offset += 2 + count * width
    folder = strings.get("working folder", "")
    whole = folder.rstrip("\\") + "\\" + path.rsplit("\\", 1)[-1]
    same_shape = len(whole) == len(path) and all(
        a == b or b == "?" for a, b in zip(whole.casefold(), path.casefold()))
    return whole if same_shape else path


def main(lnk, expected):
    with open(lnk, "rb") as file:
        found = target(file.read())
    if found.casefold() != expected.casefold():
        sys.exit(f"the shortcut points at {found!r}, not {expected!r}")


if __name__ == "__main__":
    main(*sys.argv[1:])
