"""Runs every test_*.py of this folder against the module KWC_PYTHON_MODULE
names and closes with an "N passed, N failed" line; exits non-zero on any
failure or Qt warning."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import kwctest  # noqa: E402  (installs the warning guard before any test)


class CountingResult(unittest.TextTestResult):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.passed = 0

    def addSuccess(self, test):
        super().addSuccess(test)
        self.passed += 1


def main():
    pattern = sys.argv[1] if len(sys.argv) > 1 else "test_*.py"
    suite = unittest.defaultTestLoader.discover(HERE, pattern=pattern, top_level_dir=HERE)
    runner = unittest.TextTestRunner(resultclass=CountingResult, verbosity=2, stream=sys.stdout)
    result = runner.run(suite)
    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    # Warnings printed between tests (start-up, teardown of the application).
    if kwctest.messages:
        print("Qt warned outside a test: " + " | ".join(kwctest.messages))
        failed += 1
    print("%d passed, %d failed" % (result.passed, failed))
    return 1 if failed or not result.testsRun else 0


if __name__ == "__main__":
    sys.exit(main())
