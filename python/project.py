# The sip build of the kwc (PyQt5) and kwc6 (PyQt6) modules. pyproject.toml,
# written by CMake next to this file, names the module, the library and the
# folders; what follows from the Qt that qmake reports is decided here.
import os

from pyqtbuild import PyQtBindings, PyQtProject


class KwcBindings(PyQtBindings):
    def apply_user_defaults(self, tool):
        super().apply_user_defaults(tool)
        # The module finds the library it was built against without
        # LD_LIBRARY_PATH; an install rewrites this to the installed one.
        self.extra_link_args.extend(
            "-Wl,-rpath," + os.path.abspath(d) for d in self.library_dirs)

    def generate(self):
        # The event handlers whose signatures differ between the Qt majors
        # are declared under the KWC_Qt6 feature.
        if self.project.builder.qt_version < 0x060000 and "KWC_Qt6" not in self.disabled_features:
            self.disabled_features.append("KWC_Qt6")
        return super().generate()


class KwcProject(PyQtProject):
    def __init__(self):
        super().__init__()
        self.bindings_factory = KwcBindings
