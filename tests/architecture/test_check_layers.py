"""The layer check passes on the program's own tree and finds every kind of fault in a small tree
made to break the rules (faulty-tree/)."""

import os
import unittest

from check_layers import check

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.environ.get("KESTRUNE_SOURCE_ROOT", os.path.join(HERE, "..", ".."))


class CheckLayersTest(unittest.TestCase):
    def test_the_program_depends_downwards_only(self):
        self.assertEqual(check(ROOT), [])

    def test_every_kind_of_fault_is_found(self):
        faults = check(os.path.join(HERE, "faulty-tree"))
        self.assertEqual(sorted(faults), sorted([
            'src/computation/catalog/Bare.h:2: #include "MapFrame.h" does not name a folder of '
            'the program',
            'src/windows/dialog/CMakeLists.txt:2: kestrune_dialog links kestrune_mainwindow from '
            'dialog/, which mainwindow/ is not below',
            'src/windows/dialog/Sideways.cpp:3: #include "mainwindow/TForm1State.h" reaches from '
            'dialog/ to mainwindow/, which is not below it',
            'src/computation/planner/Sideways.h:3: #include "resources/FeatureIndex.h" reaches '
            'from planner/ to resources/, which is not below it',
            'src/interface/overlay/Upward.cpp:3: #include "mainwindow/TForm1.h" reaches from '
            'overlay/ to mainwindow/, which is not below it',
            'src/features/unlisted/CMakeLists.txt: src/features/unlisted/ is not in layers.txt',
]))


if __name__ == "__main__":
    unittest.main()
