#!/usr/bin/env python3
"""Checks that the source folders depend on each other in one direction only.

    check_layers.py ROOT

ROOT/layers.txt lists the program's folders, lowest first, each by its place under ROOT/src/: a
group of folders of one role, then the folder's own path in the group ("features/sunlight",
"windows/mainwindow/layout"). A folder is known by its path in its group, which its files' includes
name ("sunlight/Sunlight.h") and its library's name spells (kestrune_sunlight); each folder is a
library that may include and link only the folders on the lines above its own. The check reads
every #include "..." of every source file and every target_link_libraries of the folders'
CMakeLists.txt, and fails on an include or a link that goes up or sideways, on an include of a
project header that does not name its folder, and on a folder of src/ with a CMakeLists.txt that
layers.txt does not list. Prints each fault with its file and line; exit status 1 when there is
any.
"""

import os
import re
import sys



def name_of(place: str) -> str:
    """A folder's name, its path in its group: the place under src/ without the group."""
    return place.split("/", 1)[1]


def read_layers(root: str) -> tuple:
    """The folders of ROOT/layers.txt: each folder's name with the set of names below it, and each
    name's place under src/."""
    below = {}
    places = {}
    lower = set()
    with open(os.path.join(root, "layers.txt"), encoding="utf-8") as layers:
        for line in layers:
            names = []
            for place in line.split("#", 1)[0].split():
                names.append(name_of(place))
                places[name_of(place)] = place
                below[name_of(place)] = set(lower)
            lower.update(names)
    return below, places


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
    below, places = read_layers(root)
    listed = set(places.values())
    source = os.path.join(root, "src")
    faults = []
    for directory, _, files in os.walk(source):
        place = os.path.relpath(directory, source).replace(os.sep, "/")
        if "CMakeLists.txt" in files and place not in listed:
            faults.append(f"src/{place}/CMakeLists.txt: src/{place}/ is not in layers.txt")
        for name in sorted(files):
            relative = f"{place}/{name}"
            own = folder_of(name_of(relative), below) if "/" in place else ""
            if not own:
                continue
            path = os.path.join(directory, name)
            if name == "CMakeLists.txt":
                faults += check_links(path, "src/" + relative, own, below)
            elif name.endswith(SOURCE_SUFFIXES):
                faults += check_includes(path, "src/" + relative, own, below)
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
