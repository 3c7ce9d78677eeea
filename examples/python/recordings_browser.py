#!/usr/bin/python3
"""A recordings browser in Python, the same host as the C++ one: it reads a
folder of recordings named <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext>
(tags: <channel>_<YYYYMMDD>_<HHMMSS>.tag), marks the days that have
recordings on the calendar, shows the chosen day on the timeline and in a
table, and says so when a seek lands between two recordings.

  recordings_browser.py [FOLDER]          browse FOLDER (a sample one without)
  recordings_browser.py --seek HH:MM:SS   double-click that time, print where
                                          the seek landed, and quit
  recordings_browser.py --skins DIR       take the skin images from DIR

Runs on PyQt6 with kwc6 or on PyQt5 with kwc; KWC_PYTHON_MODULE picks one.
"""
import argparse
import os
import re
import sys
import tempfile

_module = os.environ.get("KWC_PYTHON_MODULE")
if _module in (None, "kwc6"):
    try:
        import kwc6 as kwc
        from PyQt6 import QtCore, QtGui, QtWidgets
    except ImportError:
        if _module:
            raise
        _module = "kwc"
if _module == "kwc":
    import kwc
    from PyQt5 import QtCore, QtGui, QtWidgets

Qt = QtCore.Qt
QDate, QDateTime, QTime = QtCore.QDate, QtCore.QDateTime, QtCore.QTime

_RECORDING = re.compile(r"^(.+)_(\d{8})_(\d{6})_(\d{6})\.\w+$")
_TAG = re.compile(r"^(.+)_(\d{8})_(\d{6})\.tag$")


class RecordingFile:
    def __init__(self, channel, path, start, end):
        self.channel, self.path, self.start, self.end = channel, path, start, end


class RecordingFolder:
    """The recordings of a folder, read from the file names a recorder
    writes. An end earlier than the start runs past midnight."""

    def __init__(self, folder):
        self.files = []
        self.tag_times = []
        for name in sorted(os.listdir(folder)):
            if not os.path.isfile(os.path.join(folder, name)):
                continue
            tag = _TAG.match(name)
            if tag:
                time = QDateTime(QDate.fromString(tag.group(2), "yyyyMMdd"),
                                 QTime.fromString(tag.group(3), "HHmmss"))
                if time.isValid():
                    self.tag_times.append((tag.group(1), time))
                continue
            match = _RECORDING.match(name)
            if not match:
                continue
            day = QDate.fromString(match.group(2), "yyyyMMdd")
            begin = QTime.fromString(match.group(3), "HHmmss")
            finish = QTime.fromString(match.group(4), "HHmmss")
            if not (day.isValid() and begin.isValid() and finish.isValid()):
                continue
            end_day = day.addDays(1) if finish < begin else day
            self.files.append(RecordingFile(match.group(1), os.path.abspath(os.path.join(folder, name)),
                                            QDateTime(day, begin), QDateTime(end_day, finish)))
        self.files.sort(key=lambda file: file.start.toSecsSinceEpoch())

    def channels(self):
        return sorted({file.channel for file in self.files})

    def days(self, channel):
        days = set()
        for file in self.files:
            if file.channel != channel:
                continue
            # A recording that ends at midnight does not touch the next day.
            day, last = file.start.date(), file.end.addSecs(-1).date()
            while day <= last:
                days.add(day)
                day = day.addDays(1)
        return days

    def recordings(self, channel, day):
        day_start, day_end = QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))
        return [file for file in self.files
                if file.channel == channel and file.start < day_end and file.end > day_start]

    def tags(self, channel, day):
        return [time for name, time in self.tag_times if name == channel and time.date() == day]

    def first_ending_after(self, channel, time):
        """The recording that holds the time or, failing that, the next one."""
        return next((file for file in self.files if file.channel == channel and file.end > time), None)

    @staticmethod
    def make_sample(folder, day):
        """Writes a small folder of empty sample files named as a recorder would."""
        stamp, previous = day.toString("yyyyMMdd"), day.addDays(-1).toString("yyyyMMdd")
        names = [
            "Front_%s_230000_013000.mkv" % previous,
            "Front_%s_064500_093000.mkv" % stamp,
            "Front_%s_120000_134500.mkv" % stamp,
            "Front_%s_181500_235959.mkv" % stamp,
            "Front_%s_071233.tag" % stamp,
            "Yard_%s_000000_120000.mkv" % stamp,
        ]
        os.makedirs(folder, exist_ok=True)
        for name in names:
            open(os.path.join(folder, name), "wb").close()


class Browser(QtWidgets.QWidget):
    def __init__(self, folder, skins):
        super().__init__()
        self.folder = RecordingFolder(folder)
        self.channel = ""
        self.last_seek = ""
        self.calendar = kwc.QCalendarCtrl(self)
        self.channels = kwc.QSkinCombox(self)
        self.table = QtWidgets.QTableView(self)
        self.model = QtGui.QStandardItemModel(self)
        self.timeline = kwc.PlaybackTimeline(self)
        self.notifier = kwc.QNotifyDlg(self)

        self.calendar.setSkinPath(os.path.join(skins, "calendar"))
        self.channels.setFaceImage(os.path.join(skins, "combo", "face.png"))
        self.channels.setArrowImageStrip(os.path.join(skins, "combo", "arrow.png"))
        self.channels.addItems(self.folder.channels())
        self.timeline.setTypeImage(0, QtGui.QPixmap(os.path.join(skins, "timeline", "type_normal.png")))

        # A box in the header's first section checks or clears every row.
        header = kwc.QCheckBoxHeader(Qt.Orientation.Horizontal, self.table)
        header.setSkinPath(os.path.join(skins, "Skin", "theme1", "common"))
        header.setCheckBoxIndex([0])
        self.table.setHorizontalHeader(header)
        self.table.setModel(self.model)
        header.setCheckColumn(0)
        self.notifier.setAnchor(self)

        layout = QtWidgets.QGridLayout(self)
        layout.addWidget(self.calendar, 0, 0)
        layout.addWidget(self.channels, 1, 0)
        layout.addWidget(self.table, 0, 1, 2, 1)
        layout.addWidget(self.timeline, 2, 0, 1, 2)

        self.channels.currentTextChanged.connect(self.show_channel)
        self.calendar.activated.connect(self.show_day)
        self.timeline.seekRequested.connect(self.seek)
        self.show_channel(self.channels.currentText())

    def show_channel(self, channel):
        self.channel = channel
        days = self.folder.days(channel)
        self.calendar.setMarkedDates(days)
        self.timeline.setChannelText(channel)
        # Open on the latest day with recordings.
        latest = max(days, key=lambda day: day.toJulianDay()) if days else self.calendar.selectedDate()
        self.calendar.setSelectedDate(latest)
        self.show_day(latest)

    def show_day(self, day):
        self.model.clear()
        self.model.setHorizontalHeaderLabels([self.tr("File"), self.tr("Start"), self.tr("End")])
        sections = []
        for file in self.folder.recordings(self.channel, day):
            sections.append(kwc.Recording(file.start, file.end, 0))
            name = QtGui.QStandardItem(os.path.basename(file.path))
            name.setCheckable(True)
            self.model.appendRow([name, QtGui.QStandardItem(file.start.toString(Qt.DateFormat.ISODate)),
                                  QtGui.QStandardItem(file.end.toString(Qt.DateFormat.ISODate))])
        self.table.resizeColumnsToContents()
        self.timeline.setDate(day)
        self.timeline.setRecordings(sections)
        self.timeline.setTags(self.folder.tags(self.channel, day))

    def seek(self, time, reason):
        file = self.folder.first_ending_after(self.channel, time)
        if file and file.start <= time:
            self.timeline.setPlayTime(time)
            self.last_seek = self.tr("%1 at %2 s").replace("%1", os.path.basename(file.path)).replace(
                "%2", str(file.start.secsTo(time)))
            return
        clock = time.time().toString()
        if file:
            self.last_seek = self.tr("No recording at %1; the next starts at %2").replace("%1", clock).replace(
                "%2", file.start.time().toString())
        else:
            self.last_seek = self.tr("No recording at %1 or later").replace("%1", clock)
        self.notifier.showMessage(self.last_seek)


def double_click_at(timeline, time):
    """Double-clicks the timeline where it shows the time, as a user would."""
    pos = timeline.drawer().GetTagPos(QTime(0, 0).secsTo(time), QtCore.QPoint())
    event = QtGui.QMouseEvent(QtCore.QEvent.Type.MouseButtonDblClick, QtCore.QPointF(pos.x(), pos.y() + 4),
                              Qt.MouseButton.LeftButton, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier)
    QtWidgets.QApplication.sendEvent(timeline.drawer(), event)


class WarningCounter:
    """Fails a scripted run on any warning but the notices of the platform
    without a screen."""

    def __init__(self):
        self.count = 0

    def __call__(self, msg_type, context, message):
        sys.stderr.write(message + "\n")
        if msg_type not in (QtCore.QtMsgType.QtDebugMsg, QtCore.QtMsgType.QtInfoMsg) \
                and not message.startswith("This plugin does not support"):
            self.count += 1


def default_skins():
    here = os.path.dirname(os.path.abspath(__file__))
    for folder in (os.path.join(here, "..", "..", "skins", "default"),
                   os.path.join(sys.prefix, "share", "kwc", "skins", "default")):
        if os.path.isdir(folder):
            return os.path.normpath(folder)
    return ""


def main(argv):
    app = QtWidgets.QApplication(argv)
    parser = argparse.ArgumentParser(description="Browse a folder of recordings.")
    parser.add_argument("folder", nargs="?", help="A folder of recordings.")
    parser.add_argument("--seek", metavar="HH:MM:SS", help="Seek there and quit.")
    parser.add_argument("--skins", default=default_skins(), help="The skin folder (default: %(default)s).")
    args = parser.parse_args(app.arguments()[1:])

    with tempfile.TemporaryDirectory() as sample:
        folder = args.folder
        if not folder:
            folder = sample
            RecordingFolder.make_sample(folder, QDate.currentDate())
        browser = Browser(folder, args.skins)
        browser.resize(900, 360)
        browser.show()

        if args.seek is not None:
            warnings = WarningCounter()
            QtCore.qInstallMessageHandler(warnings)
            time = QTime.fromString(args.seek, "HH:mm:ss")
            if not time.isValid():
                return 2
            double_click_at(browser.timeline, time)
            print(browser.last_seek)
            if warnings.count:
                print("FAILED: %d warnings" % warnings.count)
            return 0 if browser.last_seek and not warnings.count else 1
        return app.exec()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
