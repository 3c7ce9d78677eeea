"""The Python recordings browser, started as a user starts it, with a
scripted double-click on a recording and on a gap."""
import os
import subprocess
import sys

from kwctest import TestCase

SCRIPT = os.path.join(os.environ.get("KWC_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..")),
                      "examples", "python", "recordings_browser.py")


class RecordingsBrowser(TestCase):
    def test_shouldSayWhereAScriptedSeekLanded(self):
        # (clicked time, what the browser prints); a seek lands within the
        # column clicked.
        cases = [
            ("07:12:33", r"^Front_\d{8}_064500_093000\.mkv at 16[5-9]\d s$"),
            ("10:00:00", r"^No recording at 10:0[0-2]:\d\d; the next starts at 12:00:00$"),
        ]
        for time, expected in cases:
            with self.subTest(time=time):
                run = subprocess.run([sys.executable, SCRIPT, "--seek", time], capture_output=True,
                                     text=True, timeout=120)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                self.assertRegex(run.stdout.strip(), expected)
                self.assertNotIn("FAILED", run.stdout)

    def test_shouldRefuseATimeItCannotRead(self):
        run = subprocess.run([sys.executable, SCRIPT, "--seek", "25:00:00"], capture_output=True, text=True,
                             timeout=120)
        self.assertEqual(run.returncode, 2)
