// KWCDesigner::KwcDesignerPlugins: the plugin Qt Designer loads from its
// "designer" plugin folder. It offers every KWC widget a host can place in a
// form, all in the widget-box group "KWC"; the widgets of subsystems left out
// of the library build are left out here as well.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QList>
#include <QObject>

namespace KWCDesigner {

class KwcDesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit KwcDesignerPlugins(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_lstWidgets;
};

} // namespace KWCDesigner
