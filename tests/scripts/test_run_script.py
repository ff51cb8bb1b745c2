#!/usr/bin/env python3
"""scripts/run on a fresh build folder: it installs only what building and
running needs, configures with the tests off (so Qt Test is not looked
for), builds the program's target alone and starts the program with the
arguments given. apt-get, dpkg-query and sudo are stand-ins that record
their calls; cmake configures for real, but its build step only lists the
commands the target takes (ninja -t commands) and leaves a stand-in
program in the build folder."""

import os
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
RUN = os.path.join(ROOT, "scripts", "run")
TEST = os.path.join(ROOT, "scripts", "test")
# Packages only the tests, benchmarks, sanitizer and fuzz builds and the
# printing tests need.
TEST_ONLY = {"xvfb", "xauth", "libbenchmark-dev", "clang", "xclip", "fluxbox", "cups", "printer-driver-cups-pdf",
             "poppler-utils"}

STUBS = {
    # Every package counts as missing, so the scripts ask for all they need.
    "dpkg-query": 'exit 1\n',
    "apt-get": 'echo "$*" >> "$LOG/apt"\n',
    "sudo": 'exec "$@"\n',
    "cmake": r'''
echo "$*" >> "$LOG/cmake"
if [ "${FAIL_CONFIGURE:-}" = 1 ]; then exit 1; fi
if [ "$1" = --build ]; then
    build="$2"; target=""
    while [ $# -gt 0 ]; do [ "$1" = --target ] && target="$2"; shift; done
    ninja -C "$build" -t commands "${target:-all}" > "$LOG/steps"
    for prog in ${target:-unit mosaic motif}; do
        mkdir -p "$build/$prog"
        printf '#!/bin/sh\necho "$@" > "%s/started"\n' "$LOG" > "$build/$prog/$prog"
        chmod +x "$build/$prog/$prog"
    done
    exit 0
fi
exec "$REAL_CMAKE" "$@"
''',
}


class RunScript(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.tmp.name, "log")
        stubs = os.path.join(self.tmp.name, "stubs")
        os.makedirs(self.log)
        os.makedirs(stubs)
        for name, body in STUBS.items():
            path = os.path.join(stubs, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        self.env = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"], LOG=self.log,
                        REAL_CMAKE=subprocess.run(["sh", "-c", "command -v cmake"], capture_output=True,
                                                  text=True).stdout.strip(),
                        BUILD_DIR=os.path.join(self.tmp.name, "build"))

    def tearDown(self):
        self.tmp.cleanup()

    def read(self, name):
        path = os.path.join(self.log, name)
        if not os.path.exists(path):
            return ""
        with open(path) as f:
            return f.read()

    def installed(self):
        asked = set()
        for line in self.read("apt").splitlines():
            words = line.split()
            if words and words[0] == "install":
                asked.update(w for w in words[1:] if not w.startswith("-"))
        return asked

    def test_builds_and_starts_only_the_program(self):
        done = subprocess.run([RUN, "unit", "/N"], env=self.env, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        asked = self.installed()
        self.assertIn("qt6-base-dev", asked)
        self.assertFalse(asked & TEST_ONLY, asked & TEST_ONLY)
        with open(os.path.join(self.env["BUILD_DIR"], "CMakeCache.txt")) as f:
            cache = f.read()
        self.assertIn("SUITE_BUILD_TESTS:BOOL=OFF", cache)
        self.assertNotIn("Qt6Test_DIR", cache)
        self.assertRegex(self.read("cmake"), r"--build \S+ --parallel \d+ --target unit\n")
        steps = self.read("steps")
        self.assertIn("unit/unit", steps)
        for other in ("tests/", "mosaic/mosaic", "motif/motif", "bench/"):
            self.assertNotIn(other, steps)
        self.assertEqual(self.read("started").strip(), "/N")

    def test_unknown_program_is_refused(self):
        done = subprocess.run([RUN, "paint"], env=self.env, capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertEqual(self.read("apt") + self.read("cmake"), "")

    def test_the_test_script_installs_everything(self):
        env = dict(self.env, FAIL_CONFIGURE="1")
        subprocess.run([TEST], env=env, capture_output=True, text=True)
        self.assertTrue(TEST_ONLY <= self.installed(), TEST_ONLY - self.installed())


if __name__ == "__main__":
    unittest.main()
