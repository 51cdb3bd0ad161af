#!/usr/bin/python3
"""Prints one-line deb-src entries for a Debian release, made from the deb
entries of this system's apt sources (/etc/apt/sources.list in the one-line
format, /etc/apt/sources.list.d/*.list and *.sources in deb822): every
entry of the system's own release and its -updates and -security suites,
on the same mirror, with the same components and keys, for SUITE instead.

    deb_src_entries.py SUITE
"""
import glob
import re
import sys


def one_line_entries(text):
    """(types, options, URIs, suites, components) of each one-line entry."""
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        match = re.match(r"(deb(?:-src)?)\s+(?:\[([^]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)", line)
        if match:
            kind, options, uri, suite, components = match.groups()
            options = dict(o.split("=", 1) for o in (options or "").split() if "=" in o)
            yield [kind], options, [uri], [suite], components.split()


def deb822_entries(text):
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, _, value = line.partition(":")
                name = name.strip().lower()
                fields[name] = value.strip()
        if "types" not in fields or fields.get("enabled", "yes").lower() == "no":
            continue
        options = {}
        if "signed-by" in fields and "\n" not in fields["signed-by"]:
            options["signed-by"] = fields["signed-by"]
        yield (fields["types"].split(), options, fields.get("uris", "").split(),
               fields.get("suites", "").split(), fields.get("components", "").split())


def system_release():
    with open("/etc/os-release", encoding="utf-8") as file:
        found = re.search(r"^VERSION_CODENAME=(\S+)", file.read(), re.M)
    return found.group(1).strip('"') if found else None


def main(target):
    own = system_release()
    entries = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            with open(path, encoding="utf-8") as file:
                entries += one_line_entries(file.read())
        except FileNotFoundError:
            pass
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(path, encoding="utf-8") as file:
            entries += deb822_entries(file.read())
    printed = set()
    for types, options, uris, suites, components in entries:
        if "deb" not in types:
            continue
        signed = f" [signed-by={options['signed-by']}]" if "signed-by" in options else ""
        for uri in uris:
            for suite in suites:
                # The release itself and its -updates and -security suites.
                match = re.fullmatch(re.escape(own or "") + r"(|-updates|-security)", suite)
                if not own or not match:
                    continue
                line = f"deb-src{signed} {uri} {target}{match.group(1)} {' '.join(components)}"
                if line not in printed:
                    printed.add(line)
                    print(line)


if __name__ == "__main__":
    main(sys.argv[1])
