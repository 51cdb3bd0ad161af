#!/usr/bin/python3
"""Prints one-line deb-src entries for a Debian release, made from the deb
entries of this system's apt sources, as apt itself reads them (one-line
sources.list files and deb822 .sources files alike: apt-get indextargets):
every entry of the system's own release and its -updates and -security
suites, on the same mirror, with the same components, for SUITE instead.
apt checks them with the Debian archive keys it trusts.

    deb_src_entries.py SUITE
"""
import re
import subprocess
import sys

from debian.deb822 import Deb822


def system_release():
    with open("/etc/os-release", encoding="utf-8") as file:
        found = re.search(r"^VERSION_CODENAME=(\S+)", file.read(), re.M)
    return found.group(1).strip('"') if found else None


def main(target):
    own = system_release()
    if not own:
        sys.exit("deb_src_entries.py: this system names no release (VERSION_CODENAME)")
    targets = subprocess.run(["apt-get", "indextargets", "--no-release-info"],
                             capture_output=True, text=True, check=True).stdout
    entries = {}
    for target_of in Deb822.iter_paragraphs(targets.splitlines(keepends=True)):
        if target_of.get("Target-Of") != "deb":
            continue
        # The release itself and its -updates and -security suites.
        match = re.fullmatch(re.escape(own) + r"(|-updates|-security)", target_of["Release"])
        if not match:
            continue
        components = entries.setdefault((target_of["Repo-URI"], target + match.group(1)), [])
        if target_of.get("Component") and target_of["Component"] not in components:
            components.append(target_of["Component"])
    for (uri, suite), components in entries.items():
        print(f"deb-src {uri} {suite} {' '.join(components)}")


if __name__ == "__main__":
    main(sys.argv[1])
