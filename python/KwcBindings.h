// What the generated binding code sees of the library. The classes are
// declared at the top level of the .sip files so that Python finds them as
// kwc.QCalendarCtrl and sip writes signal signatures as moc does (the class
// without its namespace, e.g. wheelSignal(QPlayProgressDrawer*)); these
// using-declarations make those unqualified names mean the library's.
#pragma once

#include <buttonbar/QBtnMgr.h>
#include <calendar/QCalendarCtrl.h>
#include <global/KwcNamespace.h>
#include <notify/QNotifyDlg.h>
#include <platform/VMutex.h>
#include <platform/VtLineEdit.h>
#include <platform/VtPushButton.h>
#include <skin/PixmapButtonEx.h>
#include <skin/QCmbSizeDelegate.h>
#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>
#include <skin/QSliderExStyle.h>
#include <skin/VtNoImpPushButton.h>
#include <table/QCheckBoxHeader.h>
#include <table/QCustomTableView.h>
#include <table/VtStandardItemModelEx.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>
#include <widgets/QBmpDialog.h>
#include <widgets/QBorderWidget.h>
#include <widgets/QWndRClickAction.h>
#include <widgets/VtLineEditEx.h>
#include <widgets/VtLineEditWithDirButton.h>

using KWC::TITLEPOS;
using KWC::TITLE_BOTTOM;
using KWC::TITLE_TOP;
using KWC::TITLE_NONE;
using KWC::SeekReason;
using KWC::ZoomMode;
using KWC::DialogType_e;
using KWC::DialogType_OpenFile;
using KWC::DialogType_SaveFile;
using KWC::DialogType_SelectDirectory;

using KWC::ColorBlock;
using KWC::Recording;
using KWC::PlaybackTimeline;
using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using KWC::QCalendarCtrl;
using KWC::QNotifyDlg;
using KWC::PixmapButtonEx;
using KWC::QSliderEx;
using KWC::QSliderExStyle;
using KWC::QSliderExFusionStyle;
using KWC::QSkinCombox;
using KWC::QCmbSizeDelegate;
using KWC::VtNoImpPushButton;
using KWC::VtLineEditEx;
using KWC::VtLineEditWithDirButton;
using KWC::QCheckBoxHeader;
using KWC::QCustomTableView;
using KWC::VtStandardItemModelEx;
using KWC::QBtnMgr;
using KWC::QBorderWidget;
using KWC::QWndRClickAction;
using VODAD::VtLineEdit;
using VODAD::VtPushButton;
using vtl::VMutex;
