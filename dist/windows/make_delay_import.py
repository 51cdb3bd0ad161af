#!/usr/bin/python3
"""Writes a delay-load import library for a Windows DLL: the same functions
as mingw-w64's import library of the DLL, loaded on their first call
rather than when the program starts.

    make_delay_import.py NM DLLTOOL IMPORT_LIBRARY DLL OUTPUT
"""
import os
import subprocess
import sys
import tempfile


def main(nm, dlltool, import_library, dll, output):
    symbols = subprocess.run([nm, "--defined-only", import_library], capture_output=True,
                             text=True, check=True).stdout
    functions = sorted({line.split()[-1][len("__imp_"):] for line in symbols.splitlines()
                        if line.split() and line.split()[-1].startswith("__imp_")})
    if not functions:
        sys.exit(f"{import_library}: no functions imported from {dll}")
    with tempfile.TemporaryDirectory() as work:
        definitions = os.path.join(work, "exports.def")
        with open(definitions, "w", encoding="ascii") as file:
            file.write(f"LIBRARY {dll}\nEXPORTS\n" + "".join(f"{f}\n" for f in functions))
        subprocess.run([dlltool, "--input-def", definitions, "--dllname", dll,
                        "--output-delaylib", output], check=True, cwd=work)


if __name__ == "__main__":
    main(*sys.argv[1:])
