"""The compatible classes from Python: creation, ownership, signals, event
handlers overridden in Python, the container helpers and painted pixels."""
import os
import tempfile

from kwctest import (QEvent, Qt, QtCore, QtGui, QtTest, QtWidgets, TestCase, enter, kwc, mouse,
                     pixel, sip, solid_pixmap, strip_pixmap)

PROGRESS_BACK = QtGui.QColor(20, 30, 40)
SCALE_BACK = QtGui.QColor(200, 210, 220)
SECTION = QtGui.QColor(255, 0, 0)


def make_timeline(width=960, height=60):
    """A bar and its drawing widget, linked and laid out as a host does:
    the whole day over `width` columns (90 s a column at 960), an 18-pixel
    bottom band, on 2021-03-02."""
    bar = kwc.QPlayProgressBar()
    drawer = bar.GetPlayProgressDrawer()
    drawer.SetOwner(bar)
    bar.SetTitlePos(kwc.TITLE_BOTTOM)
    bar.SetTitleHeight(18)
    bar.SetPixMapRect(width, height)
    bar.SetProgressBarPos(0, width)
    bar.SetProgressBarBackColor(PROGRESS_BACK)
    bar.SetScaleBarBackColor(SCALE_BACK)
    bar.SetDate(2021, 3, 2)
    drawer.resize(width, height)
    return bar, drawer


def local_time(hour, minute):
    moment = QtCore.QDateTime(QtCore.QDate(2021, 3, 2), QtCore.QTime(hour, minute))
    return moment.toSecsSinceEpoch()


class DrawerListener(QtCore.QObject):
    """A listener as a host writes it: slots named by the drawer's type."""

    def __init__(self):
        super().__init__()
        self.wheeled = []
        self.double_clicked = []

    @QtCore.pyqtSlot("QPlayProgressDrawer*")
    def DealWithWheelEvent(self, drawer):
        self.wheeled.append((drawer, drawer.GetPlayProgressTimeStart(), drawer.GetPlayProgressTimeStop()))

    @QtCore.pyqtSlot("QPlayProgressDrawer*")
    def onDoubleClicked(self, drawer):
        self.double_clicked.append((drawer, drawer.GetCurPlayTime()))


def button_bar(parent):
    bar = kwc.QBtnMgr(parent)
    bar.AddBtn(QtWidgets.QPushButton("Play"))
    bar.SetLayout(False)
    return bar


# Every widget class a host places, made under a parent, with its meta-object name.
WIDGET_FACTORIES = [
    ("KWC::QPlayProgressDrawer", lambda parent: kwc.QPlayProgressDrawer(parent)),
    ("KWC::QCalendarCtrl", lambda parent: kwc.QCalendarCtrl(parent)),
    ("KWC::QNotifyDlg", lambda parent: kwc.QNotifyDlg(parent)),
    ("KWC::PixmapButtonEx", lambda parent: kwc.PixmapButtonEx("Caption", parent)),
    ("KWC::QSliderEx", lambda parent: kwc.QSliderEx(Qt.Orientation.Horizontal, parent)),
    ("KWC::QSkinCombox", lambda parent: kwc.QSkinCombox(parent)),
    ("VODAD::VtPushButton", lambda parent: kwc.VtPushButton("Push", parent)),
    ("KWC::VtNoImpPushButton", lambda parent: kwc.VtNoImpPushButton("Push", parent)),
    ("VODAD::VtLineEdit", lambda parent: kwc.VtLineEdit(parent)),
    ("KWC::VtLineEditEx", lambda parent: kwc.VtLineEditEx(parent)),
    ("KWC::VtLineEditWithDirButton", lambda parent: kwc.VtLineEditWithDirButton(parent)),
    ("KWC::QCheckBoxHeader", lambda parent: kwc.QCheckBoxHeader(Qt.Orientation.Horizontal, parent)),
    ("KWC::QCustomTableView", lambda parent: kwc.QCustomTableView(parent)),
    ("KWC::QBtnMgr", button_bar),
    ("KWC::QBorderWidget", lambda parent: kwc.QBorderWidget(parent)),
    ("QBmpDialog", lambda parent: kwc.QBmpDialog(parent)),
]


class WidgetCreation(TestCase):
    def test_shouldCreateAndPaintEveryPlaceableWidgetUnderItsParent(self):
        window = QtWidgets.QWidget()
        self.addCleanup(sip.delete, window)
        for name, factory in WIDGET_FACTORIES:
            with self.subTest(name):
                widget = factory(window)
                self.assertIsInstance(widget, QtWidgets.QWidget)
                self.assertIs(widget.parent(), window)
                self.assertEqual(widget.metaObject().className(), name)
                widget.resize(120, widget.height() or 40)
                self.assertFalse(widget.grab().isNull())

    def test_shouldMakeTheOtherObjectsUnderTheirParent(self):
        owner = QtCore.QObject()
        self.addCleanup(sip.delete, owner)
        self.assertIs(kwc.QCmbSizeDelegate(owner).parent(), owner)
        self.assertIs(kwc.VtStandardItemModelEx(2, 3, owner).parent(), owner)
        self.assertIs(kwc.VtStandardItemModelEx(owner).parent(), owner)
        self.assertIsInstance(kwc.QSliderExFusionStyle(), QtWidgets.QStyle)
        mutex = kwc.VMutex()
        mutex.Lock()
        mutex.Unlock()


class Ownership(TestCase):
    def test_shouldDeleteChildrenWithTheirParentWindow(self):
        window = QtWidgets.QWidget()
        children = [factory(window) for _, factory in WIDGET_FACTORIES]
        children.append(kwc.QCmbSizeDelegate(window))
        sip.delete(window)
        for (name, _), child in zip(WIDGET_FACTORIES + [("KWC::QCmbSizeDelegate", None)], children):
            with self.subTest(name):
                self.assertTrue(sip.isdeleted(child))

    def test_shouldKeepTheBarThatIgnoresItsParent(self):
        window = QtWidgets.QWidget()
        bar = kwc.QPlayProgressBar(window)
        self.assertIsNone(bar.parent())
        # The host places the drawing widget; its window deletes it.
        drawer = bar.GetPlayProgressDrawer()
        drawer.setParent(window)
        sip.delete(window)
        self.assertFalse(sip.isdeleted(bar))
        self.assertIsNone(bar.GetPlayProgressDrawer())
        bar.PaintDrawer()

    def test_shouldHandAddedButtonsToTheButtonBar(self):
        bar = kwc.QBtnMgr()
        button = QtWidgets.QPushButton("Play")
        self.assertEqual(bar.AddBtn(button), 0)
        self.assertIs(button.parent(), bar)
        clicks = []
        bar.OnBtnClicked.connect(clicks.append)
        button.click()
        self.assertEqual(clicks, [0])
        sip.delete(bar)
        self.assertTrue(sip.isdeleted(button))


class TimelineSignals(TestCase):
    def test_shouldDeliverADoubleClickToAPythonSlotNamedByTheDrawerType(self):
        bar, drawer = make_timeline()
        bar.PaintDrawer()
        listener = DrawerListener()
        drawer.doubleclickedSignal.connect(listener.onDoubleClicked)
        mouse(drawer, QEvent.Type.MouseButtonDblClick, QtCore.QPoint(480, 20))
        self.assertEqual(len(listener.double_clicked), 1)
        sender, play_time = listener.double_clicked[0]
        self.assertIs(sender, drawer)
        self.assertEqual(play_time, 43200)
        self.assertTrue(bar.IfPlayVideo())

    def test_shouldCallTheListenersSlotByItsSignatureOnAWheelNotch(self):
        bar, drawer = make_timeline()
        bar.PaintDrawer()
        listener = DrawerListener()
        self.assertEqual(bar.SetPlayProgressListener(listener), 0)
        self.assertIs(bar.GetPlayProgressListener(), listener)
        point = QtCore.QPointF(480, 20)
        wheel = QtGui.QWheelEvent(point, QtCore.QPointF(drawer.mapToGlobal(point.toPoint())),
                                  QtCore.QPoint(), QtCore.QPoint(0, 120), Qt.MouseButton.NoButton,
                                  Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase, False)
        QtWidgets.QApplication.sendEvent(drawer, wheel)
        self.assertEqual(len(listener.wheeled), 1)
        sender, start, stop = listener.wheeled[0]
        self.assertIs(sender, drawer)
        self.assertLess(stop - start, 86400)

    def test_shouldGiveTheTagPositionOrKeepTheGivenPoint(self):
        bar, drawer = make_timeline()
        self.assertEqual(drawer.GetTagPos(43200, QtCore.QPoint(7, 8)), QtCore.QPoint(7, 8))
        bar.PaintDrawer()
        self.assertEqual(drawer.GetTagPos(43200, QtCore.QPoint()).x(), 480)
        self.assertEqual(drawer.GetTagPos(-1, QtCore.QPoint(7, 8)), QtCore.QPoint(7, 8))


class TimelineContainers(TestCase):
    def test_shouldRoundTripTheImageMapAndTagList(self):
        bar = kwc.QPlayProgressBar()
        bar.SetAlarmColorMap({2: solid_pixmap(1, 1, "blue"), 0: solid_pixmap(2, 1, "red")})
        images = bar.GetAlarmColorMap()
        self.assertEqual([video_type for video_type, _ in images], [0, 2])
        self.assertEqual(images[0][1].width(), 2)
        bar.SetTagTimeVec([300, 100, 86399])
        self.assertEqual(bar.GetTagTimeVec(), [300, 100, 86399])
        self.assertEqual(bar.GetPixMapRect(), (0, 0))
        bar.SetPixMapRect(300, 40)
        self.assertEqual(bar.GetPixMapRect(), (300, 40))

    def test_shouldRefuseWrongItemsAndKeepWhatWasHeld(self):
        bar = kwc.QPlayProgressBar()
        bar.SetAlarmColorMap({1: solid_pixmap(1, 1, "red")})
        bar.SetTagTimeVec([5])
        for images in ({"1": solid_pixmap(1, 1, "red")}, {3: "red.png"}, {3: None}):
            with self.subTest(images=images), self.assertRaises(TypeError):
                bar.SetAlarmColorMap(images)
        for times in ([1, "2"], [-1], [2 ** 40], [1.5]):
            with self.subTest(times=times), self.assertRaises((TypeError, OverflowError)):
                bar.SetTagTimeVec(times)
        self.assertEqual([video_type for video_type, _ in bar.GetAlarmColorMap()], [1])
        self.assertEqual(bar.GetTagTimeVec(), [5])

    def test_shouldPaintSectionsWithTheImagesGivenFromPython(self):
        bar, drawer = make_timeline()
        bar.SetAlarmColorMap({0: solid_pixmap(1, 1, SECTION)})
        self.assertEqual(drawer.AddTimeSectionColor(0, local_time(6, 0), local_time(9, 0)), 0)
        self.assertEqual(drawer.AddTimeSectionColor(0, local_time(6, 0) - 3 * 86400,
                                                    local_time(7, 0) - 3 * 86400), -1)
        bar.PaintDrawer()
        # Through a PNG file, as a host saves a snapshot.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "timeline.png")
            self.assertTrue(drawer.grab().save(path, "PNG"))
            image = QtGui.QImage(path)
        self.assertEqual(image.size(), QtCore.QSize(960, 60))
        self.assertEqual(image.pixelColor(300, 20), SECTION)       # 07:30
        self.assertEqual(image.pixelColor(100, 20), PROGRESS_BACK)  # 02:30
        self.assertEqual(image.pixelColor(400, 20), PROGRESS_BACK)  # 10:00


class Calendar(TestCase):
    def test_shouldSetAndReadTheSelectedDateThroughOutArguments(self):
        calendar = kwc.QCalendarCtrl()
        self.assertEqual(calendar.SetSelDate(2026, 12, 24), 0)
        self.assertEqual(calendar.GetSelDate(), (0, 2026, 12, 24))
        self.assertEqual(calendar.GetDaysOfMonth(2024, 2), 29)
        self.assertEqual(calendar.SetSkinPath(tempfile.gettempdir() + "/kwc-no-skin-é/"), 0)


class PixmapButton(TestCase):
    def test_shouldEmitLeftAndRightClicksIntoPythonSlots(self):
        button = kwc.PixmapButtonEx("Go", None)
        button.resize(60, 20)
        left, right = [], []
        button.sgnLeftClicked.connect(lambda event: left.append((event.button(), event.pos())))
        button.sgnRightClicked.connect(lambda event: right.append(event.button()))
        QtTest.QTest.mouseClick(button, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(10, 5))
        QtTest.QTest.mouseClick(button, Qt.MouseButton.RightButton)
        self.assertEqual(left, [(Qt.MouseButton.LeftButton, QtCore.QPoint(10, 5))])
        self.assertEqual(right, [Qt.MouseButton.RightButton])

    def test_shouldPaintTheStripSliceOfItsState(self):
        window = QtWidgets.QWidget()
        self.addCleanup(sip.delete, window)
        button = kwc.PixmapButtonEx(window)
        button.load(solid_pixmap(40, 20, "red"), solid_pixmap(40, 20, "green"),
                    solid_pixmap(40, 20, "blue"), solid_pixmap(40, 20, "gray"))
        button.resize(40, 20)
        self.assertEqual(pixel(button, 20, 10), QtGui.QColor("red"))
        button.setEnabled(False)
        self.assertEqual(pixel(button, 20, 10), QtGui.QColor("gray"))


class RecordingButton(kwc.PixmapButtonEx):
    """Overrides handlers; passes them on to the library when told to."""

    def __init__(self, pass_on):
        super().__init__("Rec", None)
        self.pass_on = pass_on
        self.seen = []

    def mousePressEvent(self, event):
        self.seen.append(event.type())
        if self.pass_on:
            super().mousePressEvent(event)

    def enterEvent(self, event):
        self.seen.append(event.type())
        if self.pass_on:
            super().enterEvent(event)


class PythonSubclass(TestCase):
    def test_shouldReachTheLibrarysHandlerThroughSuper(self):
        for pass_on in (True, False):
            with self.subTest(pass_on=pass_on):
                button = RecordingButton(pass_on)
                button.resize(40, 20)
                clicked, entered = [], []
                button.sgnLeftClicked.connect(lambda event: clicked.append(event.button()))
                button.sgnEnter.connect(lambda: entered.append(True))
                mouse(button, QEvent.Type.MouseButtonPress, QtCore.QPoint(5, 5))
                enter(button)
                self.assertEqual(button.seen, [QEvent.Type.MouseButtonPress, QEvent.Type.Enter])
                self.assertEqual(clicked, [Qt.MouseButton.LeftButton] if pass_on else [])
                self.assertEqual(entered, [True] if pass_on else [])
                mouse(button, QEvent.Type.MouseButtonRelease, QtCore.QPoint(5, 5))

    def test_shouldCallAPythonDoActionThroughTheMetaObject(self):
        class Action(kwc.QWndRClickAction):
            def DoAction(self, a, b, c):
                return a * 100 + b * 10 + c

        owner = QtCore.QObject()
        self.addCleanup(sip.delete, owner)
        action = Action(owner, QtWidgets.QMenu())
        self.assertIs(action.parent(), owner)
        result = QtCore.QMetaObject.invokeMethod(
            action, "DoAction", Qt.ConnectionType.DirectConnection, QtCore.Q_RETURN_ARG(int),
            QtCore.Q_ARG(int, 1), QtCore.Q_ARG(int, 2), QtCore.Q_ARG(int, 3))
        self.assertEqual(result, 123)


class Tables(TestCase):
    def test_shouldToggleTheHeaderBoxOfAListedSection(self):
        view = kwc.QCustomTableView()
        self.addCleanup(sip.delete, view)
        model = kwc.VtStandardItemModelEx(2, 3, view)
        header = kwc.QCheckBoxHeader(Qt.Orientation.Horizontal, view)
        view.setHorizontalHeader(header)
        view.setModel(model)
        header.setCheckBoxIndex([0, 2])
        view.resize(400, 200)
        view.show()
        toggles = []
        header.checkAllRows.connect(lambda section, checked: toggles.append((section, checked)))
        for section in (0, 1, 0):
            QtTest.QTest.mouseClick(header.viewport(), Qt.MouseButton.LeftButton,
                                    Qt.KeyboardModifier.NoModifier,
                                    QtCore.QPoint(header.sectionViewportPosition(section) + 5, 5))
        self.assertEqual(toggles, [(0, True), (0, False)])

    def test_shouldCentreCellTextUnlessTheFirstColumnIsLeftAlone(self):
        for center_first, expected_first in ((True, Qt.AlignmentFlag.AlignCenter), (False, None)):
            with self.subTest(center_first=center_first):
                model = kwc.VtStandardItemModelEx(1, 2, center_first)
                first = model.data(model.index(0, 0), Qt.ItemDataRole.TextAlignmentRole)
                second = model.data(model.index(0, 1), Qt.ItemDataRole.TextAlignmentRole)
                self.assertEqual(second, int(Qt.AlignmentFlag.AlignCenter))
                self.assertEqual(first, None if expected_first is None else int(expected_first))
