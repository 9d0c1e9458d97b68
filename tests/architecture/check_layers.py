#!/usr/bin/env python3
"""Checks that the source folders depend on each other in one direction only.

    check_layers.py ROOT

Every folder of the program is a library that may include and link only the folders below it:
geometry <- astronomy, catalog <- resources <- overlay <- controls <- dialog, mainwindow
<- program (mainwindow/layout depends on geometry alone, and only mainwindow uses it; fromearth
depends on geometry, astronomy and resources, and only mainwindow and program use it). The
check reads every #include "..." of every source file and every target_link_libraries of the
folders' CMakeLists.txt, and fails on an include or a link that goes up or sideways, and on an
include of a project header that does not name its folder. Prints each fault with its file and
line; exit status 1 when there is any.
"""

import os
import re
import sys

BELOW = {
    "geometry": set(),
    "astronomy": {"geometry"},
    "catalog": {"geometry"},
    "resources": {"geometry", "catalog"},
    "overlay": {"geometry", "catalog", "resources"},
    "fromearth": {"geometry", "astronomy", "catalog", "resources"},
    "controls": {"geometry", "catalog", "resources", "overlay"},
    "mainwindow/layout": {"geometry"},
    "dialog": {"geometry", "catalog", "resources", "overlay", "controls"},
    "mainwindow": {"geometry", "astronomy", "catalog", "resources", "overlay", "fromearth",
                   "controls", "mainwindow/layout"},
    "program": {"geometry", "astronomy", "catalog", "resources", "overlay", "fromearth",
                "controls", "mainwindow/layout", "dialog", "mainwindow"},
}
# The library each folder builds.
LIBRARIES = {
    "kestrune_geometry": "geometry",
    "kestrune_astronomy": "astronomy",
    "kestrune_catalog": "catalog",
    "kestrune_resources": "resources",
    "kestrune_overlay": "overlay",
    "kestrune_fromearth": "fromearth",
    "kestrune_controls": "controls",
    "kestrune_window_layout": "mainwindow/layout",
    "kestrune_dialog": "dialog",
    "kestrune_mainwindow": "mainwindow",
    "kestrune_program": "program",
}
SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)


def folder_of(path: str) -> str:
    """The layer a file or an included path belongs to: the deepest folder in BELOW."""
    parts = path.split("/")
    for depth in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:depth])
        if candidate in BELOW:
            return candidate
    return ""


def check(root: str) -> list:
    faults = []
    for layer in BELOW:
        top = os.path.join(root, layer)
        for directory, _, files in os.walk(top):
            for name in sorted(files):
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                own = folder_of(relative)
                if name == "CMakeLists.txt":
                    faults += check_links(path, relative, own)
                elif name.endswith(SOURCE_SUFFIXES):
                    faults += check_includes(path, relative, own)
    return faults


def check_includes(path: str, relative: str, own: str) -> list:
    faults = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match or match.group(1).endswith(".moc"):
                continue
            included = match.group(1)
            target = folder_of(included)
            where = f"{relative}:{number}: #include \"{included}\""
            if not target:
                faults.append(f"{where} does not name a folder of the program")
            elif target != own and target not in BELOW[own]:
                faults.append(f"{where} reaches from {own}/ to {target}/, which is not below it")
    return faults


def check_links(path: str, relative: str, own: str) -> list:
    faults = []
    with open(path, encoding="utf-8") as cmake:
        text = cmake.read()
    for match in LINK.finditer(text):
        for library in re.findall(r"\bkestrune_\w+", match.group(2)):
            target = LIBRARIES.get(library)
            if target is None:
                continue
            line = text.count("\n", 0, match.start()) + 1
            if target != own and target not in BELOW[own]:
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
