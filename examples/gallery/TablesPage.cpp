/*
 * Builds a table of six sample channels with a check box in front of each row. The constructor
 * fills the model first, then gives the view its model and its custom header, and only then sets
 * up columns and widths. Model, view and header are kept in members just so that the accessors can
 * hand them out.
 */
#include "TablesPage.h"

#include "SkinLocator.h"

#include <table/QCheckBoxHeader.h>
#include <table/QCustomTableView.h>
#include <table/VtStandardItemModelEx.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Positions must match the order of the header labels and of the items in each row. The fifth
// column, Storage, has no name here because no width is set for it.
enum Column { SelectColumn = 0, ChannelColumn, CameraColumn, RecordingColumn };

} // namespace

// Members are initialised in the order of their declaration, so m_view has to be declared ahead of
// m_header, which takes it as parent.
TablesPage::TablesPage(QWidget* parent)
    : QWidget(parent)
    // Column 0 holds the check boxes and keeps its own alignment.
    , m_model(new KWC::VtStandardItemModelEx(false, this))
    , m_view(new KWC::QCustomTableView(this))
    , m_header(new KWC::QCheckBoxHeader(Qt::Horizontal, m_view))
{
    m_model->setHorizontalHeaderLabels(
        {QString(), tr("Channel"), tr("Camera"), tr("Recording"), tr("Storage")});
    const struct {
        const char* camera;
        const char* mode;
        const char* storage;
    } rows[] = {
        {QT_TR_NOOP("Front entrance"), QT_TR_NOOP("Continuous"), "1.8 TB"},
        {QT_TR_NOOP("Loading bay"), QT_TR_NOOP("Motion"), "640 GB"},
        {QT_TR_NOOP("Reception"), QT_TR_NOOP("Alarm"), "120 GB"},
        {QT_TR_NOOP("Car park north"), QT_TR_NOOP("Continuous"), "2.1 TB"},
        {QT_TR_NOOP("Car park south"), QT_TR_NOOP("Motion"), "910 GB"},
        {QT_TR_NOOP("Server room"), QT_TR_NOOP("Alarm"), "45 GB"},
    };
    int number = 1;
    for (const auto& row : rows) {
        auto* select = new QStandardItem;
        select->setCheckable(true);
        select->setCheckState(Qt::Unchecked);
        // Stops a text editor from opening in the cell; the box can still be ticked, since
        // checkable is a separate flag.
        select->setEditable(false);
        // The channel number is padded with zeros to two digits, so the rows read 01 to 06.
        QList<QStandardItem*> items{select,
                                    new QStandardItem(QStringLiteral("%1").arg(number++, 2, 10, QLatin1Char('0'))),
                                    new QStandardItem(tr(row.camera)), new QStandardItem(tr(row.mode)),
                                    new QStandardItem(QString::fromLatin1(row.storage))};
        m_model->appendRow(items);
    }

    m_view->setModel(m_model);
    // Has to come before the widths below: setColumnWidth() resizes sections of the header
    // installed at that moment, and widths set earlier would go to the replaced one.
    m_view->setHorizontalHeader(m_header);
    m_header->setSkinPath(SkinLocator::file(QStringLiteral("Skin/theme1/common")));
    m_header->setCheckBoxIndex({SelectColumn});
    // The header's box follows the rows' boxes and checks them all.
    m_header->setCheckColumn(SelectColumn);
    // A header made by hand starts out not clickable, unlike the one a table view creates for
    // itself.
    m_header->setSectionsClickable(true);
    m_header->setStretchLastSection(true);
    m_view->setColumnWidth(SelectColumn, 28);
    m_view->setColumnWidth(ChannelColumn, 80);
    m_view->setColumnWidth(CameraColumn, 170);
    m_view->setColumnWidth(RecordingColumn, 120);
    m_view->verticalHeader()->hide();
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setMinimumSize(560, 240);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The box in the header checks or unchecks every channel; "
                                    "every column but the first is centred by the model."),
                                 this));
    layout->addWidget(m_view);
    layout->addStretch(1);
}

KWC::QCustomTableView* TablesPage::view() const
{
    return m_view;
}

KWC::VtStandardItemModelEx* TablesPage::model() const
{
    return m_model;
}

KWC::QCheckBoxHeader* TablesPage::header() const
{
    return m_header;
}
