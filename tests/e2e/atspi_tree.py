#!/usr/bin/python3
"""Prints, as JSON, the accessibility tree that an application shows through AT-SPI: a list of
{"role", "name", "description"}, depth first. Runs under Debian's Python, which has pyatspi.

    atspi_tree.py APPLICATION_NAME      (DBUS_SESSION_BUS_ADDRESS set)
"""

import json
import sys

import pyatspi


def main() -> None:
    wanted = sys.argv[1].lower()
    desktop = pyatspi.Registry.getDesktop(0)
    nodes = []

    def walk(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            nodes.append({"role": child.getRoleName(), "name": child.name or "",
                          "description": child.description or ""})
            walk(child)

    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and (application.name or "").lower() == wanted:
            walk(application)
    print(json.dumps(nodes))


if __name__ == "__main__":
    main()
