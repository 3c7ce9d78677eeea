/*
 * Builds a page with a bordered form and a button that opens a separate frameless dialog. The
 * form's fields belong to the panel and go with it, while the dialog is made on the first request,
 * without a parent, and reused afterwards. The page therefore deletes it in its destructor.
 */
#include "WidgetsPage.h"

#include "SkinLocator.h"

#include <skin/VtNoImpPushButton.h>
#include <widgets/QBmpDialog.h>
#include <widgets/QBorderWidget.h>
#include <widgets/VtLineEditEx.h>
#include <widgets/VtLineEditWithDirButton.h>

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

WidgetsPage::WidgetsPage(QWidget* parent)
    : QWidget(parent)
    , m_panel(new KWC::QBorderWidget(this))
{
    m_required = new KWC::VtLineEditEx(m_panel);
    m_required->setPlaceholderText(tr("Required"));
    m_required->setText(tr("Front entrance"));
    m_folder = new KWC::VtLineEditWithDirButton(m_panel);
    m_folder->setDialogType(KWC::DialogType_SelectDirectory);
    m_folder->setDialogCaption(tr("Export recordings to"));
    // The home folder is both where the chooser starts and the text shown before anything is
    // chosen.
    m_folder->setStartDirectory(QDir::homePath());
    m_folder->setDirectoryOption(QFileDialog::ShowDirsOnly);
    m_folder->setText(QDir::homePath());
    // Equal widths keep the two fields flush on the right inside the form.
    m_required->setFixedWidth(260);
    m_folder->setFixedWidth(260);

    auto* form = new QFormLayout(m_panel);
    form->setContentsMargins(16, 12, 16, 12);
    form->addRow(tr("Camera name"), m_required);
    form->addRow(tr("Export folder"), m_folder);

    auto* open = new KWC::VtNoImpPushButton(tr("Open the frameless dialog"), this);
    connect(open, &QPushButton::clicked, this, &WidgetsPage::openDialog);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("A bordered panel with a required field and a folder field:"),
                                 this));
    layout->addWidget(m_panel);
    // The alignment keeps the button at its natural width; without it the layout would stretch it
    // across the page.
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

WidgetsPage::~WidgetsPage()
{
    // A window of its own, not one of our children.
    delete m_dialog;
}

QBmpDialog* WidgetsPage::openDialog()
{
    // Built once. Later calls skip the set-up and only bring the same dialog back, so callers get
    // the same pointer each time.
    if (!m_dialog) {
        m_dialog = new QBmpDialog;
        m_dialog->resize(360, 240);
        m_dialog->setFaceImage(SkinLocator::file(QStringLiteral("dialog/bg.png")));
        auto* caption = new QLabel(tr("Drag me anywhere.\nMy face is my \"bg\" child,\n"
                                      "styled with a picture."),
                                   m_dialog);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        // Placed by hand, as the dialog has no layout here: 20 + 320 leaves a margin of 20 on the
        // right at the width of 360. A new dialog size needs these numbers changed too.
        caption->setGeometry(20, 60, 320, 80);
        // Mouse presses on the caption go to the dialog, which drags.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* close = new KWC::VtNoImpPushButton(tr("Close"), m_dialog);
        close->setGeometry(260, 190, 80, 28);
        // The pointer is kept after closing and used again by openDialog, so the dialog must not
        // be set to delete itself on close.
        connect(close, &QPushButton::clicked, m_dialog, &QDialog::close);
    }
    // An open dialog may lie behind other windows, where show() would change nothing, so it is
    // raised instead.
    if (m_dialog->isVisible())
        m_dialog->raise();
    else
        m_dialog->show();
    return m_dialog;
}

QBmpDialog* WidgetsPage::dialog() const
{
    // Still set after the dialog was closed, so a non-null result does not mean that it is
    // visible.
    return m_dialog;
}

KWC::QBorderWidget* WidgetsPage::panel() const
{
    return m_panel;
}
