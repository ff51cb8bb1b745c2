#!/usr/bin/env python3
"""The layer check on small trees: each case is one file with the line that
must (or must not) be reported."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layers")

# (file, its text, the line number reported, or None when it is allowed)
CASES = [
    ("platform/gdi/A.cpp", '#include "platform/gdi/B.h"\n#include "common/Pallete.h"\n', 2),
    ("platform/desktop/A.cpp", '#include "unit/frmMain.h"\n', 1),
    ("platform/text/A.cpp", '#include "platform/ui/MessageBox.h"\n', 1),
    ("platform/text/A.cpp", "#include <QString>\n#include <QWidget>\n", 2),
    ("common/core/A.cpp", '#include "common/frmMainBase.h"\n', 1),
    ("common/core/A.h", "#include <QImage>\n\nclass QDialog;\n", 3),
    ("common/core/A.h", "#include <QtWidgets/QApplication>\n", 1),
    ("common/A.cpp", '#include "common/core/FillBrush.h"\n#include "mosaic/frmMain.h"\n', 2),
    ("mosaic/A.cpp", '#include "common/frmMainBase.h"\n#include "motif/frmMain.h"\n', 2),
    ("mosaic/A.cpp", '#include "unit/shapes/cShape.h"\n', 1),
    ("unit/shapes/A.cpp", '#include "common/core/ShellGlobals.h"\n#include "unit/Globals.h"\n', 2),
    ("unit/shapes/A.cpp", '#include "common/Pallete.h"\n', 1),
    ("unit/shapes/A.cpp", "#include <QPrinter>\n", 1),
    ("unit/shapes/A.cpp", "void Paint(QWidget* w);\n", 1),
    # Allowed.
    ("unit/A.cpp", '#include "unit/shapes/cShape.h"\n#include "common/frmMainBase.h"\n#include <QWidget>\n', None),
    ("platform/ui/A.cpp", '#include "platform/gdi/Color.h"\n#include <QDialog>\n', None),
    ("common/core/A.cpp", '// not a QWidget\nconst char* s = "QDialog";\n#include "platform/text/FileStatus.h"\n', None),
    ("unit/shapes/A.cpp", '#include "cShape.h"\n#include "A.moc"\n', None),
]


class CheckLayers(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_cases(self):
        for path, text, line in CASES:
            with self.subTest(path=path, text=text):
                code, out = self.run_on({path: text, "unit/shapes/cShape.h": "#pragma once\n"})
                if line is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{path}:{line}:", out)
                    self.assertEqual(out.count(f"{path}:"), 1, out)

    def test_repository_passes(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
