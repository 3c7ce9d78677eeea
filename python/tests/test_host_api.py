"""The Qt-style host API from Python: the playback timeline, the calendar's
dates and the controls' properties."""
from kwctest import QEvent, Qt, QtCore, QtGui, QtTest, QtWidgets, TestCase, kwc, mouse, sip, solid_pixmap

DAY = QtCore.QDate(2021, 3, 2)


def at(hour, minute=0, second=0, day=DAY):
    return QtCore.QDateTime(day, QtCore.QTime(hour, minute, second))


class SeekListener(QtCore.QObject):
    def __init__(self):
        super().__init__()
        self.seeks = []

    def onSeek(self, time, reason):
        self.seeks.append((time, reason))


class Timeline(TestCase):
    def make(self):
        window = QtWidgets.QWidget()
        self.addCleanup(sip.delete, window)
        timeline = kwc.PlaybackTimeline(window)
        timeline.setDate(DAY)
        timeline.setTitlePosition(kwc.TITLE_BOTTOM)
        timeline.resize(600, 60)
        window.show()
        return timeline

    def test_shouldKeepRecordingsAndTagsAsGiven(self):
        timeline = self.make()
        recordings = [kwc.Recording(at(6), at(9), 0), kwc.Recording(at(23), at(1, day=DAY.addDays(1)), 2)]
        timeline.setRecordings(recordings)
        self.assertEqual(timeline.recordings(), recordings)
        self.assertEqual(timeline.recordings()[1].type, 2)
        timeline.setTags([at(7, 12, 33)])
        self.assertEqual(timeline.tags(), [at(7, 12, 33)])
        timeline.clearRecordings()
        self.assertEqual(timeline.recordings(), [])
        with self.assertRaises(TypeError):
            timeline.setRecordings([(at(6), at(9), 0)])

    def test_shouldEmitASeekIntoAPythonSlotOnADoubleClick(self):
        timeline = self.make()
        timeline.setRecordings([kwc.Recording(at(6), at(18))])
        listener = SeekListener()
        timeline.seekRequested.connect(listener.onSeek)
        played = []
        timeline.playTimeChanged.connect(played.append)
        drawer = timeline.drawer()
        middle = drawer.GetTagPos(12 * 3600, QtCore.QPoint())
        mouse(drawer, QEvent.Type.MouseButtonDblClick, middle + QtCore.QPoint(0, 4))
        self.assertEqual(listener.seeks, [(at(12), kwc.SeekReason.DoubleClick)])
        self.assertIsInstance(listener.seeks[0][0], QtCore.QDateTime)
        # The host decides to play from there.
        timeline.setPlayTime(listener.seeks[0][0])
        self.assertEqual(timeline.playTime(), at(12))
        self.assertIn(at(12), played)

    def test_shouldPaintARecordingWithItsTypeImage(self):
        timeline = self.make()
        timeline.setProgressColor(QtGui.QColor(20, 30, 40))
        timeline.setTypeImage(5, solid_pixmap(1, 1, "red"))
        timeline.setRecordings([kwc.Recording(at(6), at(12), 5)])
        drawer = timeline.drawer()
        image = drawer.grab().toImage()
        inside = drawer.GetTagPos(9 * 3600, QtCore.QPoint())
        outside = drawer.GetTagPos(15 * 3600, QtCore.QPoint())
        self.assertEqual(image.pixelColor(inside.x(), inside.y() + 4), QtGui.QColor("red"))
        self.assertEqual(image.pixelColor(outside.x(), outside.y() + 4), QtGui.QColor(20, 30, 40))
        self.assertEqual(timeline.typeImage(5).size(), QtCore.QSize(1, 1))

    def test_shouldReportWindowAndDateChanges(self):
        timeline = self.make()
        ranges, dates = [], []
        timeline.visibleRangeChanged.connect(lambda start, end: ranges.append((start, end)))
        timeline.dateChanged.connect(dates.append)
        timeline.zoomIn()
        self.assertEqual(len(ranges), 1)
        self.assertLess(ranges[0][0].secsTo(ranges[0][1]), 86400)
        self.assertEqual((timeline.visibleStart(), timeline.visibleEnd()), ranges[0])
        timeline.setDate(DAY.addDays(1))
        self.assertEqual(dates, [DAY.addDays(1)])
        timeline.setZoomMode(kwc.ZoomMode.Proportional)
        self.assertEqual(timeline.zoomMode(), kwc.ZoomMode.Proportional)
        self.assertIsInstance(timeline.bar(), kwc.QPlayProgressBar)


class Calendar(TestCase):
    def test_shouldSelectDatesAndReportThem(self):
        calendar = kwc.QCalendarCtrl()
        changes = []
        calendar.selectionChanged.connect(changes.append)
        calendar.setSelectedDate(QtCore.QDate(2026, 12, 24))
        self.assertEqual(calendar.selectedDate(), QtCore.QDate(2026, 12, 24))
        self.assertEqual(changes, [QtCore.QDate(2026, 12, 24)])
        self.assertEqual((calendar.yearShown(), calendar.monthShown()), (2026, 12))
        self.assertEqual(calendar.GetSelDate(), (0, 2026, 12, 24))
        calendar.setMarkedDates([QtCore.QDate(2026, 12, 1), QtCore.QDate(2026, 12, 3)])
        self.assertEqual(calendar.markedDates(), {QtCore.QDate(2026, 12, 1), QtCore.QDate(2026, 12, 3)})
        calendar.setDateMarked(QtCore.QDate(2026, 12, 1), False)
        self.assertFalse(calendar.isDateMarked(QtCore.QDate(2026, 12, 1)))
        self.assertTrue(calendar.isDateMarked(QtCore.QDate(2026, 12, 3)))

    def test_shouldEmitActivatedWhenTheUserPicksADay(self):
        calendar = kwc.QCalendarCtrl()
        self.addCleanup(sip.delete, calendar)
        calendar.setSelectedDate(QtCore.QDate(2024, 10, 31))
        calendar.show()
        days = calendar.findChildren(QtWidgets.QTableView, "", Qt.FindChildOption.FindDirectChildrenOnly)[1]
        model = days.model()
        cell = next(model.index(r, c) for r in range(model.rowCount()) for c in range(model.columnCount())
                    if str(model.index(r, c).data()) == "5")
        picked = []
        calendar.activated.connect(picked.append)
        QtTest.QTest.mouseClick(days.viewport(), Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                                days.visualRect(cell).center())
        self.assertEqual(picked, [QtCore.QDate(2024, 10, 5)])
        self.assertEqual(calendar.selectedDate(), QtCore.QDate(2024, 10, 5))


class Controls(TestCase):
    def test_shouldReadBackWhatTheSettersStore(self):
        # (object, getter, setter, value)
        button = kwc.PixmapButtonEx()
        combo = kwc.QSkinCombox()
        slider = kwc.QSliderEx()
        line = kwc.VtLineEditWithDirButton()
        bar = kwc.QBtnMgr()
        border = kwc.QBorderWidget()
        rows = [
            (button, "alignment", "setAlignment", kwc.PixmapButtonEx.AlignBottom),
            (button, "textColor", "setTextColor", QtGui.QColor(1, 2, 3)),
            (button, "isHighLight", "setHighLight", True),
            (combo, "leftSpace", "setLeftSpace", 7),
            (combo, "textColor", "setTextColor", QtGui.QColor(4, 5, 6)),
            (line, "dialogType", "setDialogType", kwc.DialogType_SelectDirectory),
            (line, "nameFilter", "setNameFilter", "Videos (*.mkv)"),
            (bar, "buttonSpacing", "setButtonSpacing", 9),
            (bar, "text", "setText", "Channel 1"),
            (border, "borderColor", "setBorderColor", QtGui.QColor(7, 8, 9)),
        ]
        for widget, getter, setter, value in rows:
            with self.subTest(cls=type(widget).__name__, getter=getter):
                getattr(widget, setter)(value)
                self.assertEqual(getattr(widget, getter)(), value)
        self.assertEqual(slider.setSpecial(1), 0)
        self.assertEqual(slider.special(), 1)

    def test_shouldShowAMessageAndTakeTheHeaderStateBothWays(self):
        popup = kwc.QNotifyDlg()
        self.addCleanup(sip.delete, popup)
        popup.setHoldTime(500)
        self.assertEqual(popup.holdTime(), 500)
        popup.showMessage("Recording saved")
        header = kwc.QCheckBoxHeader(Qt.Orientation.Horizontal)
        header.setCheckBoxIndex([0])
        for state, expected in ((Qt.CheckState.PartiallyChecked, Qt.CheckState.PartiallyChecked),
                                (True, Qt.CheckState.Checked), (False, Qt.CheckState.Unchecked)):
            with self.subTest(state=state):
                header.setCheckState(0, state)
                self.assertEqual(header.checkState(0), expected)
        with self.assertRaises(TypeError):
            header.setCheckState(0, "checked")
