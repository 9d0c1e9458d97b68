#!/usr/bin/env python3
"""Checks that the source folders depend on each other in one direction only.

    check_layers.py ROOT

ROOT/layers.txt lists the program's folders, lowest first; each folder is a library that may
include and link only the folders on the lines above its own. The check reads every #include
"..." of every source file and every target_link_libraries of the folders' CMakeLists.txt, and
fails on an include or a link that goes up or sideways, and on an include of a project header
that does not name its folder. Prints each fault with its file and line; exit status 1 when
there is any.
"""

import os
import re
import sys



def read_layers(root: str) -> dict:
    """Each folder of ROOT/layers.txt with the set of folders below it."""
    below = {}
    lower = set()
    with open(os.path.join(root, "layers.txt"), encoding="utf-8") as layers:
        for line in layers:
            folders = line.split("#", 1)[0].split()
            for folder in folders:
                below[folder] = set(lower)
            lower.update(folders)
    return below


def library_of(folder: str) -> str:
    """The library a folder builds: kestrune_ and the folder's path with / written _."""
    return "kestrune_" + folder.replace("/", "_")


SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)


def folder_of(path: str, below: dict) -> str:
    """The layer a file or an included path belongs to: the deepest folder of the layers."""
    parts = path.split("/")
    for depth in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:depth])
        if candidate in below:
            return candidate
    return ""


def check(root: str) -> list:
    below = read_layers(root)
    faults = []
    for layer in below:
        top = os.path.join(root, layer)
        for directory, _, files in os.walk(top):
            for name in sorted(files):
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                own = folder_of(relative, below)
                if name == "CMakeLists.txt":
                    faults += check_links(path, relative, own, below)
                elif name.endswith(SOURCE_SUFFIXES):
                    faults += check_includes(path, relative, own, below)
    return faults


def check_includes(path: str, relative: str, own: str, below: dict) -> list:
    faults = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match or match.group(1).endswith(".moc"):
                continue
            included = match.group(1)
            target = folder_of(included, below)
            where = f"{relative}:{number}: #include \"{included}\""
            if not target:
                faults.append(f"{where} does not name a folder of the program")
            elif target != own and target not in below[own]:
                faults.append(f"{where} reaches from {own}/ to {target}/, which is not below it")
    return faults


def check_links(path: str, relative: str, own: str, below: dict) -> list:
    faults = []
    with open(path, encoding="utf-8") as cmake:
        text = cmake.read()
    libraries = {library_of(folder): folder for folder in below}
    for match in LINK.finditer(text):
        for library in re.findall(r"\bkestrune_\w+", match.group(2)):
            target = libraries.get(library)
            if target is None:
                continue
            line = text.count("\n", 0, match.start()) + 1
            if target != own and target not in below[own]:
                faults.append(f"{relative}:{line}: {match.group(1)} links {library} from {own}/, "
                              f"which {target}/ is not below")
    return faults


def main() -> int:
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
