"""Where the helpers find the built program, the label renderer, the maps, and where a failing test
leaves its screen: what CTest passes in the environment, else the places scripts/build.sh builds
into, in this repository."""

import os

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
BUILD = os.path.join(REPOSITORY, "build")

BINARY = os.environ.get("KESTRUNE_BINARY", os.path.join(BUILD, "kestrune"))
RENDER_LABEL = os.environ.get("KESTRUNE_RENDER_LABEL", os.path.join(BUILD, "tests", "render_label"))
MAPS = os.environ.get("KESTRUNE_MAPS",
                      os.path.join(REPOSITORY, "src", "system", "resources", "maps"))
ARTIFACTS = os.environ.get("KESTRUNE_ARTIFACTS", os.path.join(BUILD, "e2e-artifacts"))
FIRST_FRAME_PROBE = os.path.join(BUILD, "bench", "first_frame_probe")
BARE_WINDOW = os.path.join(BUILD, "bench", "bare_window")
