// KWCDesigner::WidgetPlugin: how Qt Designer sees one KWC widget. Every
// widget of the collection is described by a WidgetInfo (class, header, texts,
// default size, icon and a factory), so adding a widget to Designer is one
// entry in the collection's list, not one more class.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

namespace KWCDesigner {

struct WidgetInfo
{
    QString strClass;     // qualified class name, as uic writes it
    QString strHeader;    // include path relative to the include root
    QString strToolTip;
    QString strWhatsThis;
    QSize szDefault;      // the size a newly dropped widget gets
    bool bContainer;
    QIcon (*pfnIcon)();
    QWidget* (*pfnCreate)(QWidget* parent);
};

class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    WidgetPlugin(const WidgetInfo& info, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

    // The object name Designer gives the first widget of the class:
    // "KWC::QCalendarCtrl" becomes "calendarCtrl".
    static QString objectNameFor(const QString& strClass);

private:
    WidgetInfo m_info;
    mutable QIcon m_icon;
    bool m_bInitialized;
};

} // namespace KWCDesigner
