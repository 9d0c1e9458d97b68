"""The accessibility tree that an application shows through AT-SPI, as a screen reader sees it: a
list of {"role", "name", "description"}, depth first.

accessibility_tree() reads it in a process of its own, under Debian's Python, which has pyatspi;
that process runs this file:

    /usr/bin/python3 atspi_tree.py APPLICATION_NAME      (DBUS_SESSION_BUS_ADDRESS set)

and prints the tree as JSON.
"""

import json
import subprocess
import sys

DEBIAN_PYTHON = "/usr/bin/python3"


READ_ATTEMPTS = 3


def accessibility_tree(application: str, env: dict) -> list:
    # A walk can fail when the application adds or removes a window or a widget under it (a new
    # window being built, a tooltip closing); the tree is then read again.
    for attempt in range(READ_ATTEMPTS):
        result = subprocess.run([DEBIAN_PYTHON, __file__, application], capture_output=True,
                                text=True, env=env)
        if result.returncode == 0:
            return json.loads(result.stdout)
    raise AssertionError(f"the accessibility tree of {application} could not be read "
                         f"{READ_ATTEMPTS} times: {result.stderr.strip()}")


def main() -> None:
    import pyatspi  # only in the reading process: Debian's Python has it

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
