// Widget-box icons of the KWC Designer plugin, drawn in code so that the
// plugin carries no image files. Each pictogram shows what the widget looks
// like at a glance; call them once a QGuiApplication exists.
#pragma once

#include <QIcon>

namespace KWCDesigner {

QIcon playbackTimelineIcon();
QIcon timelineIcon();
QIcon timelineBarIcon();
QIcon calendarIcon();
QIcon pixmapButtonIcon();
QIcon sliderIcon();
QIcon comboBoxIcon();
QIcon pushButtonIcon();
QIcon tableViewIcon();
QIcon buttonBarIcon();
QIcon borderPanelIcon();
QIcon requiredLineEditIcon();
QIcon dirLineEditIcon();

} // namespace KWCDesigner
