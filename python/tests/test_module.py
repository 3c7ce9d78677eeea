"""What the module offers, the same under kwc and kwc6."""
from kwctest import TestCase, kwc

CLASSES = [
    "ColorBlock", "PixmapButtonEx", "QBmpDialog", "QBorderWidget", "QBtnMgr", "QCalendarCtrl",
    "QCheckBoxHeader", "QCmbSizeDelegate", "QCustomTableView", "QNotifyDlg", "QPlayProgressBar",
    "QPlayProgressDrawer", "QSkinCombox", "QSliderEx", "QSliderExFusionStyle", "QSliderExStyle",
    "QWndRClickAction", "VMutex", "VtLineEdit", "VtLineEditEx", "VtLineEditWithDirButton",
    "VtNoImpPushButton", "VtPushButton", "VtStandardItemModelEx",
]

# (scope, enumeration, values in order)
ENUMS = [
    (kwc, "TITLEPOS", ["TITLE_BOTTOM", "TITLE_TOP", "TITLE_NONE"]),
    (kwc, "DialogType_e", ["DialogType_OpenFile", "DialogType_SaveFile", "DialogType_SelectDirectory"]),
    (kwc.PixmapButtonEx, "Alignment", ["AlignCenter", "AlignLeft", "AlignRight", "AlignBottom"]),
]
SCOPED_ENUMS = [
    ("SeekReason", ["DoubleClick", "Drag", "Keyboard", "Accessibility"]),
    ("ZoomMode", ["Linear", "Proportional"]),
]


class ModuleContents(TestCase):
    def test_shouldOfferEveryClassAtTheTopLevel(self):
        for name in CLASSES:
            with self.subTest(name):
                self.assertTrue(isinstance(getattr(kwc, name, None), type))

    def test_shouldOfferEnumerationValuesScopedAndUnscoped(self):
        for scope, enum_name, values in ENUMS:
            enum = getattr(scope, enum_name)
            for number, value in enumerate(values):
                with self.subTest(enum=enum_name, value=value):
                    self.assertEqual(getattr(enum, value), getattr(scope, value))
                    # PyQt6's enumerations carry the number as .value.
                    member = getattr(scope, value)
                    self.assertEqual(int(getattr(member, "value", member)), number)
        for enum_name, values in SCOPED_ENUMS:
            enum = getattr(kwc, enum_name)
            for value in values:
                with self.subTest(enum=enum_name, value=value):
                    self.assertTrue(hasattr(enum, value))
                    self.assertFalse(hasattr(kwc, value))

    def test_shouldCarryTheSectionFields(self):
        block = kwc.ColorBlock()
        block.nVideoType, block.nStart, block.nEnd = 2, 100, 50
        self.assertEqual((block.nVideoType, block.nStart, block.nEnd), (2, 100, 50))
