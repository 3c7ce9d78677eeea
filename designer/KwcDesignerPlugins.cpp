/*
 * Builds the list of widgets that Qt Designer is offered. widgetInfos() describes each widget as
 * one WidgetInfo record, and the constructor turns each record into a WidgetPlugin that answers
 * Designer's questions from it. Icons and widgets are stored as function pointers, so building the
 * list paints no pixmap and creates no widget; that happens when Designer asks a WidgetPlugin for
 * them. The same KWC_DESIGNER_ macros guard the includes and the records, so a widget's header and
 * its record must stay under the same macro.
 */
#include "KwcDesignerPlugins.h"

#include "DesignerIcons.h"
#include "WidgetPlugin.h"

#ifdef KWC_DESIGNER_TIMELINE
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>
#endif
#ifdef KWC_DESIGNER_CALENDAR
#include <calendar/QCalendarCtrl.h>
#endif
#ifdef KWC_DESIGNER_SKIN
#include <skin/PixmapButtonEx.h>
#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <skin/VtNoImpPushButton.h>
#endif
#ifdef KWC_DESIGNER_TABLE
#include <table/QCustomTableView.h>
#endif
#ifdef KWC_DESIGNER_BUTTONBAR
#include <buttonbar/QBtnMgr.h>
#endif
#ifdef KWC_DESIGNER_WIDGETS
#include <widgets/QBorderWidget.h>
#include <widgets/VtLineEditEx.h>
#include <widgets/VtLineEditWithDirButton.h>
#endif

namespace KWCDesigner {

namespace {

// Gives each widget class a plain function that fits WidgetInfo's pfnCreate. The class needs a
// constructor that accepts a QWidget* and must convert to QWidget*. WidgetPlugin::createWidget()
// calls it and then corrects the parent where the class did not take it as a child widget.
template <typename Widget>
QWidget* create(QWidget* parent)
{
    return new Widget(parent);
}

// Each record gives, in order, the class name, header, tool tip, longer help text, default size,
// container flag, icon function and create function. The class name is plain text that the
// compiler does not compare with the type given to create<>, so the two must be kept equal by
// hand: the text goes into the form's XML, the type decides what Designer shows. The header is
// written without brackets, since includeFile() adds them. With no macro defined the list is
// empty.
QList<WidgetInfo> widgetInfos()
{
    QList<WidgetInfo> lstInfos;
#ifdef KWC_DESIGNER_TIMELINE
    // The size is what domXml() writes as the geometry of a newly placed widget, here 600 x 60.
    // The object name comes from the class name, so this one starts as "playbackTimeline".
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::PlaybackTimeline"), QStringLiteral("timeline/PlaybackTimeline.h"),
        QStringLiteral("Playback timeline of one day"),
        QStringLiteral("One widget for the day's timeline: hour scale, recordings, tag markers and "
                       "the play-time thumb, in local QDate and QDateTime. Its date, colours, title "
                       "band, buttons and zoom mode are properties; seekRequested tells the host "
                       "which time the user chose and how."),
        QSize(600, 60), false, playbackTimelineIcon, create<KWC::PlaybackTimeline>};
    // Being a dialog, this widget is a window even when created with a parent. createWidget()
    // notices that through isWindow() and sets the parent again with the window type bits cleared,
    // so that it sits inside the form.
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QPlayProgressDrawer"), QStringLiteral("timeline/QPlayProgressDrawer.h"),
        QStringLiteral("Drawing widget of the compatible timeline"),
        QStringLiteral("The visible timeline: hour scale, recorded sections, tag markers and the "
                       "play-time thumb; the wheel zooms and a double-click or drag picks the play "
                       "time. It draws only once linked to a QPlayProgressBar with SetOwner. It is "
                       "a dialog class: a host that creates it with a parent embeds it with "
                       "setWindowFlags(Qt::Widget)."),
        QSize(760, 60), false, timelineIcon, create<KWC::QPlayProgressDrawer>};
    // Here the parent passed to create<> is ignored, so parentWidget() differs from the form and
    // createWidget() sets it afterwards.
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QPlayProgressBar"), QStringLiteral("timeline/QPlayProgressBar.h"),
        QStringLiteral("Settings and images of a playback timeline"),
        QStringLiteral("Holds the timeline's settings, video-type images and tag times and owns "
                       "its drawing widget (GetPlayProgressDrawer). It draws nothing itself and "
                       "ignores the parent it is given, so a form only names it."),
        QSize(760, 60), false, timelineBarIcon, create<KWC::QPlayProgressBar>};
#endif
#ifdef KWC_DESIGNER_CALENDAR
    // The default size repeats the fixed 166 x 195 of the view, so the geometry written to the
    // form agrees with what is shown.
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QCalendarCtrl"), QStringLiteral("calendar/QCalendarCtrl.h"),
        QStringLiteral("Month calendar with record marks"),
        QStringLiteral("A fixed 166 x 195 month view that marks the days with recordings and steps "
                       "through months and years from January 1989 to December 2048. Its selected "
                       "date and skin folder are properties; the marks are set with setDateMarked."),
        QSize(166, 195), false, calendarIcon, create<KWC::QCalendarCtrl>};
#endif
#ifdef KWC_DESIGNER_SKIN
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::PixmapButtonEx"), QStringLiteral("skin/PixmapButtonEx.h"),
        QStringLiteral("Push button drawn from five state images"),
        QStringLiteral("A button with normal, hover, pressed, disabled and highlighted images (a "
                       "checked and an unchecked set, each from a five-slice strip, imageStrip and "
                       "uncheckedImageStrip, or from five image files) and a caption drawn over "
                       "them."),
        QSize(80, 24), false, pixmapButtonIcon, create<KWC::PixmapButtonEx>};
    // The object name loses the leading "Q" because a capital follows it: "KWC::QSliderEx" becomes
    // "sliderEx".
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QSliderEx"), QStringLiteral("skin/QSliderEx.h"),
        QStringLiteral("Slider drawn from groove and handle images"),
        QStringLiteral("A slider drawn from its groove and handle images (grooveImage, "
                       "handleImage, ... or load) unless a style of the host's is set on it; "
                       "special makes a press set the value straight from the pointer."),
        QSize(160, 22), false, sliderIcon, create<KWC::QSliderEx>};
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QSkinCombox"), QStringLiteral("skin/QSkinCombox.h"),
        QStringLiteral("Combo box drawn from a face and arrow images"),
        QStringLiteral("A combo box with a face image (faceImage), arrow images for each state "
                       "(arrowImageStrip) and a popup list that widens to its longest item."),
        QSize(120, 24), false, comboBoxIcon, create<KWC::QSkinCombox>};
    // Here the prefix "Vt" is dropped, so the object name starts as "noImpPushButton".
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::VtNoImpPushButton"), QStringLiteral("skin/VtNoImpPushButton.h"),
        QStringLiteral("Plain push button of the library"),
        QStringLiteral("A push button on the base push button class, for forms that keep the "
                       "library's button type."),
        QSize(80, 24), false, pushButtonIcon, create<KWC::VtNoImpPushButton>};
#endif
#ifdef KWC_DESIGNER_TABLE
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QCustomTableView"), QStringLiteral("table/QCustomTableView.h"),
        QStringLiteral("Table view of the library"),
        QStringLiteral("A table view for use with QCheckBoxHeader and VtStandardItemModelEx."),
        QSize(320, 200), false, tableViewIcon, create<KWC::QCustomTableView>};
#endif
#ifdef KWC_DESIGNER_BUTTONBAR
    // The height of 24 is only the starting geometry in the form; the bar takes its real height
    // from its buttons.
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QBtnMgr"), QStringLiteral("buttonbar/QBtnMgr.h"),
        QStringLiteral("Button bar with a text line for a player window"),
        QStringLiteral("A bar of buttons (AddBtn) laid out from the right or the left, with a text "
                       "line cut to fit. It takes the height of its buttons, so it stays flat "
                       "until the host adds them."),
        QSize(320, 24), false, buttonBarIcon, create<KWC::QBtnMgr>};
#endif
#ifdef KWC_DESIGNER_WIDGETS
    // The only record whose container flag is true. isContainer() passes it on, and Designer then
    // lets other widgets be dropped into the panel.
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::QBorderWidget"), QStringLiteral("widgets/QBorderWidget.h"),
        QStringLiteral("Panel with side borders"),
        QStringLiteral("A light panel with a grey line down each side; it holds other widgets."),
        QSize(200, 150), true, borderPanelIcon, create<KWC::QBorderWidget>};
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::VtLineEditEx"), QStringLiteral("widgets/VtLineEditEx.h"),
        QStringLiteral("Line edit marked as required"),
        QStringLiteral("A line edit with a red asterisk at its left end, for required fields."),
        QSize(160, 24), false, requiredLineEditIcon, create<KWC::VtLineEditEx>};
    lstInfos << WidgetInfo{
        QStringLiteral("KWC::VtLineEditWithDirButton"), QStringLiteral("widgets/VtLineEditWithDirButton.h"),
        QStringLiteral("Line edit with a folder button"),
        QStringLiteral("A line edit whose folder button opens a file-open, file-save or directory "
                       "dialog (SetDialogType and SetOpenFile, SetSaveFile or SetSelectDirectory); "
                       "the chosen path becomes its text."),
        QSize(200, 24), false, dirLineEditIcon, create<KWC::VtLineEditWithDirButton>};
#endif
    return lstInfos;
}

} // namespace

// Makes one WidgetPlugin per record, in the order of the list. Each gets this object as its
// QObject parent and is deleted with it, so m_lstWidgets holds pointers without owning them and
// nothing else may delete them.
KwcDesignerPlugins::KwcDesignerPlugins(QObject* parent)
    : QObject(parent)
{
    for (const WidgetInfo& info : widgetInfos())
        m_lstWidgets << new WidgetPlugin(info, this);
}

// Returns the plugins made in the constructor, not new ones, so repeated calls give the same
// objects with their initialized flag and cached icon. The pointers stay valid only as long as
// this collection exists.
QList<QDesignerCustomWidgetInterface*> KwcDesignerPlugins::customWidgets() const
{
    return m_lstWidgets;
}

} // namespace KWCDesigner
