"""Tests of tools/check-layers.py on small planted trees."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-layers.py"

LAYERS = """\
low
low/inner
mid
top: low
"""


class CheckLayers(unittest.TestCase):
    def run_on(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as directory:
            root = pathlib.Path(directory)
            (root / "tools").mkdir()
            (root / "tools" / "layers.txt").write_text(layers)
            for name, text in files.items():
                path = root / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            result = subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)],
                                    capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_includes_that_run_down_pass(self):
        code, output = self.run_on({
            "low/A.h": "#pragma once\n",
            "low/inner/B.h": '#include "low/A.h"\n',
            "mid/C.cpp": '#include "low/inner/B.h"\n#include "mid/C.h"\n#include <vector>\n',
            "top/D.cpp": '#include "low/A.h"\n',
            "tests/T.cpp": '#include "top/D.h"\n',
        })
        self.assertEqual((code, output), (0, ""))

    def test_an_include_that_runs_up_is_refused_with_file_line_and_folders(self):
        code, output = self.run_on({"low/A.cpp": '#include <string>\n\n#include "mid/C.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(output, "low/A.cpp:3: includes mid/C.h: low may not include mid\n")

    def test_a_sub_folder_is_a_layer_of_its_own(self):
        code, output = self.run_on({"low/A.h": '#include "low/inner/B.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("low may not include low/inner", output)

    def test_a_named_list_allows_only_its_folders(self):
        code, output = self.run_on({"top/D.cpp": '#include "mid/C.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("top/D.cpp:1: includes mid/C.h: top may not include mid", output)

    def test_a_source_outside_every_folder_is_refused(self):
        code, output = self.run_on({"stray/E.cpp": "\n"})
        self.assertEqual(code, 1)
        self.assertIn("stray/E.cpp: lies in no folder", output)

    def test_a_list_that_names_a_later_folder_is_refused(self):
        code, output = self.run_on({}, layers="low: mid\nmid\n")
        self.assertEqual(code, 2)
        self.assertIn("may only name earlier folders, not mid", output)


if __name__ == "__main__":
    unittest.main()
