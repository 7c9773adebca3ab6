#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

Each folder of the programs is one library. A file may include from its own folder and from the
folders its folder builds on, directly or through others; nothing else, so that the libraries
stack without a cycle. Folders at the same level do not see each other unless the table says so.
Usage: check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

# One line per folder, lowest first: the folder, then the folders it builds on (as its
# CMakeLists links them).
LAYERS = """
core/base
core/app            core/base
core/fingers        core/base
core/course         core/app core/fingers
core/import         core/course
core/typing         core/course
core/keyboard       core/course
core/help           core/course
core/stats          core/typing
core/port           core/base
core/companion      core/port
core/speedtest      core/stats core/keyboard
core/words          core/base
core/train          core/words core/course core/stats
core/guide          core/train core/keyboard core/typing
shared              core/speedtest core/guide core/help core/companion
tutor/base          shared
tutor/resources
tutor/typing        tutor/base
tutor/keyboard      tutor/base
tutor/stats         tutor/base
tutor/dialogs       tutor/keyboard tutor/stats
tutor/speedtest     tutor/stats tutor/typing
tutor/frame         tutor/dialogs tutor/typing tutor/speedtest
tutor/companion     tutor/frame
tutor/app           tutor/companion
helpviewer          shared
zavtool             shared core/import
"""

TOPS = ("core", "shared", "tutor", "helpviewer", "zavtool")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table():
    direct, below = {}, {}
    for line in LAYERS.strip().splitlines():
        folder, *uses = line.split()
        direct[folder] = uses
        for used in uses:
            if used not in below:
                sys.exit(f"check_layers: {folder} builds on {used}, which is not above it in the table")
        # Everything a folder builds on, directly or through the folders it names.
        below[folder] = set(uses).union(*(below[used] for used in uses))
    return direct, below


def folder_of(path, below):
    """The table's folder that holds `path`: the longest one that is a prefix of it."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in below:
            return folder
        parts.pop()
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    direct, below = read_table()
    faults = []
    for top in TOPS:
        for walk_dir, dirs, names in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(walk_dir, name), root).replace(os.sep, "/")
                own = folder_of(path, below)
                if own is None:
                    faults.append(f"{path}: its folder is not in the table of scripts/check_layers.py")
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        # A name without a folder is generated beside the file (ui_*.h).
                        if not match or match.group(1).split("/")[0] not in TOPS:
                            continue
                        included = match.group(1)
                        target = folder_of(included, below)
                        if target == own or target in below[own]:
                            continue
                        uses = " ".join(direct[own])
                        layers = f"builds only on {uses} (and what they build on)" if uses else \
                            "builds on nothing"
                        faults.append(f'{path}:{number}: #include "{included}" is not below '
                                      f"{own}, which {layers}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check_layers: {len(faults)} include(s) reach a layer that is not below their own",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
