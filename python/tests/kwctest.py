"""What the Python tests share: the module under test (kwc or kwc6, from
KWC_PYTHON_MODULE) with its PyQt, one QApplication, a guard that fails the
running test on any Qt warning, and small helpers for events and images."""
import importlib
import os
import unittest

MODULE = os.environ.get("KWC_PYTHON_MODULE", "kwc")
QT_MAJOR = 6 if MODULE == "kwc6" else 5

if QT_MAJOR == 6:
    from PyQt6 import QtCore, QtGui, QtTest, QtWidgets, sip
else:
    from PyQt5 import QtCore, QtGui, QtTest, QtWidgets, sip

kwc = importlib.import_module(MODULE)

Qt = QtCore.Qt
QEvent = QtCore.QEvent

# The offscreen platform's own notices, let through by their exact text.
_PLATFORM_NOTICES = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "This plugin does not support grabbing the keyboard",
}
_WARNING_TYPES = {QtCore.QtMsgType.QtWarningMsg, QtCore.QtMsgType.QtCriticalMsg,
                  QtCore.QtMsgType.QtFatalMsg}

# Warnings seen since the last check, and those seen outside any test.
messages = []


def _handler(msg_type, context, text):
    if msg_type in _WARNING_TYPES and text not in _PLATFORM_NOTICES:
        messages.append(text)


QtCore.qInstallMessageHandler(_handler)
app = QtWidgets.QApplication.instance() or QtWidgets.QApplication(["kwc-python-tests"])


class TestCase(unittest.TestCase):
    """Fails a test during which Qt printed a warning, as the C++ tests do."""

    def setUp(self):
        super().setUp()
        del messages[:]
        self.addCleanup(self._check_messages)

    def _check_messages(self):
        seen = list(messages)
        del messages[:]
        if seen:
            self.fail("Qt warned: " + " | ".join(seen))

    def expect_warning(self, text):
        """Removes one warning with this exact text, failing when there is none."""
        self.assertIn(text, messages)
        messages.remove(text)


def solid_pixmap(width, height, color):
    image = QtGui.QImage(width, height, QtGui.QImage.Format.Format_ARGB32)
    image.fill(QtGui.QColor(color))
    return QtGui.QPixmap.fromImage(image)


def strip_pixmap(width, height, colors):
    """A state strip: equal slices side by side, one colour each."""
    image = QtGui.QImage(width * len(colors), height, QtGui.QImage.Format.Format_ARGB32)
    painter = QtGui.QPainter(image)
    for index, color in enumerate(colors):
        painter.fillRect(index * width, 0, width, height, QtGui.QColor(color))
    painter.end()
    return QtGui.QPixmap.fromImage(image)


def mouse(widget, event_type, pos, button=Qt.MouseButton.LeftButton, buttons=None):
    """Sends a real mouse event of the given type at a widget position."""
    if buttons is None:
        buttons = button if event_type != QEvent.Type.MouseButtonRelease else Qt.MouseButton.NoButton
    event = QtGui.QMouseEvent(event_type, QtCore.QPointF(pos), button, buttons,
                              Qt.KeyboardModifier.NoModifier)
    QtWidgets.QApplication.sendEvent(widget, event)


def enter(widget):
    if QT_MAJOR == 6:
        point = QtCore.QPointF(1, 1)
        event = QtGui.QEnterEvent(point, point, QtCore.QPointF(widget.mapToGlobal(QtCore.QPoint(1, 1))))
    else:
        event = QtCore.QEvent(QEvent.Type.Enter)
    QtWidgets.QApplication.sendEvent(widget, event)


def pixel(widget, x, y):
    return widget.grab().toImage().pixelColor(x, y)
