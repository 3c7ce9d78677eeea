#include "WidgetPlugin.h"

#include <QWidget>

namespace KWCDesigner {

WidgetPlugin::WidgetPlugin(const WidgetInfo& info, QObject* parent)
    : QObject(parent)
    , m_info(info)
    , m_bInitialized(false)
{
}

QString WidgetPlugin::name() const
{
    return m_info.strClass;
}

QString WidgetPlugin::group() const
{
    return QStringLiteral("KWC");
}

QString WidgetPlugin::toolTip() const
{
    return m_info.strToolTip;
}

QString WidgetPlugin::whatsThis() const
{
    return m_info.strWhatsThis;
}

QString WidgetPlugin::includeFile() const
{
    // Angle brackets make uic write a global include, the way hosts include
    // the library's headers.
    return QLatin1Char('<') + m_info.strHeader + QLatin1Char('>');
}

QIcon WidgetPlugin::icon() const
{
    // Drawn on first use: pixmaps need the application that Designer has
    // created by then, not yet when the plugin is loaded.
    if (m_icon.isNull())
        m_icon = m_info.pfnIcon();
    return m_icon;
}

bool WidgetPlugin::isContainer() const
{
    return m_info.bContainer;
}

QWidget* WidgetPlugin::createWidget(QWidget* parent)
{
    QWidget* pWidget = m_info.pfnCreate(parent);
    // A form holds child widgets only. The timeline's drawing widget is a
    // dialog and its bar ignores the parent it is given; both are placed
    // into the form here, as a host does when it embeds them.
    if (parent && (pWidget->isWindow() || pWidget->parentWidget() != parent))
        pWidget->setParent(parent, pWidget->windowFlags() & ~Qt::WindowType_Mask);
    return pWidget;
}

bool WidgetPlugin::isInitialized() const
{
    return m_bInitialized;
}

void WidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    Q_UNUSED(core);
    m_bInitialized = true;
}

QString WidgetPlugin::domXml() const
{
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\">\n"
               "  <property name=\"geometry\">\n"
               "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
               "  </property>\n"
               " </widget>\n"
               "</ui>\n")
        .arg(m_info.strClass, objectNameFor(m_info.strClass))
        .arg(m_info.szDefault.width())
        .arg(m_info.szDefault.height());
}

QString WidgetPlugin::objectNameFor(const QString& strClass)
{
    QString strName = strClass.mid(strClass.lastIndexOf(QLatin1Char(':')) + 1);
    // Drop the library's class prefix: a leading "Q" or "Vt" before a capital.
    if (strName.startsWith(QLatin1String("Vt")) && strName.size() > 2 && strName.at(2).isUpper())
        strName.remove(0, 2);
    else if (strName.startsWith(QLatin1Char('Q')) && strName.size() > 1 && strName.at(1).isUpper())
        strName.remove(0, 1);
    if (!strName.isEmpty())
        strName[0] = strName.at(0).toLower();
    return strName;
}

} // namespace KWCDesigner
